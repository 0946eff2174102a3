// The game's entities on the framework's entity component, with the baked effect templates: placement from
// the params, the shortcuts' pops and life times, the shared id counter and the boundary.
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "app/GFUtilityExtension.h"
#include "app/entity/BillboardEntity.h"
#include "app/entity/EntityBase.h"
#include "app/entity/EntityExtension.h"
#include "app/entity/HideByBoundary.h"
#include "app/entity/ParticleEntity.h"
#include "app/entity/SampleEntity.h"
#include "core/Log.h"
#include "engine/collision/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/entity/EntityComponent.h"
#include "services/RefParams.h"
#include "services/VarFloat.h"
#include "tests/app/support/GameSceneTest.h"

namespace app {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using Vec3 = EntityParams::Vec3;

// The Effect group has to be listed here, because the tests show their entities in it and later
// hide it by that name.
constexpr const char* kScene = R"(
<Node name="Game" stretch="0">
  <Node name="Framework" stretch="0">
    <BaseComponent/>
    <ResourceComponent mode="package"/>
    <EventComponent/>
    <EntityComponent groups="Default:2 Effect:2"/>
    <VariablePoolComponent/>
  </Node>
  <Node name="Background" stretch="0"><Use piece="Background"/></Node>
</Node>)";

// Collects errors and warnings from the moment the scene is built. The entity component is looked
// up only after Build, since the layout creates it.
class EntitiesTest : public GameSceneTest {
 protected:
  EntitiesTest() {
    core::Log::SetListener([this](core::LogLevel level, std::string_view line) {
      if (level == core::LogLevel::Error) errors.emplace_back(line);
      if (level == core::LogLevel::Warning) warnings.emplace_back(line);
    });
    Build(kScene);
    entities = &framework::Framework::Get<framework::EntityComponent>();
    StepFrames();
  }

  // Gives null both when no entity has the id and when its logic is of another class. With the
  // default T the class does not matter, so null then means that the entity is not shown.
  template <class T = EntityBase>
  T* Entity(int id) {
    return EntityExtension::GetEntity<T>(*entities, id);
  }

  framework::EntityComponent* entities = nullptr;
  std::vector<std::string> warnings;
};

TEST_F(EntitiesTest, AnEntityIsPlacedByItsParamsAndGivesThemBackWhenHidden) {
  auto params = EntityParams::Acquire(Vec3(120, -340, 0), Vec3(0, 0, 30), Vec3(2, 3, 1));
  params->gameObjecLayer = 5;
  std::vector<std::string> calls;
  params->OnShowCallback = [&](EntityBase& entity) { calls.push_back("show " + std::to_string(entity.Id)); };
  params->OnHideCallback = [&](EntityBase& entity) { calls.push_back("hide " + std::to_string(entity.Id)); };
  // The weak pointer watches the params without keeping them alive. As the only strong reference
  // is moved into ShowEntity, its expiry after the hide shows that nothing still holds them.
  const std::weak_ptr<EntityParams> held = params;
  const int id = EntityExtension::ShowEntity<SampleEntity>(
      *entities, "Effect/OutOfMoney", Constant::EntityGroup::Effect, 0, std::move(params));
  // ShowEntity hands out the id at once, but the entity itself is looked up only after a frame has
  // run.
  StepFrames();

  SampleEntity* entity = Entity<SampleEntity>(id);
  ASSERT_NE(entity, nullptr);
  EXPECT_EQ(entity->Id, id);
  EXPECT_EQ(entity->GroupName(), "Effect");
  const engine::Transform& transform = entity->GetTransform();
  EXPECT_FLOAT_EQ(transform.WorldPosition().x, 120);
  EXPECT_FLOAT_EQ(transform.WorldPosition().y, -340);
  // The scene is flat: of the rotation only the z angle, 30, arrives, and of the scale (2, 3, 1)
  // only x and y.
  EXPECT_FLOAT_EQ(transform.WorldRotation(), 30);
  EXPECT_EQ(transform.LocalScale(), engine::Vec2(2, 3));
  EXPECT_EQ(entity->Object().Layer(), 5);
  EXPECT_EQ(Entity<BillboardEntity>(id), nullptr) << "a logic of another class";

  // No frame is stepped between the hide and the checks, so the lookup, the hide callback and the
  // release of the params must all be done when this call returns.
  EntityExtension::HideEntitySafe(*entities, id);
  EXPECT_EQ(Entity(id), nullptr);
  EXPECT_THAT(calls, ::testing::ElementsAre("show " + std::to_string(id), "hide " + std::to_string(id)));
  EXPECT_TRUE(held.expired()) << "the params did not go back to their pool";
  EXPECT_TRUE(errors.empty());
}

TEST_F(EntitiesTest, AnEntityShownWithoutParamsLogsTheErrorAndStaysWhereItsTemplatePutIt) {
  const int id = GFUtilityExtension::GenerateEntityId();
  // Goes past the shortcuts to the component itself, which takes user data of other types too.
  // That is why the id and the asset path are made by hand here. The string is not EntityParams,
  // so Params stays null and the position is not touched.
  entities->ShowEntity<SampleEntity>(id, data::AssetUtility::GetEntityAsset("Effect/OutOfMoney"), "Effect", 0,
                                     std::string("not params"));
  StepFrames();
  SampleEntity* entity = Entity<SampleEntity>(id);
  ASSERT_NE(entity, nullptr);
  EXPECT_THAT(errors, Contains(EntityBase::kMissingParamsError));
  EXPECT_EQ(entity->Params, nullptr);
  EXPECT_EQ(entity->GetTransform().WorldPosition(), engine::Vec2(0, 0));
}

TEST_F(EntitiesTest, AParticleEndsAfterItsLifeTimeUnlessItHasNone) {
  const int brief = EntityExtension::ShowParticle(*entities, "Sparkle", Vec3(10, 20, 0), 0.5f);
  const int lasting = EntityExtension::ShowParticle(*entities, "Sparkle", Vec3(0, 0, 0), 0);
  StepFrames();
  ASSERT_NE(Entity<ParticleEntity>(brief), nullptr);
  EXPECT_FLOAT_EQ(Entity<ParticleEntity>(brief)->LifeTime(), 0.5f);
  EXPECT_EQ(Entity(brief)->GetTransform().WorldPosition(), engine::Vec2(10, 20));
  // The brief particle is still there after 0.4 seconds and gone after 0.6, on either side of its
  // life time of 0.5. The lasting one has run 5.6 seconds when it is checked.
  Step(0.4);
  EXPECT_NE(Entity(brief), nullptr);
  Step(0.2);
  EXPECT_EQ(Entity(brief), nullptr);
  Step(5);
  EXPECT_NE(Entity(lasting), nullptr) << "a life time of 0 keeps the effect";

  // Without a life time the default holds; a sorting layer reaches the canvases, hidden ones included.
  auto params = EntityParams::Acquire();
  // Only the sorting layer is set, so the life time falls back to the default, which has run out
  // after the 2.1 seconds stepped below.
  params->Set(ParticleEntity::kSortLayerKey, 321);
  const int sorted = EntityExtension::ShowEntity<ParticleEntity>(*entities, "Effect/Sparkle",
                                                                 Constant::EntityGroup::Effect, 0, params);
  // ShowEntity got a copy of the pointer, so the test gives up its own reference and leaves the
  // params to the entity.
  params.reset();
  StepFrames();
  ParticleEntity* particle = Entity<ParticleEntity>(sorted);
  ASSERT_NE(particle, nullptr);
  EXPECT_FLOAT_EQ(particle->LifeTime(), ParticleEntity::kDefaultLifeTime);
  for (engine::Canvas* canvas : particle->Object().AllInChildren<engine::Canvas>()) {
    EXPECT_EQ(canvas->sortingOrder, 321);
  }
  Step(2.1);
  EXPECT_EQ(Entity(sorted), nullptr);
}

TEST_F(EntitiesTest, ThePopShortcutsMoveTheirEntityToTheEndThenFadeAndHideIt) {
  // The text and the emoji are given their end points. The screen text is given a start and a
  // distance upwards instead, so it ends at y = -400 + 200 = -200.
  const int text = EntityExtension::ShowPopText(*entities, Vec3(0, 0, 0), Vec3(0, 300, 0), "+ 25", 0.5f, 64);
  const int screen =
      EntityExtension::PopScreenText(*entities, "Not enough gold", Vec3(-100, -400, 0), 200, 0.5f);
  const int emoji = EntityExtension::ShowPopEmoji(*entities, "Sparkle", Vec3(0, 0, 0), Vec3(400, 0, 0), 0.5f);
  StepFrames();
  // This plain pointer is used again after the move, which works because the entity is still shown
  // then; it must not be read once the entity is hidden.
  auto* label = Entity<BillboardEntity>(text)->Object().FindInChildren<engine::Text>();
  EXPECT_EQ(label->GetText(), "+ 25");
  EXPECT_FLOAT_EQ(label->FontSize(), 64);
  EXPECT_EQ(Entity<SampleEntity>(screen)->Object().FindInChildren<engine::Text>()->GetText(),
            "Not enough gold");
  EXPECT_LT(Entity(emoji)->GetTransform().LocalScale().x, 0.2f) << "the emoji grows from nothing";

  Step(0.3);
  Shot("entity-pops");
  // Together with the 0.3 above, 0.55 seconds have passed: the moves of 0.5 are complete and the
  // fade has begun, but nothing is hidden yet. The 0.3 stepped further down brings it to 0.85, by
  // when all three are gone.
  Step(0.25);
  for (const int id : {text, screen, emoji}) {
    ASSERT_NE(Entity(id), nullptr) << id;
    EXPECT_FLOAT_EQ(Entity(id)->GetTransform().LocalScale().x, 1);
  }
  EXPECT_EQ(Entity(text)->GetTransform().WorldPosition(), engine::Vec2(0, 300));
  EXPECT_EQ(Entity(screen)->GetTransform().WorldPosition(), engine::Vec2(-100, -200));
  EXPECT_EQ(Entity(emoji)->GetTransform().WorldPosition(), engine::Vec2(400, 0));
  EXPECT_LT(label->Alpha(), 1) << "the text fades after its move";

  Step(0.3);
  EXPECT_EQ(Entity(text), nullptr);
  EXPECT_EQ(Entity(screen), nullptr);
  EXPECT_EQ(Entity(emoji), nullptr);

  // A kept instance comes back opaque and small again.
  const int again = EntityExtension::ShowPopText(*entities, Vec3(0, 0, 0), Vec3(0, 100, 0), "+ 1", 1, 50);
  StepFrames();
  EXPECT_FLOAT_EQ(Entity(again)->Object().FindInChildren<engine::Text>()->Alpha(), 1);
}

TEST_F(EntitiesTest, EntitiesAndParameterBagsNeverShareAnId) {
  std::vector<int> ids;
  // Bags and entities are mixed in each round, so separate counters would soon repeat a number.
  // Only rising ids are asked for, not a fixed gap, because a shortcut can use up more ids than
  // the one it returns.
  for (int round = 0; round < 3; ++round) {
    ids.push_back(services::RefParams::Acquire()->Id);
    ids.push_back(EntityExtension::ShowParticle(*entities, "Sparkle", Vec3(0), 0));
    ids.push_back(EntityExtension::ShowEntity(*entities, "SampleEntity", "Effect/OutOfMoney",
                                              Constant::EntityGroup::Effect, 0, EntityParams::Acquire()));
  }
  // Each bag takes one; each shortcut one for its params and one for the entity.
  for (std::size_t i = 1; i < ids.size(); ++i) EXPECT_GT(ids[i], ids[i - 1]);
  StepFrames();
  EXPECT_NE(Entity<SampleEntity>(ids[2]), nullptr) << "shown by its logic's class name";
}

TEST_F(EntitiesTest, HidingAGroupNeedsANameAndTheBoundaryHidesOnlyEntities) {
  // A name made only of blanks counts as missing: it brings the warning and no group is hidden.
  EntityExtension::HideGroup(*entities, "  ");
  EXPECT_THAT(warnings, Contains("Entity Group Is Null Or WhiteSpace"));

  engine::SceneObject& boundary =
      Build(R"(<Node name="Boundary" size="400,400"><Add type="HideByBoundary"/></Node>)");
  const int id = EntityExtension::ShowParticle(*entities, "Sparkle", Vec3(0), 0);
  engine::SceneObject& stray = Build(R"(<Node name="Stray" size="50,50"><Add type="BoxCollider"/></Node>)");
  StepFrames();
  ASSERT_NE(Entity(id), nullptr);
  // The test gives the particle a collider so that the boundary can notice it. The two frames that
  // follow let the overlap begin while both objects are inside, as an object can only leave what
  // it was in.
  Entity(id)->Object().Add<engine::BoxCollider>().SetSize({50, 50});
  StepFrames(2);
  // The layout names only HideByBoundary, so the collider found here was added along with it.
  ASSERT_TRUE(boundary.TryGet<engine::BoxCollider>());

  // Both objects jump far outside the 400 by 400 box. The entity is hidden, while the stray, which
  // is no entity, only causes a warning with its name.
  Entity(id)->GetTransform().SetWorldPosition({1000, 0});
  stray.GetTransform().SetWorldPosition({0, 1000});
  StepFrames(2);
  EXPECT_EQ(Entity(id), nullptr) << "the entity that left was not hidden";
  EXPECT_THAT(warnings, Contains(HasSubstr("Stray")));

  const int other = EntityExtension::ShowParticle(*entities, "Sparkle", Vec3(0), 0);
  StepFrames();
  // Takes effect at once, like hiding a single entity: the lookup below follows without a frame
  // between.
  EntityExtension::HideGroup(*entities, "Effect");
  EXPECT_EQ(Entity(other), nullptr);
}

}  // namespace
}  // namespace app

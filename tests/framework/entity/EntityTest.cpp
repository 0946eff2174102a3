/*
 * Shows, hides, attaches and shuts down entities built from a layout asset, while Coin writes its
 * callbacks into notes. ShowEntity starts a load and the entity appears in a later frame, so the
 * tests step frames between asking and looking. Hiding calls OnHide before it returns, and the
 * object is then kept for the next showing or destroyed, depending on the room in its group.
 * Handles tell whether an object lived on.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "framework/base/BaseComponent.h"
#include "framework/entity/EntityComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "tests/framework/support/FrameworkTest.h"

namespace framework {
namespace {

using ::testing::ElementsAre;

// Global because the framework creates Coin and passes it no reference to the fixture. It outlives
// each test, so the fixture clears it before building.
std::vector<std::string> notes;

class Coin final : public EntityLogic {
  void OnInit(const UserData&) override { notes.push_back("init " + Object().Name()); }
  void OnShow(const UserData& userData) override {
    EntityLogic::OnShow(userData);
    notes.push_back("show " + std::to_string(EntityId()) + " " + userData.Get<std::string>());
  }
  void OnHide(bool isShutdown, const UserData& userData) override {
    EntityLogic::OnHide(isShutdown, userData);
    notes.push_back("hide " + std::to_string(EntityId()) + (isShutdown ? " at shutdown" : ""));
  }
};

class EntityTest : public FrameworkTest {
 protected:
  EntityTest() { StepFrames(); }
  // Runs before the base fixture is torn down, so entities that are still shown get hidden while
  // the world exists.
  ~EntityTest() override { Framework::Shutdown(ShutdownType::Quit); }

  // This initializer runs before the constructor body, so the types are registered, the asset is
  // written and the framework is built by the time StepFrames is called.
  EntityComponent& entities = [this]() -> EntityComponent& {
    notes.clear();
    registry.Add<BaseComponent, ResourceComponent, EntityComponent, Coin>();
    WriteAsset("Entities/Coin.layout", R"(<Node name="Coin"><Node name="sparkle"/></Node>)");
    // The number after a group's name is how many hidden objects it keeps: Effect keeps one for
    // reuse, Default none.
    Build(R"(<Node name="Framework">
               <Add type="BaseComponent"/><Add type="ResourceComponent"/>
               <Add type="EntityComponent" groups="Effect:1 Default:0"/>
             </Node>)");
    return Framework::Get<EntityComponent>();
  }();
};

TEST_F(EntityTest, AnEntityAppearsInALaterFrameAndAHiddenOneIsKeptForTheNextShowing) {
  entities.ShowEntity<Coin>(1, "Entities/Coin.layout", "Effect", 0, std::string("first"));
  EXPECT_TRUE(entities.IsLoadingEntity(1));
  EXPECT_EQ(entities.GetEntity(1), nullptr);
  EXPECT_THROW(entities.ShowEntity<Coin>(1, "Entities/Coin.layout", "Effect"), std::logic_error);
  EXPECT_THROW(entities.ShowEntity<Coin>(2, "Entities/Coin.layout", "Nowhere"), std::logic_error);
  StepFrames();

  EntityLogic* coin = entities.GetEntity(1);
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->GroupName(), "Effect");
  EXPECT_TRUE(coin->IsShown());
  EXPECT_THAT(entities.EntitiesOfGroup("Effect"), ElementsAre(coin));
  const engine::Handle<engine::SceneObject> object = coin->Object();

  entities.HideEntity(1);
  EXPECT_FALSE(entities.HasEntity(1));
  EXPECT_FALSE(object->IsActiveSelf());
  entities.ShowEntity(5, "Coin", "Entities/Coin.layout", "Effect", 0, std::string("again"));
  StepFrames();
  ASSERT_NE(entities.GetEntity(5), nullptr);
  EXPECT_EQ(&entities.GetEntity(5)->Object(), object.Get()) << "the kept instance was not reused";
  EXPECT_TRUE(object->IsActiveSelf());
  // "init Coin" comes once for two showings, since OnInit goes with the making of the object and
  // OnShow with each use of it.
  EXPECT_THAT(notes, ElementsAre("init Coin", "show 1 first", "hide 1", "show 5 again"));
}

TEST_F(EntityTest, HidingALoadingEntityCallsItOffAndAGroupWithoutRoomDestroysWhatItHides) {
  entities.ShowEntity<Coin>(1, "Entities/Coin.layout", "Default", 0, std::string("never"));
  entities.HideEntity(1);
  entities.HideEntity(99);  // unknown: ignored
  StepFrames(2);
  EXPECT_FALSE(entities.HasEntity(1));
  EXPECT_TRUE(notes.empty());

  entities.ShowEntity<Coin>(2, "Entities/Coin.layout", "Default", 0, std::string("shown"));
  StepFrames();
  const engine::Handle<engine::SceneObject> object = entities.GetEntity(2)->Object();
  entities.HideEntity(2);
  // The destroyed object goes by the end of this frame, and the handle then reads as empty.
  StepFrames();
  EXPECT_FALSE(object) << "a group that keeps nothing kept its hidden entity";
}

TEST_F(EntityTest, HidingAnEntityHidesWhatIsAttachedAndAShutdownHidesEverything) {
  entities.ShowEntity<Coin>(1, "Entities/Coin.layout", "Effect", 0, std::string("parent"));
  entities.ShowEntity<Coin>(2, "Entities/Coin.layout", "Default", 0, std::string("child"));
  entities.ShowEntity<Coin>(3, "Entities/Coin.layout", "Default", 0, std::string("other"));
  StepFrames();
  EntityLogic& parent = *entities.GetEntity(1);
  EntityLogic& child = *entities.GetEntity(2);
  entities.AttachEntity(child, parent, parent.Object().Find("sparkle"));
  EXPECT_EQ(child.ParentEntity(), &parent);
  EXPECT_EQ(child.Object().Parent(), parent.Object().Find("sparkle"));
  bool whileShown = true;
  // The lambda runs when the subscription ends, so whileShown turns false once child is no longer
  // shown.
  child.WhileShown().Hold(engine::Subscription([&] { whileShown = false; }));
  notes.clear();

  entities.HideEntity(1);
  // What is attached is hidden before the entity that carries it.
  EXPECT_THAT(notes, ElementsAre("hide 2", "hide 1"));
  EXPECT_FALSE(whileShown);
  notes.clear();
  Framework::Shutdown(ShutdownType::Quit);
  // Entities 1 and 2 were hidden already and get no second OnHide; only 3, which was attached to
  // nothing, is left.
  EXPECT_THAT(notes, ElementsAre("hide 3 at shutdown"));
}

}  // namespace
}  // namespace framework

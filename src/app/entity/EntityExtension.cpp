/*
 * Shows and hides entities through the entity component, and builds the pop effects on top of
 * that. An effect packs its whole behaviour into the params: the shortcut returns an id, and the
 * animation starts when EntityBase::OnShow runs the show callback. The text effects share
 * RiseAndFade, while the emoji builds its own sequence. These sequences end by hiding their entity
 * through HideEntitySafe.
 */
#include "app/entity/EntityExtension.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include <fmt/core.h>

#include "app/GFUtilityExtension.h"
#include "app/entity/BillboardEntity.h"
#include "app/entity/ParticleEntity.h"
#include "app/entity/SampleEntity.h"
#include "core/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/ui/UIComponent.h"
#include "services/VarFloat.h"

namespace app {
namespace {

constexpr const char* kEffectFolder = "Effect/{0}";
constexpr const char* kScreenTextAsset = "Effect/OutOfMoney";
constexpr const char* kPopTextAsset = "Effect/MoneyText";

engine::Vec2 Flat(const EntityExtension::Vec3& point) {
  return {point.x, point.y};
}

/// Where the interface draws what the main camera sees at that point; the point itself without both cameras.
engine::Vec2 OnInterface(engine::Vec2 worldPoint) {
  const engine::Camera* main = engine::Camera::Main();
  const auto* ui = framework::Framework::Find<framework::UIComponent>();
  const engine::Camera* uiCamera = ui ? ui->UICamera() : nullptr;
  if (!main || !uiCamera) return worldPoint;
  // The viewport is the common ground of the two cameras: a point in the middle of the main
  // camera's view lands in the middle of the interface camera's view, wherever the two stand in
  // the world.
  return uiCamera->ViewportToWorld(main->WorldToViewport(worldPoint));
}

/// Grows the text's entity while it moves to `end`, then fades the text out and hides the entity.
void RiseAndFade(EntityBase& entity, engine::Vec2 end, float duration, float fromScale) {
  engine::SceneObject& object = entity.Object();
  engine::Text* text = object.FindInChildren<engine::Text>();
  object.GetTransform().SetLocalScale(fromScale);
  // The completion callback keeps a plain reference to the entity, so the sequence must not
  // outlast the showing; WhileShown() is what binds it.
  engine::Sequence rise = engine::NewSequence(entity.WhileShown());
  // Both tweens start at 0 and run side by side, and the fade is appended after them. With a
  // duration of 0.5 the text grows and moves until 0.5, fades until 0.75 and is then hidden.
  // Without a text the entity goes at 0.5.
  rise.Insert(0, engine::ScaleTo(object, 1, duration)).Insert(0, engine::MoveTo(object, end, duration));
  if (text) rise.Append(engine::FadeTo(*text, 0, EntityExtension::kTextFadeSeconds));
  rise.OnComplete([&entity] {
    EntityExtension::HideEntitySafe(framework::Framework::Get<framework::EntityComponent>(),
                                    entity.EntityId());
  });
  rise.SetRealTime();
}

}  // namespace

std::string EntityExtension::GroupName(Group group) {
  switch (group) {
    case Group::Default: return "Default";
    case Group::Player: return "Player";
    case Group::Effect: return "Effect";
    case Group::Item: return "Item";
    case Group::Level: return "Level";
    case Group::Bullet: return "Bullet";
    case Group::Unrecycle: return "Unrecycle";
  }
  // A value that matches no case lands in the default group.
  return "Default";
}

int EntityExtension::NextId() {
  return GFUtilityExtension::GenerateEntityId();
}

int EntityExtension::ShowEntity(framework::EntityComponent& entities, std::string_view logicName,
                                std::string_view assetName, Group group, int priority,
                                std::shared_ptr<EntityParams> params) {
  // Taken before the call so that it can be returned whatever state the showing is in; a caller
  // may pass it to HideEntitySafe even while the entity is loading.
  const int id = NextId();
  entities.ShowEntity(id, logicName, data::AssetUtility::GetEntityAsset(assetName), GroupName(group),
                      priority, std::move(params));
  return id;
}

void EntityExtension::HideEntitySafe(framework::EntityComponent& entities,
                                     engine::Handle<framework::EntityLogic> logic) {
  // The handle is tested before it is followed. The last comparison makes sure the id still
  // belongs to this very logic, so that a stale handle doesn't hide another entity.
  if (!logic || !logic->IsShown() || entities.GetEntity(logic->EntityId()) != logic.Get()) return;
  entities.HideEntity(logic->EntityId());
}

void EntityExtension::HideEntitySafe(framework::EntityComponent& entities, int id) {
  if (entities.HasEntity(id) || entities.IsLoadingEntity(id)) entities.HideEntity(id);
}

void EntityExtension::HideGroup(framework::EntityComponent& entities, std::string_view groupName) {
  // An empty name counts as blank too, since all_of is true for an empty range. The unsigned char
  // matters: isspace is undefined for negative char values.
  if (std::all_of(groupName.begin(), groupName.end(), [](unsigned char c) { return std::isspace(c); })) {
    core::Log::Warning("Entity Group Is Null Or WhiteSpace");
    return;
  }
  for (framework::EntityLogic* entity : entities.EntitiesOfGroup(groupName)) {
    HideEntitySafe(entities, engine::Handle<framework::EntityLogic>(entity));
  }
}

int EntityExtension::ShowParticle(framework::EntityComponent& entities, std::string_view effectName,
                                  Vec3 position, float lifeTime) {
  auto params = EntityParams::Acquire(position);
  // Has to be on the params before the showing, because ParticleEntity reads it in its OnShow.
  params->Set(ParticleEntity::kLifeTimeKey, services::VarFloat::Create(lifeTime));
  return ShowEntity<ParticleEntity>(entities, fmt::format(kEffectFolder, effectName), Group::Effect, 0,
                                    std::move(params));
}

int EntityExtension::ShowPopEmoji(framework::EntityComponent& entities, std::string_view effectName,
                                  Vec3 start, Vec3 end, float duration) {
  auto params = EntityParams::Acquire(start, Vec3(0), Vec3(1));
  params->OnShowCallback = [end, duration](EntityBase& entity) {
    engine::SceneObject& object = entity.Object();
    // Overrides the scale of 1 from the params, which OnShow has applied just before this
    // callback.
    object.GetTransform().SetLocalScale(0);
    engine::Sequence pop = engine::NewSequence(entity.WhileShown());
    // Growth and movement share the start, and the hold follows. With a duration of 0.5 the emoji
    // arrives at 0.5 and is hidden at 0.7.
    pop.Insert(0, engine::ScaleTo(object, 1, duration).SetEase(engine::Ease::OutCubic))
        .Insert(0, engine::MoveTo(object, Flat(end), duration).SetEase(engine::Ease::OutCubic))
        .AppendInterval(kPopEmojiHoldSeconds);
    pop.OnComplete([&entity] {
      HideEntitySafe(framework::Framework::Get<framework::EntityComponent>(),
                     engine::Handle<framework::EntityLogic>(entity));
    });
    pop.SetRealTime();
  };
  return ShowEntity<ParticleEntity>(entities, fmt::format(kEffectFolder, effectName), Group::Effect, 0,
                                    std::move(params));
}

int EntityExtension::PopScreenText(framework::EntityComponent& entities, std::string text, Vec3 worldStart,
                                   float distance, float duration) {
  // Worked out once, at the call: if the main camera moves later, the text keeps its path. A start
  // of (2, 3) with a distance of 1.5 gives an end of (2, 4.5).
  const engine::Vec2 start = OnInterface(Flat(worldStart));
  const engine::Vec2 end = start + engine::Vec2(0, 1) * distance;
  // The camera mapping is flat, so the depth is carried over from the world point.
  auto params = EntityParams::Acquire(Vec3(start, worldStart.z));
  params->OnShowCallback = [text = std::move(text), end, duration](EntityBase& entity) {
    if (auto* label = entity.Object().FindInChildren<engine::Text>()) {
      label->SetLiteralText(text);
      // A kept instance may come back with the alpha 0 that its last fade left.
      label->SetAlpha(1);
    }
    // These params set no scale, so the growth starts from what the instance has now; x stands for
    // both axes.
    RiseAndFade(entity, end, duration, entity.GetTransform().LocalScale().x);
  };
  return ShowEntity<SampleEntity>(entities, kScreenTextAsset, Group::Effect, 0, std::move(params));
}

int EntityExtension::ShowPopText(framework::EntityComponent& entities, Vec3 start, Vec3 end, std::string text,
                                 float duration, float fontSize) {
  auto params = EntityParams::Acquire(start);
  // The callback owns the text and a flat copy of the end point, as it may run after this function
  // has returned.
  params->OnShowCallback = [text = std::move(text), end = Flat(end), duration, fontSize](EntityBase& entity) {
    if (auto* label = entity.Object().FindInChildren<engine::Text>()) {
      label->SetLiteralText(text);
      label->SetAlpha(1);
      label->SetFontSize(fontSize);
    }
    // Starts from nothing, unlike the screen text, which starts from the entity's current scale.
    RiseAndFade(entity, end, duration, 0);
  };
  return ShowEntity<BillboardEntity>(entities, kPopTextAsset, Group::Effect, 0, std::move(params));
}

}  // namespace app

// Shortcuts over the framework's entity component: entities shown by group with ids from the shared
// counter, hidden safely, and the game's pop effects (an emoji that grows on its way, texts that rise and
// fade, a burst that ends by itself).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/Constant.h"
#include "app/entity/EntityParams.h"
#include "data/AssetUtility.h"
#include "engine/scene/Handle.h"
#include "framework/entity/EntityComponent.h"

namespace app {

class EntityExtension {
 public:
  using Vec3 = EntityParams::Vec3;
  using Group = Constant::EntityGroup;

  static constexpr float kPopEmojiHoldSeconds = 0.2f;
  static constexpr float kTextFadeSeconds = 0.25f;

  /// The group's name, as the entity component knows it.
  static std::string GroupName(Group group);

  /// Shows the entity asset of that name with a new id from the shared counter, and answers the id.
  template <class Logic>
  static int ShowEntity(framework::EntityComponent& entities, std::string_view assetName, Group group,
                        int priority, std::shared_ptr<EntityParams> params) {
    const int id = NextId();
    entities.ShowEntity<Logic>(id, data::AssetUtility::GetEntityAsset(assetName), GroupName(group), priority,
                               std::move(params));
    return id;
  }
  /// With the logic class by its registered name.
  static int ShowEntity(framework::EntityComponent& entities, std::string_view logicName,
                        std::string_view assetName, Group group, int priority,
                        std::shared_ptr<EntityParams> params);

  /// The entity's logic as a T, or null when there is no such entity or it is no T.
  template <class T>
  static T* GetEntity(const framework::EntityComponent& entities, int id) {
    return dynamic_cast<T*>(entities.GetEntity(id));
  }

  /// Hides the logic's entity while the logic lives and is shown.
  static void HideEntitySafe(framework::EntityComponent& entities,
                             engine::Handle<framework::EntityLogic> logic);
  /// Hides the entity, or calls off its loading; any other id is ignored.
  static void HideEntitySafe(framework::EntityComponent& entities, int id);
  /// Hides every entity of the group; a blank name is a warning.
  static void HideGroup(framework::EntityComponent& entities, std::string_view groupName);

  /// The effect "Effect/<name>" at the position, for `lifeTime` seconds (0 or less: until hidden).
  static int ShowParticle(framework::EntityComponent& entities, std::string_view effectName, Vec3 position,
                          float lifeTime);
  /// The effect grows from nothing while it moves from `start` to `end`, waits a moment and goes.
  static int ShowPopEmoji(framework::EntityComponent& entities, std::string_view effectName, Vec3 start,
                          Vec3 end, float duration);
  /// A text that rises `distance` from where the main camera sees `worldStart`, on the interface, and fades.
  static int PopScreenText(framework::EntityComponent& entities, std::string text, Vec3 worldStart,
                           float distance, float duration);
  /// A text that grows while it moves from `start` to `end`, then fades.
  static int ShowPopText(framework::EntityComponent& entities, Vec3 start, Vec3 end, std::string text,
                         float duration, float fontSize);

 private:
  static int NextId();
};

}  // namespace app

// A skeleton file: bones in a tree, slots that show a sprite or a child object on a bone, and named
// animations of keyframes. Read from XML (see docs/motion.md); shared by every player of the same file.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/tween/Ease.h"

namespace engine {

/// How a value goes from one key to the next.
struct Curve {
  enum class Kind { Linear, Stepped, Bezier, Eased };

  Kind kind = Kind::Linear;
  Vec2 control1{};  ///< Of a Bezier from (0, 0) to (1, 1).
  Vec2 control2{1, 1};
  Ease ease = Ease::Linear;

  /// The share of the way to the next key at `t`, the share of the time.
  float Apply(float t) const;
};

template <class T>
struct Keyframe {
  float time = 0;
  T value{};
  Curve curve;  ///< Towards the next key.
};

struct BoneData {
  std::string name;
  int parent = -1;
  Vec2 position{};
  float rotation = 0;  ///< Degrees, counter-clockwise.
  Vec2 scale{1, 1};
};

struct SlotData {
  std::string name;
  int bone = 0;
  /// A sprite ("Folder/name"), or, for a slot that carries an object, any word to show it; empty hides it.
  std::string attachment;
  /// A child of the player's object, by path, that the slot carries instead of a sprite.
  std::string object;
  Vec2 size{-1, -1};  ///< The sprite's own size where negative.
  Color color;
};

/// Keys of one bone. Translations add to the bone's position, turns to its rotation; scales multiply.
struct BoneTimeline {
  int bone = 0;
  std::vector<Keyframe<Vec2>> translate;
  std::vector<Keyframe<float>> rotate;
  std::vector<Keyframe<Vec2>> scale;
};

/// Keys of one slot. Attachments never blend: each holds until the next key.
struct SlotTimeline {
  int slot = 0;
  std::vector<Keyframe<Color>> color;
  std::vector<Keyframe<std::string>> attachment;
};

struct SkeletonEvent {
  float time = 0;
  std::string name;
  std::string value;
};

struct AnimationData {
  std::string name;
  float duration = 0;
  std::vector<BoneTimeline> bones;
  std::vector<SlotTimeline> slots;
  std::vector<SkeletonEvent> events;  ///< By time.
};

class SkeletonData {
 public:
  /// "Assets/Game/Animations/{name}.skeleton"
  static std::string PathOf(std::string_view name);

  /// Throws AssetError naming the file and line of what is wrong.
  static std::shared_ptr<const SkeletonData> Parse(const std::string& path, std::string_view text);
  /// Through the engine's assets, read once per file.
  static std::shared_ptr<const SkeletonData> Load(std::string_view name);

  const std::string& Path() const { return m_Path; }
  const std::vector<BoneData>& Bones() const { return m_Bones; }
  const std::vector<SlotData>& Slots() const { return m_Slots; }
  const std::vector<AnimationData>& Animations() const { return m_Animations; }

  const AnimationData* FindAnimation(std::string_view name) const;
  std::optional<int> FindBone(std::string_view name) const;
  std::optional<int> FindSlot(std::string_view name) const;

 private:
  std::string m_Path;
  std::vector<BoneData> m_Bones;
  std::vector<SlotData> m_Slots;
  std::vector<AnimationData> m_Animations;
};

}  // namespace engine

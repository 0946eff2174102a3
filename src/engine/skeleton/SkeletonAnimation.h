// Plays a skeleton file's animations on a UI object. Each slot of the skeleton becomes a child object
// (a sprite, or a child of the layout that the slot carries); bones are only numbers that move them.
//
//   animation.ClearTracks();
//   animation.SetAnimation(0, "in", false);
//   animation.AddAnimation(0, "loop", true, 2);  // 2 s after "in" began
//   Life().Hold(animation.OnComplete([this](const TrackEntry& entry) { ... }));
//
// Tracks play at the same time; a higher track wins on the values that its animation keys. Time is the
// game's, times the player's own scale: a scale of 0 freezes the animation where it stands.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/task/Signal.h"

namespace engine {

class Image;
class CanvasGroup;

/// One animation on a track, playing or queued.
class TrackEntry : public Trackable {
 public:
  const std::string& Name() const { return m_Animation->name; }
  const AnimationData& Animation() const { return *m_Animation; }
  int TrackIndex() const { return m_Track; }
  bool IsLooping() const { return m_Loop; }
  void SetLooping(bool loop) { m_Loop = loop; }
  /// Seconds played, or how long it still waits while negative.
  float Time() const { return m_Time; }
  float TimeScale() const { return m_TimeScale; }
  void SetTimeScale(float scale) { m_TimeScale = scale; }
  /// It has reached its end at least once.
  bool IsComplete() const { return m_Completions > 0; }

 private:
  friend class SkeletonAnimation;

  TrackEntry(const AnimationData& animation, int track, bool loop, float delay)
      : m_Animation(&animation), m_Track(track), m_Loop(loop), m_Delay(delay) {}

  const AnimationData* m_Animation;
  int m_Track;
  bool m_Loop;
  float m_Delay;
  float m_Time = 0;
  float m_TimeScale = 1;
  int m_Completions = 0;
  bool m_Begun = false;
};

class SkeletonAnimation : public Component {
 public:
  /// Builds the slots' objects, and plays nothing.
  void SetSkeleton(std::shared_ptr<const SkeletonData> skeleton);
  /// By name, through the assets: "star_land" is Animations/star_land.skeleton.
  void SetSkeletonByName(std::string_view name);
  const std::shared_ptr<const SkeletonData>& Skeleton() const { return m_Skeleton; }
  bool HasAnimation(std::string_view name) const;

  /// Replaces what the track plays and what it has queued. An unknown name is an error.
  Handle<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
  /// Plays after the track's last entry: `delay` seconds after that one begins, or, for 0 or less, that much
  /// before it ends. On an empty track it begins after `delay`.
  Handle<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
  /// Empties the tracks; the skeleton goes back to its rest pose.
  void ClearTracks();
  void ClearTrack(int track);
  /// Null when the track plays nothing.
  Handle<TrackEntry> Current(int track) const;

  float TimeScale() const { return m_TimeScale; }
  void SetTimeScale(float scale) { m_TimeScale = scale; }

  /// Each time an entry reaches its end: once, or at the end of every loop.
  Subscription OnComplete(std::function<void(const TrackEntry&)> handler) {
    return m_Completed.Connect(std::move(handler));
  }
  Subscription OnEvent(std::function<void(const TrackEntry&, const SkeletonEvent&)> handler) {
    return m_Events.Connect(std::move(handler));
  }

  /// The object of a slot, or null.
  SceneObject* SlotObject(std::string_view slot) const;
  /// What the slot shows now; empty when it is hidden.
  const std::string& Attachment(std::string_view slot) const;
  /// A bone's place in the skeleton's space, whose origin is the object's pivot.
  Vec2 BonePosition(std::string_view bone) const;
  Color SlotColor(std::string_view slot) const;

  /// Moves the animations on by `seconds` of game time, as a frame does.
  void Advance(float seconds);

 protected:
  void Load(Properties& properties) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  struct Track {
    std::unique_ptr<TrackEntry> current;
    std::deque<std::unique_ptr<TrackEntry>> queue;
  };
  struct BonePose {
    Vec2 position;
    float rotation;
    Vec2 scale;
  };
  struct SlotState {
    Handle<SceneObject> object;
    Handle<Image> image;
    Handle<CanvasGroup> group;
    std::string attachment;
    std::string shown;  ///< What the object shows, to change it only when it changes.
    Color color;
  };
  /// What the callbacks hear, after the tracks have moved.
  struct Happening {
    Handle<TrackEntry> entry;
    const SkeletonEvent* event = nullptr;
  };

  const AnimationData& Find(std::string_view name) const;
  Track& TrackAt(int track);
  void Step(Track& track, float seconds, std::vector<Happening>& happenings);
  void Pass(TrackEntry& entry, float from, float to, std::vector<Happening>& happenings);
  void Pose();
  void Show();

  std::shared_ptr<const SkeletonData> m_Skeleton;
  std::vector<Track> m_Tracks;
  std::vector<std::unique_ptr<TrackEntry>> m_Retired;
  std::vector<BonePose> m_Bones;
  std::vector<SlotState> m_Slots;
  Signal<const TrackEntry&> m_Completed;
  Signal<const TrackEntry&, const SkeletonEvent&> m_Events;
  std::string m_StartName;
  std::string m_StartAnimation;
  bool m_StartLoop = true;
  float m_TimeScale = 1;
};

}  // namespace engine

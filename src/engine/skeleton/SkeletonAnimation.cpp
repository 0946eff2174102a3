/*
 * Turns animation time into the place, picture, colour and visibility of child objects. Each frame
 * the tracks move first, noting the events and ends they pass. Then the pose is built afresh from
 * the skeleton's rest values and the current entries, and is written to the slots' objects.
 * Callbacks run last, so they see the finished state and may change the tracks. Calls that change
 * a track or the skeleton pose and show at once, without waiting for a frame. The slot states run
 * parallel to the skeleton's slots, and the entries point into its animations, so tracks must go
 * before the skeleton does.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/Lerp.h"
#include "engine/assets/Assets.h"
#include "engine/layout/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// Bounds the work of one step in Pass. With a loop of 0.01 s and a step of 2 s, 100 loops are
// reported and the rest are not, though the entry's time still moves the whole 2 s.
constexpr int kMostLoopsAFrame = 100;
/// Frame times add up with float error; this much short of an end counts as the end.
constexpr float kEndTolerance = 1e-4f;

/// The key in force at `time` and the share of the way to the next one.
template <class T>
std::pair<const Keyframe<T>*, float> KeyAt(const std::vector<Keyframe<T>>& keys, float time) {
  // The keys must not be empty, since front() is read unchecked; callers test for that. Up to the
  // first key's time, that key holds.
  if (time <= keys.front().time) return {&keys.front(), 0.f};
  // Finds the first key strictly later than the time. With keys at 0, 1 and 3 and a time of 1.5,
  // next is the key at 3, previous the one at 1, and the share is 0.5 / 2 = 0.25.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Keyframe<T>& k) { return t < k.time; });
  if (next == keys.end()) return {&keys.back(), 0.f};
  const Keyframe<T>& previous = *(next - 1);
  const float span = next->time - previous.time;
  return {&previous, span > 0 ? (time - previous.time) / span : 1.f};
}

// Blends the key in force with its successor; the curve of the earlier key shapes the way between
// them.
template <class T>
T Sample(const std::vector<Keyframe<T>>& keys, float time) {
  const auto [key, share] = KeyAt(keys, time);
  // The last key has no successor, so it must return here before key + 1 is read.
  if (share <= 0 || key == &keys.back()) return key->value;
  return Lerp(key->value, (key + 1)->value, key->curve.Apply(share));
}

// Attachment returns a reference, so its empty answer needs a string that outlives the call.
const std::string kNothing;

}  // namespace

// Swaps the skeleton and rebuilds the slots. Only objects that this player made, known by their
// image, are destroyed; carried ones belong to the layout and stay. A null skeleton just empties
// the player.
void SkeletonAnimation::SetSkeleton(std::shared_ptr<const SkeletonData> skeleton) {
  for (SlotState& slot : m_Slots) {
    if (SceneObject* object = slot.object.Get(); object && slot.image) object->Destroy();
  }
  // Entries hold plain pointers into the old skeleton's animations, so they go before the pointer
  // that keeps it alive is replaced.
  m_Tracks.clear();
  m_Slots.clear();
  m_Skeleton = std::move(skeleton);
  if (!m_Skeleton) return;

  const auto& slots = m_Skeleton->Slots();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const SlotData& data = slots[i];
    SlotState slot;
    if (data.object.empty()) {
      SceneObject& object = Object().CreateChild(data.name);
      Image& image = object.Add<Image>();
      image.SetRaycastTarget(false);
      slot.object = object;
      slot.image = image;
    } else {
      // A slot that names an object borrows it from this object's children instead of making one,
      // and needs a canvas group there to pass its alpha on.
      SceneObject* carried = Object().Find(data.object);
      if (!carried) {
        throw std::runtime_error(fmt::format("{0}: slot '{1}' carries '{2}', which '{3}' does not have.",
                                             m_Skeleton->Path(), data.name, data.object, Object().Path()));
      }
      slot.object = carried;
      slot.group = carried->GetOrAdd<CanvasGroup>();
    }
    // Sibling order follows the order of the slots in the skeleton.
    slot.object->SetSiblingIndex(i);
    m_Slots.push_back(std::move(slot));
  }
  // Pose must come first: it sizes and fills the bone poses that Show reads.
  Pose();
  Show();
}

void SkeletonAnimation::SetSkeletonByName(std::string_view name) {
  SetSkeleton(SkeletonData::Load(name));
}

bool SkeletonAnimation::HasAnimation(std::string_view name) const {
  return m_Skeleton && m_Skeleton->FindAnimation(name);
}

// Callers run this before they touch a track, so an unknown name throws and leaves the tracks as
// they were.
const AnimationData& SkeletonAnimation::Find(std::string_view name) const {
  const AnimationData* animation = m_Skeleton ? m_Skeleton->FindAnimation(name) : nullptr;
  if (!animation) {
    throw std::runtime_error(fmt::format("'{0}' has no animation '{1}' in {2}.", Object().Path(), name,
                                         m_Skeleton ? m_Skeleton->Path() : "its missing skeleton"));
  }
  return *animation;
}

// Grows the list on demand: asking for track 3 of an empty player makes tracks 0 to 3, the first
// three idle. Growing may move the tracks, so a reference from an earlier call must not be kept
// across this one.
SkeletonAnimation::Track& SkeletonAnimation::TrackAt(int track) {
  if (track < 0) throw std::out_of_range("A track's number cannot be negative.");
  if (static_cast<std::size_t>(track) >= m_Tracks.size())
    m_Tracks.resize(static_cast<std::size_t>(track) + 1);
  return m_Tracks[static_cast<std::size_t>(track)];
}

// The new entry starts at time 0 and is posed at once, but its events at time 0 wait for the next
// Advance. The replaced entry is destroyed here, and its end is not reported.
Handle<TrackEntry> SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
  const AnimationData& animation = Find(name);
  Track& slot = TrackAt(track);
  slot.queue.clear();
  slot.current.reset(new TrackEntry(animation, track, loop, 0));
  Handle<TrackEntry> entry(slot.current.get());
  Pose();
  Show();
  return entry;
}

Handle<TrackEntry> SkeletonAnimation::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  const AnimationData& animation = Find(name);
  Track& slot = TrackAt(track);
  std::unique_ptr<TrackEntry> entry(new TrackEntry(animation, track, loop, delay));
  Handle<TrackEntry> handle(entry.get());
  if (!slot.current) {
    // Negative time is the wait: a delay of 2 starts at -2, and Pose skips the entry until its
    // time reaches 0.
    entry->m_Time = -std::max(delay, 0.f);
    slot.current = std::move(entry);
    Pose();
    Show();
  } else {
    // The start is worked out in Step, when the entry before this one is playing, so only the
    // delay is stored.
    slot.queue.push_back(std::move(entry));
  }
  return handle;
}

void SkeletonAnimation::ClearTracks() {
  m_Tracks.clear();
  Pose();
  Show();
}

void SkeletonAnimation::ClearTrack(int track) {
  if (track < 0 || static_cast<std::size_t>(track) >= m_Tracks.size()) return;
  // The track is emptied, not erased, so the numbers of the tracks above it stay the same.
  m_Tracks[static_cast<std::size_t>(track)] = {};
  Pose();
  Show();
}

// An entry that has finished without looping is still current: Step replaces it only when another
// is queued.
Handle<TrackEntry> SkeletonAnimation::Current(int track) const {
  if (track < 0 || static_cast<std::size_t>(track) >= m_Tracks.size()) return nullptr;
  return m_Tracks[static_cast<std::size_t>(track)].current.get();
}

SceneObject* SkeletonAnimation::SlotObject(std::string_view slot) const {
  // The skeleton's slot index also serves for m_Slots, which SetSkeleton fills in the same order.
  const auto index = m_Skeleton ? m_Skeleton->FindSlot(slot) : std::nullopt;
  return index ? m_Slots[static_cast<std::size_t>(*index)].object.Get() : nullptr;
}

const std::string& SkeletonAnimation::Attachment(std::string_view slot) const {
  const auto index = m_Skeleton ? m_Skeleton->FindSlot(slot) : std::nullopt;
  return index ? m_Slots[static_cast<std::size_t>(*index)].attachment : kNothing;
}

Color SkeletonAnimation::SlotColor(std::string_view slot) const {
  const auto index = m_Skeleton ? m_Skeleton->FindSlot(slot) : std::nullopt;
  return index ? m_Slots[static_cast<std::size_t>(*index)].color : Color{};
}

// Reads the pose that Pose left last, so it follows the animations only as far as the latest step.
// An unknown bone gives the default position.
Vec2 SkeletonAnimation::BonePosition(std::string_view bone) const {
  const auto index = m_Skeleton ? m_Skeleton->FindBone(bone) : std::nullopt;
  if (!index) return {};
  Vec2 position = m_Bones[static_cast<std::size_t>(*index)].position;
  // Up the tree: each parent turns, scales and moves its children's positions.
  for (int parent = m_Skeleton->Bones()[static_cast<std::size_t>(*index)].parent; parent >= 0;
       parent = m_Skeleton->Bones()[static_cast<std::size_t>(parent)].parent) {
    // A child at (5,0) under a parent at (10,0) with scale 2 and no rotation ends at (10 + 2 * 5,
    // 0) = (20,0).
    const BonePose& pose = m_Bones[static_cast<std::size_t>(parent)];
    position = Affine::From(pose.position, pose.rotation, pose.scale).Point(position);
  }
  return position;
}

void SkeletonAnimation::Advance(float seconds) {
  if (!m_Skeleton) return;
  const float scaled = seconds * m_TimeScale;
  std::vector<Happening> happenings;
  // A frozen player or a step of zero moves no track and reports nothing, but is still posed and
  // shown below.
  if (scaled > 0) {
    for (Track& track : m_Tracks) Step(track, scaled, happenings);
  }
  Pose();
  Show();

  // The callbacks may change the tracks, or the skeleton: what they hear is kept alive until they are done.
  const auto skeleton = m_Skeleton;
  for (const Happening& happening : happenings) {
    const TrackEntry* entry = happening.entry.Get();
    // An earlier callback may have replaced or cleared this entry; its remaining happenings are
    // then dropped.
    if (!entry) continue;
    // An event pointer marks an event key; null marks the end of the entry.
    if (happening.event) {
      m_Events.Emit(*entry, *happening.event);
    } else {
      m_Completed.Emit(*entry);
    }
  }
  // Entries that gave way to queued ones in Step were held until here so that their handles still
  // resolved during the callbacks.
  m_Retired.clear();
}

// Moves the current entry on, then starts each queued entry whose moment has come. One long step
// can run through several of them.
void SkeletonAnimation::Step(Track& track, float seconds, std::vector<Happening>& happenings) {
  if (!track.current) return;
  TrackEntry* entry = track.current.get();
  const float from = entry->m_Time;
  entry->m_Time += seconds * entry->m_TimeScale;
  Pass(*entry, from, entry->m_Time, happenings);

  while (!track.queue.empty()) {
    TrackEntry& next = *track.queue.front();
    // Counted on the playing entry's own clock. After an entry of 1.5 s, a delay of 2 starts at 2,
    // a delay of -0.5 at 1.0, and a delay of -3 at 0, not before its beginning.
    const float startsAt =
        next.m_Delay > 0 ? next.m_Delay : std::max(entry->Animation().duration + next.m_Delay, 0.f);
    if (entry->m_Time < startsAt - kEndTolerance) break;
    // The overshoot is turned back into the player's seconds, so that the next entry can apply its
    // own scale. At scale 2, time 1.6 and a start of 1.5, 0.1 / 2 = 0.05 s is left. The small
    // floor avoids dividing by zero.
    const float left = std::max(entry->m_Time - startsAt, 0.f) / std::max(entry->m_TimeScale, 1e-6f);
    m_Retired.push_back(std::move(track.current));  // Its callbacks are still to come.
    track.current = std::move(track.queue.front());
    track.queue.pop_front();
    entry = track.current.get();
    entry->m_Time = left * entry->m_TimeScale;
    // The entry has not begun, so Pass also takes in its events at time 0.
    Pass(*entry, 0, entry->m_Time, happenings);
  }
}

// Notes the events and ends that lie after from and up to and including to. It calls no handler
// itself; Advance does that once all tracks have moved.
void SkeletonAnimation::Pass(TrackEntry& entry, float from, float to, std::vector<Happening>& happenings) {
  // Still waiting for its delay, so it has not begun.
  if (to < 0) return;
  if (!entry.m_Begun) {
    // Whatever stands at the very start happens in the first step.
    entry.m_Begun = true;
    from = std::min(from, -1e-6f);
  }
  if (to <= from) return;
  const AnimationData& animation = entry.Animation();
  const float duration = animation.duration;
  const auto happen = [&](float at, float low, float high, const SkeletonEvent* event) {
    if (at > low && at <= high) happenings.push_back({Handle<TrackEntry>(&entry), event});
  };

  // A looping entry without length is treated as a single run too: it ends once, and the loop code
  // below can divide by the duration.
  if (!entry.m_Loop || duration <= 0) {
    const float reached = to >= duration - kEndTolerance ? duration : to;
    for (const SkeletonEvent& event : animation.events) happen(event.time, from, reached, &event);
    // The count is needed because of the tolerance. With a duration of 1, a step to 0.99995 counts
    // as the end, yet the next step still starts below 1 and would report the end again.
    if (entry.m_Completions == 0 && from < duration && reached >= duration) {
      ++entry.m_Completions;
      happenings.push_back({Handle<TrackEntry>(&entry), nullptr});
    }
    return;
  }

  float low = from;
  // Handles one loop per round. With a duration of 1, a step from 0.8 to 2.3 is split at 1 and 2,
  // which gives two ends and leaves 0.3 of the third loop.
  for (int loops = 0; low < to && loops < kMostLoopsAFrame; ++loops) {
    // The tolerance puts a step that starts at 0.99995 of a 1 s loop into the second loop, since
    // the first was already closed. The clamp keeps a negative start in loop 0.
    const float start = std::floor((std::max(low, 0.f) + kEndTolerance) / duration) * duration;
    const float end = start + duration;
    const float high = to >= end - kEndTolerance ? end : to;
    // A key at the very start of a later loop comes right after the end of the one before it.
    const float from = start > 0 && low == start ? low - 1e-6f : low;
    for (const SkeletonEvent& event : animation.events) happen(start + event.time, from, high, &event);
    if (high >= end) {
      ++entry.m_Completions;
      happenings.push_back({Handle<TrackEntry>(&entry), nullptr});
    }
    low = high;
  }
}

// Starts from the rest pose on each call, so nothing adds up between frames and a value that no
// current entry keys falls back to rest. Tracks are applied in rising order, each writing over the
// ones below.
void SkeletonAnimation::Pose() {
  if (!m_Skeleton) return;
  const auto& bones = m_Skeleton->Bones();
  m_Bones.resize(bones.size());
  for (std::size_t i = 0; i < bones.size(); ++i)
    m_Bones[i] = {bones[i].position, bones[i].rotation, bones[i].scale};
  const auto& slots = m_Skeleton->Slots();
  for (std::size_t i = 0; i < m_Slots.size(); ++i) {
    m_Slots[i].attachment = slots[i].attachment;
    m_Slots[i].color = slots[i].color;
  }

  for (const Track& track : m_Tracks) {
    const TrackEntry* entry = track.current.get();
    if (!entry || entry->m_Time < 0) continue;
    const AnimationData& animation = entry->Animation();
    // Past its end, an entry that does not loop holds its last frame. A looping one wraps: time 5
    // in a duration of 2 is posed at 1.
    float time = entry->m_Time >= animation.duration - kEndTolerance ? animation.duration : entry->m_Time;
    if (entry->m_Loop && animation.duration > 0) time = std::fmod(entry->m_Time, animation.duration);

    for (const BoneTimeline& timeline : animation.bones) {
      BonePose& pose = m_Bones[static_cast<std::size_t>(timeline.bone)];
      const BoneData& rest = bones[static_cast<std::size_t>(timeline.bone)];
      // Bone keys are relative to rest: position and rotation are added, scale is multiplied. A
      // rest position of (10,0) with a key of (5,2) gives (15,2); a rest scale of 2 with a key of
      // 1.5 gives 3.
      if (!timeline.translate.empty()) pose.position = rest.position + Sample(timeline.translate, time);
      if (!timeline.rotate.empty()) pose.rotation = rest.rotation + Sample(timeline.rotate, time);
      if (!timeline.scale.empty()) pose.scale = rest.scale * Sample(timeline.scale, time);
    }
    for (const SlotTimeline& timeline : animation.slots) {
      SlotState& slot = m_Slots[static_cast<std::size_t>(timeline.slot)];
      // Slot keys replace the rest value outright. Attachments are names and cannot be blended, so
      // the key in force is taken as it is.
      if (!timeline.color.empty()) slot.color = Sample(timeline.color, time);
      if (!timeline.attachment.empty()) slot.attachment = KeyAt(timeline.attachment, time).first->value;
    }
  }
}

// Writes the pose to the slots' objects. Bones are combined with their parents first, then each
// slot takes the place of its bone.
void SkeletonAnimation::Show() {
  if (!m_Skeleton) return;
  const auto& bones = m_Skeleton->Bones();
  std::vector<Affine> world(bones.size());
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const BonePose& pose = m_Bones[i];
    const Affine local = Affine::From(pose.position, pose.rotation, pose.scale);
    // Parse accepts a parent only if it is declared earlier, so its world value is already
    // computed here.
    world[i] = bones[i].parent >= 0 ? world[static_cast<std::size_t>(bones[i].parent)] * local : local;
  }

  const auto& slots = m_Skeleton->Slots();
  for (std::size_t i = 0; i < m_Slots.size(); ++i) {
    SlotState& slot = m_Slots[i];
    SceneObject* object = slot.object.Get();
    // The object may have been destroyed elsewhere; its slot is then skipped.
    if (!object) continue;
    const Affine& place = world[static_cast<std::size_t>(slots[i].bone)];
    Transform& transform = object->GetTransform();
    // A negative determinant means the bone is mirrored. Rotation is taken from the x axis, so the
    // flip goes into the y scale: a bone scaled (-1,1) becomes a turn of 180 degrees with scale
    // (1,-1).
    const float determinant = place.xAxis.x * place.yAxis.y - place.xAxis.y * place.yAxis.x;
    transform.SetLocalRotation(std::atan2(place.xAxis.y, place.xAxis.x) * 180 / std::numbers::pi_v<float>);
    transform.SetLocalScale(
        {Length(place.xAxis), determinant < 0 ? -Length(place.yAxis) : Length(place.yAxis)});
    transform.SetLocalPosition(place.origin);

    const bool visible = !slot.attachment.empty();
    if (Image* image = slot.image.Get()) {
      // The sprite is loaded only when the name changes, while the colour is written on every
      // call.
      if (visible && slot.shown != slot.attachment) {
        image->SetSprite(Engine::Current().GetAssets().LoadSpriteByName(slot.attachment));
        // Parse gives (-1,-1) to a slot without a size, and the sprite's native size is used then.
        if (slots[i].size.x >= 0 && slots[i].size.y >= 0) {
          transform.SetSize(slots[i].size);
        } else {
          image->SetNativeSize();
        }
      }
      image->SetColor(slot.color);
    } else if (CanvasGroup* group = slot.group.Get()) {
      group->SetAlpha(slot.color.a);
    }
    // Left alone while the slot is hidden, so showing the same attachment again needs no new load.
    if (visible) slot.shown = slot.attachment;
    if (object->IsActiveSelf() != visible) object->SetActive(visible);
  }
}

void SkeletonAnimation::Load(Properties& properties) {
  properties.Read("skeleton", m_StartName);
  properties.Read("animation", m_StartAnimation);
  properties.Read("loop", m_StartLoop);
  properties.Read("timeScale", m_TimeScale);
}

void SkeletonAnimation::OnCreate() {
  EnableUpdates();
  if (!m_StartName.empty()) SetSkeletonByName(m_StartName);
}

// Restarting goes through SetAnimation, so it also drops whatever track 0 had playing or queued;
// other tracks keep their state.
void SkeletonAnimation::OnEnable() {
  // An effect that is shown again plays again from its start.
  if (!m_StartAnimation.empty() && m_Skeleton) SetAnimation(0, m_StartAnimation, m_StartLoop);
}

void SkeletonAnimation::OnUpdate() {
  Advance(Time().delta);
}

}  // namespace engine

/*
 * Turns a skeleton's XML text into bones, slots and animations that players share and only read.
 * Parsing is one strict pass in document order: an unknown element, a malformed value or a name
 * not yet declared stops it with an error that gives the place in the file. That strictness lets
 * the player index bones, slots and keys without checking them again. Loading by name goes through
 * a cache that does not itself keep a skeleton alive. The curves that shape the way between two
 * keys are evaluated here too.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/assets/AssetSource.h"
#include "engine/assets/Assets.h"
#include "engine/layout/XmlFile.h"

namespace engine {
namespace {

/// Reads the elements of one file, and names the file and line of whatever is wrong.
class Reader {
 public:
  Reader(const std::string& path, std::string_view text) : m_File(path, text) {}

  const XmlFile& File() const { return m_File; }

  // Never returns, so callers may use a value right after their check, as Colour does with its
  // optional.
  [[noreturn]] void Fail(pugi::xml_node node, std::string_view problem) const {
    throw AssetError(fmt::format("{0}: <{1}> {2}", m_File.Place(node), node.name(), problem));
  }

  std::string Text(pugi::xml_node node, const char* name, bool required = false) const {
    const pugi::xml_attribute attribute = node.attribute(name);
    // Only a missing attribute fails; one that is present but empty passes as empty text.
    if (!attribute && required) Fail(node, fmt::format("needs '{0}'", name));
    return attribute.value();
  }

  float Number(pugi::xml_node node, const char* name, float fallback) const {
    const pugi::xml_attribute attribute = node.attribute(name);
    return attribute ? ParseNumber(node, name, attribute.value()) : fallback;
  }

  // One number stands for both parts, so "2" is read as Vec2(2), while "3, 4" gives (3,4). A third
  // number fails, because "4,5" is then parsed as a single number and does not end where it
  // should.
  Vec2 Pair(pugi::xml_node node, const char* name, Vec2 fallback) const {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return fallback;
    const std::string_view text = attribute.value();
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return Vec2(ParseNumber(node, name, text));
    return {ParseNumber(node, name, text.substr(0, comma)), ParseNumber(node, name, text.substr(comma + 1))};
  }

  // The fallback covers only a missing attribute; a malformed colour is an error.
  Color Colour(pugi::xml_node node, const char* name, Color fallback) const {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return fallback;
    const auto colour = Color::Parse(attribute.value());
    if (!colour) Fail(node, fmt::format("has a '{0}' that is not #RRGGBB or #RRGGBBAA", name));
    return *colour;
  }

  // Tries the fixed words and the ease names before it reads numbers, so a misspelt ease ends in
  // ParseNumber and is reported as not a number.
  Curve CurveOf(pugi::xml_node node) const {
    const std::string text = Text(node, "curve");
    Curve curve;
    if (text.empty() || text == "linear") return curve;
    if (text == "stepped") {
      curve.kind = Curve::Kind::Stepped;
    } else if (const auto ease = EaseByName(text)) {
      curve.kind = Curve::Kind::Eased;
      curve.ease = *ease;
    } else {
      std::vector<float> numbers;
      std::string_view rest = text;
      while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        // Without a further comma, substr runs to the end of the text, and the next line then
        // empties rest to end the loop.
        numbers.push_back(ParseNumber(node, "curve", rest.substr(0, comma)));
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
      }
      if (numbers.size() != 4)
        Fail(node, "has a curve that is no ease, 'stepped', nor four numbers x1,y1,x2,y2");
      curve.kind = Curve::Kind::Bezier;
      // The numbers come as x1,y1,x2,y2: x is the share of time, y the share of the value.
      curve.control1 = {numbers[0], numbers[1]};
      curve.control2 = {numbers[2], numbers[3]};
    }
    return curve;
  }

 private:
  // Accepts a number only if it fills the whole text, apart from spaces around it. Empty text
  // fails as well.
  float ParseNumber(pugi::xml_node node, std::string_view name, std::string_view text) const {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    float value = 0;
    // from_chars does not depend on the locale, so a decimal point is read the same everywhere. It
    // also does not skip leading spaces, hence the trimming above.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts "inf" and "nan", which would spoil every pose computed from them, so they
    // are refused here.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
      Fail(node, fmt::format("has a '{0}' that is not a number: '{1}'", name, text));
    }
    return value;
  }

  XmlFile m_File;
};

// Reads one timeline with the caller's reader for the value. The duration is shared by all
// timelines of an animation and only ever raised, so in the end it holds the latest key of them
// all.
template <class T, class Read>
std::vector<Keyframe<T>> ReadKeys(const Reader& reader, pugi::xml_node timeline, float& duration, Read read) {
  std::vector<Keyframe<T>> keys;
  for (pugi::xml_node node : timeline.children()) {
    // Comments and other nodes that are not elements are passed over.
    if (node.type() != pugi::node_element) continue;
    if (std::string_view(node.name()) != "Key") reader.Fail(node, "is not a Key");
    Keyframe<T> key{reader.Number(node, "time", 0), read(node), reader.CurveOf(node)};
    // KeyAt searches by halves and needs the times in order. Equal times are allowed and make a
    // jump: of two keys at 1 that follow an earlier one, the later in the file holds from 1 on.
    if (key.time < 0 || (!keys.empty() && key.time < keys.back().time))
      reader.Fail(node, "goes back in time");
    duration = std::max(duration, key.time);
    keys.push_back(std::move(key));
  }
  // An empty list means to the player that the timeline does not exist, and KeyAt could not read
  // one, so a timeline written without keys is an error.
  if (keys.empty()) reader.Fail(timeline, "has no keys");
  return keys;
}

// One coordinate of a cubic curve that runs from 0 to 1 with control values a and b. For a = 0, b
// = 1 and t = 0.5 it gives 0 + 0.375 + 0.125 = 0.5.
float Bezier(float a, float b, float t) {
  const float u = 1 - t;
  return 3 * u * u * t * a + 3 * u * t * t * b + t * t * t;
}

}  // namespace

// Maps the share of time between two keys to the share of the change in value.
float Curve::Apply(float t) const {
  switch (kind) {
    case Kind::Linear: return t;
    // Holds the earlier key's value until the next key is reached.
    case Kind::Stepped: return t >= 1 ? 1 : 0;
    case Kind::Eased: return Evaluate(ease, t);
    case Kind::Bezier: {
      // The curve's time runs from 0 to 1 along x; find where it stands at t, then read its height there.
      float low = 0;
      float high = 1;
      // Thirty halvings narrow the range to about 1e-9, finer than a float needs. The search
      // relies on x rising along the curve, which holds when both control x values lie between 0
      // and 1.
      for (int i = 0; i < 30; ++i) {
        const float middle = (low + high) / 2;
        (Bezier(control1.x, control2.x, middle) < t ? low : high) = middle;
      }
      // Control heights outside 0 to 1 are allowed and make the value overshoot its keys.
      return Bezier(control1.y, control2.y, (low + high) / 2);
    }
  }
  return t;
}

// The result is also the key of the cache in Load.
std::string SkeletonData::PathOf(std::string_view name) {
  return fmt::format("Assets/Game/Animations/{0}.skeleton", name);
}

// Reads the elements in the order they stand, so a bone must come before its children and slots,
// and a slot before the animations that use it. Any error throws, and no half-built skeleton is
// returned.
std::shared_ptr<const SkeletonData> SkeletonData::Parse(const std::string& path, std::string_view text) {
  const Reader reader(path, text);
  const pugi::xml_node root = reader.File().Root();
  if (std::string_view(root.name()) != "Skeleton") reader.Fail(root, "is not a Skeleton");

  auto data = std::make_shared<SkeletonData>();
  data->m_Path = path;
  const auto boneOf = [&](pugi::xml_node node, const char* attribute) {
    // Searches only the bones read so far. A parent's index is therefore always lower than its
    // child's, which Show relies on when it combines them in one pass, and a cycle of parents
    // cannot arise.
    const auto bone = data->FindBone(reader.Text(node, attribute, true));
    if (!bone)
      reader.Fail(node, fmt::format("names a bone that is not declared before it in '{0}'", attribute));
    return *bone;
  };

  for (pugi::xml_node node : root.children()) {
    if (node.type() != pugi::node_element) continue;
    const std::string_view kind = node.name();
    if (kind == "Bone") {
      BoneData bone;
      bone.name = reader.Text(node, "name", true);
      // Lookups return the first match, so a second bone of the same name could never be reached.
      if (data->FindBone(bone.name)) reader.Fail(node, "repeats a bone's name");
      if (node.attribute("parent")) bone.parent = boneOf(node, "parent");
      bone.position = reader.Pair(node, "pos", {});
      bone.rotation = reader.Number(node, "rotation", 0);
      bone.scale = reader.Pair(node, "scale", {1, 1});
      data->m_Bones.push_back(std::move(bone));
    } else if (kind == "Slot") {
      SlotData slot;
      slot.name = reader.Text(node, "name", true);
      if (data->FindSlot(slot.name)) reader.Fail(node, "repeats a slot's name");
      slot.bone = boneOf(node, "bone");
      slot.attachment = reader.Text(node, "attachment");
      slot.object = reader.Text(node, "object");
      // An empty attachment hides a slot, so a carried object that says nothing about it gets a
      // non-empty text and is visible at rest. Writing attachment="" explicitly makes it start
      // hidden.
      if (!slot.object.empty() && !node.attribute("attachment")) slot.attachment = "shown";
      // A negative size tells the player that none was given.
      slot.size = reader.Pair(node, "size", {-1, -1});
      slot.color = reader.Colour(node, "color", {});
      data->m_Slots.push_back(std::move(slot));
    } else if (kind == "Animation") {
      AnimationData animation;
      animation.name = reader.Text(node, "name", true);
      if (data->FindAnimation(animation.name)) reader.Fail(node, "repeats an animation's name");
      // Collects the latest time of any key or event, as the duration for an animation that does
      // not state one.
      float last = 0;
      for (pugi::xml_node part : node.children()) {
        if (part.type() != pugi::node_element) continue;
        const std::string_view partKind = part.name();
        if (partKind == "Bone") {
          BoneTimeline timeline{boneOf(part, "name")};
          for (pugi::xml_node track : part.children()) {
            if (track.type() != pugi::node_element) continue;
            const std::string_view name = track.name();
            if (name == "Translate") {
              timeline.translate =
                  ReadKeys<Vec2>(reader, track, last, [&](auto k) { return reader.Pair(k, "value", {}); });
            } else if (name == "Rotate") {
              timeline.rotate =
                  ReadKeys<float>(reader, track, last, [&](auto k) { return reader.Number(k, "value", 0); });
            } else if (name == "Scale") {
              // Scale keys multiply the rest scale, so a missing value is 1; translate and rotate
              // keys are added, so theirs is 0.
              timeline.scale = ReadKeys<Vec2>(reader, track, last, [&](auto k) {
                return reader.Pair(k, "value", {1, 1});
              });
            } else {
              reader.Fail(track, "is not Translate, Rotate or Scale");
            }
          }
          animation.bones.push_back(std::move(timeline));
        } else if (partKind == "Slot") {
          const auto slot = data->FindSlot(reader.Text(part, "name", true));
          if (!slot) reader.Fail(part, "names a slot that is not declared before it");
          SlotTimeline timeline{*slot};
          for (pugi::xml_node track : part.children()) {
            if (track.type() != pugi::node_element) continue;
            const std::string_view name = track.name();
            if (name == "Color") {
              timeline.color =
                  ReadKeys<Color>(reader, track, last, [&](auto k) { return reader.Colour(k, "value", {}); });
            } else if (name == "Attachment") {
              // A key without a value gives empty text, which hides the slot from that time on.
              timeline.attachment =
                  ReadKeys<std::string>(reader, track, last, [&](auto k) { return reader.Text(k, "value"); });
            } else {
              reader.Fail(track, "is not Color or Attachment");
            }
          }
          animation.slots.push_back(std::move(timeline));
        } else if (partKind == "Event") {
          SkeletonEvent event{reader.Number(part, "time", 0), reader.Text(part, "name", true),
                              reader.Text(part, "value")};
          last = std::max(last, event.time);
          animation.events.push_back(std::move(event));
        } else {
          reader.Fail(part, "is not a Bone, Slot or Event");
        }
      }
      // Events may stand in any order in the file, while the player reports them in list order
      // within a step. The stable sort keeps events at the same time in file order.
      std::stable_sort(animation.events.begin(), animation.events.end(),
                       [](const auto& a, const auto& b) { return a.time < b.time; });
      // A stated duration wins over the latest key. With keys up to 1.2 and a duration of 2, a
      // loop holds its last values for 0.8 s before it starts again.
      animation.duration = reader.Number(node, "duration", last);
      if (animation.duration < 0) reader.Fail(node, "has a negative duration");
      data->m_Animations.push_back(std::move(animation));
    } else {
      reader.Fail(node, "is not a Bone, Slot or Animation");
    }
  }
  // A slot cannot be read without a bone, so a file that gets here without one has no slots
  // either.
  if (data->m_Bones.empty()) reader.Fail(root, "has no bones");
  return data;
}

// Players that ask for the same name share one skeleton.
std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view name) {
  // Parsed once per file for as long as a player holds it.
  static std::map<std::string, std::weak_ptr<const SkeletonData>, std::less<>> parsed;
  const std::string path = PathOf(name);
  if (const auto found = parsed.find(path); found != parsed.end()) {
    // The lock fails once the last holder has let go; the file is then read again and the stale
    // entry overwritten below.
    if (auto data = found->second.lock()) return data;
  }
  const auto text = Engine::Current().GetAssets().LoadText(path);
  auto data = Parse(path, *text);
  // Stored only after Parse succeeds, so a broken file leaves no new entry and is tried again on
  // the next call.
  parsed[path] = data;
  return data;
}

// The pointer leads into this object's own list. It lasts only as long as the skeleton does, so
// whoever keeps it must keep the skeleton too.
const AnimationData* SkeletonData::FindAnimation(std::string_view name) const {
  const auto found = std::find_if(m_Animations.begin(), m_Animations.end(),
                                  [name](const auto& a) { return a.name == name; });
  return found == m_Animations.end() ? nullptr : &*found;
}

// Gives an index and not a pointer: Parse calls this while the list still grows, and the player
// uses the same number for its own list of bone poses.
std::optional<int> SkeletonData::FindBone(std::string_view name) const {
  const auto found =
      std::find_if(m_Bones.begin(), m_Bones.end(), [name](const auto& b) { return b.name == name; });
  if (found == m_Bones.end()) return std::nullopt;
  return static_cast<int>(found - m_Bones.begin());
}

// The index also fits the player's slot states, which are built in this order.
std::optional<int> SkeletonData::FindSlot(std::string_view name) const {
  const auto found =
      std::find_if(m_Slots.begin(), m_Slots.end(), [name](const auto& s) { return s.name == name; });
  if (found == m_Slots.end()) return std::nullopt;
  return static_cast<int>(found - m_Slots.begin());
}

}  // namespace engine

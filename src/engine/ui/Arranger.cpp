/*
 * Lays out an object and everything below it by running the Arranger components found on each
 * object. Invalidate() marks arrangers dirty, MarkDirty() puts the work off to the end of the
 * frame, and RebuildFromTop() climbs to the highest layout concerned before RebuildNow() walks
 * down from there. Errors in one arranger are contained by Guarded().
 */
#include "engine/ui/Arranger.h"

#include <typeinfo>

#include "core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/task/Guarded.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GroupLayout.h"
#include "engine/ui/SizeHint.h"

namespace engine {
namespace {

/// While the arrangers move things, the changes that they make call for no further round.
bool arranging = false;

bool HasGroup(const SceneObject& object) {
  const auto* group = object.TryGet<GroupLayout>();
  return group && group->IsEnabled();
}

}  // namespace

void Arranger::RebuildNow(SceneObject& object) {
  if (arranging) return;
  arranging = true;
  // The whole tree is done across before down, so a height can depend on a width already settled.
  for (const Axis axis : {kAcross, kDown}) Walk(object, axis, true);
  arranging = false;
}

void Arranger::Walk(SceneObject& object, Axis axis, bool withOwnFitters) {
  // The children's fitters size them before the layout here reads and places them.
  if (withOwnFitters) RunOn(object, axis, true);
  for (const auto& child : object.Children()) RunOn(*child, axis, true);
  RunOn(object, axis, false);
  // Passes false because the loop above has already run the children's fitters.
  for (const auto& child : object.Children()) Walk(*child, axis, false);
}

void Arranger::RunOn(SceneObject& object, Axis axis, bool fitters) {
  for (std::size_t i = 0; i < object.Components().size(); ++i) {
    auto* arranger = dynamic_cast<Arranger*>(object.Components()[i].get());
    if (!arranger || !arranger->IsEnabled() || arranger->SizesOwnObject() != fitters) continue;
    // This pass does the work that a rebuild waiting for the frame's end would repeat.
    arranger->m_Pending.Cancel();
    Guarded(core::TypeName(typeid(*arranger)) + " on '" + object.Path() + "'",
            [arranger, axis] { arranger->Arrange(axis); });
  }
}

void Arranger::Invalidate(const SceneObject& object) {
  const auto mark = [](const SceneObject& target) {
    for (const auto& component : target.Components()) {
      if (auto* arranger = dynamic_cast<Arranger*>(component.get())) arranger->MarkDirty();
    }
  };
  mark(object);
  // The parent's layout may depend on this object's size.
  if (object.Parent()) mark(*object.Parent());
}

float Arranger::PreferredSizeOf(const SceneObject& object, Axis axis) {
  float content = object.GetTransform().Size()[axis];
  const SizeSource* source = nullptr;
  for (const auto& component : object.Components()) {
    auto* candidate = dynamic_cast<const SizeSource*>(component.get());
    if (candidate && component->IsEnabled()) {
      // The first enabled source wins, and a Graphic is asked only if there is none.
      source = candidate;
      break;
    }
  }
  if (source) {
    content = source->PreferredSize(axis);
  } else if (const auto* graphic = object.TryGet<Graphic>()) {
    const float wanted = graphic->PreferredSize()[axis];
    // A graphic that wants no size keeps the current one.
    if (wanted > 0) content = wanted;
  }
  const auto* hint = object.TryGet<SizeHint>();
  return hint && hint->IsEnabled() ? hint->Apply(axis, content) : content;
}

void Arranger::MarkDirty() {
  // One pending rebuild covers all further changes in the frame.
  if (arranging || m_Pending || !IsActiveAndEnabled()) return;
  m_Pending = Object().GetWorld().OnFrameEnd([this] {
    m_Pending.Cancel();
    RebuildFromTop();
  });
}

// The climb stops at the first parent without an enabled GroupLayout, even if one higher up has
// it.
void Arranger::RebuildFromTop() {
  // A layout above sizes or places this object too, so the work starts from the highest one.
  SceneObject* top = &Object();
  while (top->Parent() && HasGroup(*top->Parent())) top = top->Parent();
  RebuildNow(*top);
}

}  // namespace engine

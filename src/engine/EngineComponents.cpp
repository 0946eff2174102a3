/*
 * Hands the engine's own component types to the registry that the caller passes in, from the
 * camera and the widgets to colliders, layouts and skeletons. The function keeps no state of its
 * own; everything it does lands in that registry.
 */
#include "engine/collision/BoxCollider.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/scene/Camera.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/HoleMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/SizeHint.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

// The types are template arguments, spelled out one by one, so a new component has to be added to
// a call here and its header included above. RowLayout and ColumnLayout have no header of that
// name in the list.
void RegisterEngineComponents(ComponentRegistry& registry) {
  registry.Add<Camera>();
  registry.Add<Graphic, Image, HoleMask, Canvas, CanvasGroup, RectMask>();
  registry.Add<Text>();
  registry.Add<Button, Toggle, ToggleGroup, Slider, Scrollbar, PointerTrigger, ScrollView, Dropdown,
               InputField>();
  registry.Add<BoxCollider>();
  registry.Add<RowLayout, ColumnLayout, GridLayout, SizeFitter, SizeHint>();
  registry.Add<SkeletonAnimation>();
}

}  // namespace engine

/*
 * Adds the widget component types to the registry, which is how a layout comes to create them.
 */
#include "ui/widgets/Widgets.h"

#include "engine/layout/ComponentRegistry.h"
#include "ui/widgets/AnswerLayoutHandle.h"
#include "ui/widgets/AutoVelocityScrollRect.h"
#include "ui/widgets/CameraSet.h"
#include "ui/widgets/CircleImage.h"
#include "ui/widgets/LoopScroll.h"
#include "ui/widgets/ScrollRectPro.h"
#include "ui/widgets/TextClickHandler.h"
#include "ui/widgets/WarpTextUtility.h"
#include "ui/widgets/WidgetShowcase.h"

namespace ui {

void RegisterWidgets(engine::ComponentRegistry& registry) {
  registry.Add<CircleImage, LoopScroll, ZtCommon::AutoVelocityScrollRect, ZtCommon::ScrollRectPro,
               TextClickHandler, CameraSet, AnswerLayoutHandle, WarpTextUtility>();
  // These two serve the demo scene; its row type must be registered as well as the showcase
  // itself.
  registry.Add<WidgetShowcase, WidgetDemoRow>();
}

}  // namespace ui

/*
 * Builds a small scene and checks that the lookup by layer returns the first camera whose object
 * is active, and null when none fits.
 */
#include <gmock/gmock.h>

#include "engine/scene/Camera.h"
#include "tests/engine/support/EngineTest.h"
#include "ui/CameraUtility.h"

namespace ui {
namespace {

class CameraUtilityTest : public engine::EngineTest {};

TEST_F(CameraUtilityTest, FindsTheFirstCameraOnTheLayerAndNoneForAnotherOrAnUnknownName) {
  engine::SceneObject& root = Build(R"(
    <Node stretch="0">
      <Node name="world"><Add type="Camera"/></Node>
      <Node name="hidden" layer="UI" active="false"><Add type="Camera"/></Node>
      <Node name="ui" layer="UI"><Add type="Camera"/></Node>
      <Node name="second" layer="UI"><Add type="Camera"/></Node>
    </Node>)");
  StepFrames();
  engine::Camera* found = CameraUtility::FindCameraByLayer("UI");
  ASSERT_NE(found, nullptr);
  // The object "hidden" comes earlier on the same layer but is inactive, so it is passed over;
  // "second" fits too but comes later.
  EXPECT_EQ(found, &root.Get<engine::Camera>("ui"));
  EXPECT_EQ(CameraUtility::FindCameraByLayer("Default"), &root.Get<engine::Camera>("world"));
  EXPECT_EQ(CameraUtility::FindCameraByLayer("Water"), nullptr);
  root.At("ui").SetActive(false);
  root.At("second").SetActive(false);
  EXPECT_EQ(CameraUtility::FindCameraByLayer("UI"), nullptr);
}

}  // namespace
}  // namespace ui

// The widgets with a single small job each.
#include <vector>

#include <gmock/gmock.h>

#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/ui/UIComponent.h"
#include "tests/app/support/GameSceneTest.h"
#include "ui/widgets/AnswerLayoutHandle.h"
#include "ui/widgets/CameraSet.h"
#include "ui/widgets/WarpTextUtility.h"

namespace ui {
namespace {

class WidgetsTest : public app::GameSceneTest {};

TEST_F(WidgetsTest, ABoxIsKeptAtMost450UnitsWide) {
  engine::SceneObject& root = Build(R"(
    <Node name="root" stretch="0">
      <Node name="wide" size="700,120"><Add type="AnswerLayoutHandle"/></Node>
      <Node name="narrow" size="300,120"><Add type="AnswerLayoutHandle"/></Node>
    </Node>)");
  StepFrames();
  EXPECT_EQ(root.At("wide").GetTransform().Size(), engine::Vec2(450, 120));
  EXPECT_EQ(root.At("narrow").GetTransform().Size(), engine::Vec2(300, 120));
  // The limit holds for later sizes too, not just for the one at the start: 900 comes back as 450,
  // while the new height of 80 stays.
  root.At("narrow").GetTransform().SetSize({900, 80});
  StepFrames();
  EXPECT_EQ(root.At("narrow").GetTransform().Size(), engine::Vec2(450, 80));
}

TEST_F(WidgetsTest, TheFormsCameraIsStackedOverTheMainCameraOnceWhenTheSceneIsEnabled) {
  engine::SceneObject& root = Build(R"(
    <Node name="root" stretch="0">
      <Node name="Main Camera" tag="MainCamera"><Add type="Camera"/></Node>
      <Node name="UI Camera" id="uiCamera"><Add type="Camera"/></Node>
      <Node name="Framework" stretch="0"><BaseComponent/><UIComponent camera="uiCamera"/></Node>
      <Node name="scene" active="false"><Add type="CameraSet"/></Node>
    </Node>)");
  StepFrames();
  auto& main = root.Get<engine::Camera>("Main Camera");
  auto& forms = root.Get<engine::Camera>("UI Camera");
  // The node with CameraSet is still inactive, so nothing has touched the forms' camera yet.
  EXPECT_EQ(forms.renderType, engine::CameraRenderType::Base);

  root.At("scene").SetActive(true);
  StepFrames();
  EXPECT_EQ(forms.renderType, engine::CameraRenderType::Overlay);
  // Stops the test if the stack is empty, because the next line reads its first entry.
  ASSERT_EQ(main.stack.size(), 1u);
  EXPECT_EQ(main.stack[0].Get(), &forms);

  // As a soft restart leaves it, then the scene shown again.
  forms.renderType = engine::CameraRenderType::Base;
  // The render type was set back by hand, but the main camera's stack still holds the entry.
  // Enabling the node again must therefore restore the type without adding the camera a second
  // time.
  root.At("scene").SetActive(false);
  root.At("scene").SetActive(true);
  StepFrames();
  EXPECT_EQ(forms.renderType, engine::CameraRenderType::Overlay);
  EXPECT_EQ(main.stack.size(), 1u);
}

/// The height of each character's centre, left to right.
std::vector<float> Heights(engine::Text& text) {
  const auto& vertices = text.GetMesh(1).Vertices();
  std::vector<float> heights;
  // Each character has four vertices, and the first and third are opposite corners, so half their
  // sum is the centre even when the character is tilted. The condition leaves out an incomplete
  // group at the end.
  for (std::size_t i = 0; i + 3 < vertices.size(); i += 4) {
    heights.push_back((vertices[i].position.y + vertices[i + 2].position.y) / 2);
  }
  return heights;
}

TEST_F(WidgetsTest, WarpedTextArchesOneCharacterAtATime) {
  // Five equal letters have the same width and height, which makes the arch symmetrical and the
  // rises comparable.
  engine::SceneObject& root =
      Build(R"(<Text text="HHHHH" size="800,200"><Add type="WarpTextUtility"/></Text>)");
  auto& text = root.Get<engine::Text>();
  StepFrames();
  const std::vector<float> straight = Heights(text);
  ASSERT_EQ(straight.size(), 5u);

  auto& warp = root.Get<WarpTextUtility>();
  warp.StartRoutine(warp.WarpText());
  // No frame has run since StartRoutine, so the first character is raised by the routine's start
  // and the second has to wait.
  std::vector<float> raised = Heights(text);
  EXPECT_GT(raised[0], straight[0] + 1);
  EXPECT_FLOAT_EQ(raised[1], straight[1]);  // not yet

  // Time for all five characters, with a little to spare.
  Step(5 * WarpTextUtility::kCharacterSeconds + 0.05);
  raised = Heights(text);
  std::vector<float> rise;
  // Taking off the straight height leaves the lift alone, free of where the line itself sits.
  for (std::size_t i = 0; i < raised.size(); ++i) rise.push_back(raised[i] - straight[i]);
  // An arch: highest in the middle, twenty units at the top, the same on both sides.
  EXPECT_NEAR(rise[2], 20, 1);
  EXPECT_GT(rise[1], rise[0] + 1);
  EXPECT_GT(rise[2], rise[1] + 1);
  EXPECT_NEAR(rise[3], rise[1], 0.5);
  EXPECT_NEAR(rise[4], rise[0], 0.5);
}

}  // namespace
}  // namespace ui

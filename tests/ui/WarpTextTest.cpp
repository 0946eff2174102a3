/*
 * Tests that text bends along a curve and keeps following it while the form's routine runs. The
 * test starts the routine on a form, steps frames and reads the character heights back from the
 * text's mesh, then edits the shared curve and reads them again.
 */
#include <memory>
#include <vector>

#include <gmock/gmock.h>

#include "engine/render/Mesh.h"
#include "engine/ui/Text.h"
#include "tests/engine/support/EngineTest.h"
#include "ui/UGuiForm.h"

namespace ui {
namespace {

// WarpText is a method of a form, so the test needs one, and this adds nothing to the base.
class PlainForm final : public UGuiForm {};

class WarpTextTest : public engine::EngineTest {
 protected:
  /// The height of each character's centre, left to right.
  std::vector<float> Heights(engine::Text& text) {
    const auto& vertices = text.GetMesh(1).Vertices();
    std::vector<float> heights;
    // Each character is four vertices in a row, and their average height is its centre. The bound
    // on i + 3 keeps the loop inside an empty or incomplete list.
    for (std::size_t i = 0; i + 3 < vertices.size(); i += 4) {
      heights.push_back((vertices[i].position.y + vertices[i + 1].position.y + vertices[i + 2].position.y +
                         vertices[i + 3].position.y) /
                        4);
    }
    return heights;
  }
};

TEST_F(WarpTextTest, CharactersRiseAlongTheCurveAndFollowItsChanges) {
  engine::Text& text = Build(R"(<Text text="HHHHHH" size="800,200"/>)").Get<engine::Text>();
  auto& form = world.Create("form").Add<PlainForm>();
  auto curve = std::make_shared<AnimationCurve>(AnimationCurve{{{0, 0}, {1, 1}}});
  form.StartRoutine(form.WarpText(text, curve, 100));
  StepFrames();

  const std::vector<float> rising = Heights(text);
  ASSERT_EQ(rising.size(), 6u);
  for (std::size_t i = 1; i < rising.size(); ++i) EXPECT_GT(rising[i], rising[i - 1] + 5) << i;
  // Six equal characters have centres from 1/12 to 11/12 of the width, 5/6 apart. On a straight
  // curve of height 100 that is a rise of about 83, or nearly 17 from one character to the next.
  EXPECT_NEAR(rising.back() - rising.front(), 100.f * 5 / 6, 10);

  // The routine holds the same curve through the shared pointer, so changing the keys is enough
  // and it need not be started again.
  curve->keys = {{0, 0}, {1, 0}};  // flat: the line is straight again
  StepFrames();
  const std::vector<float> flat = Heights(text);
  for (const float height : flat) EXPECT_NEAR(height, flat.front(), 0.01f);
}

}  // namespace
}  // namespace ui

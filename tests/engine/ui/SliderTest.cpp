/*
 * Presses and drags sliders and checks the value they pick, where they place their handle or fill,
 * and what they report. The first test runs one press against all four directions. The second
 * compares a slider that the pointer can move with a locked one that still follows its value when
 * code sets it.
 */
#include <gmock/gmock.h>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "tests/engine/support/PointerTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class SliderTest : public PointerTest {};

TEST_F(SliderTest, APressPicksTheValueAlongTheDirection) {
  const struct {
    const char* direction;
    float value;
  } cases[] = {{"right", 0.25f}, {"left", 0.75f}, {"up", 0.25f}, {"down", 0.75f}};
  for (const auto& slider : cases) {
    SceneObject& root = Build(fmt::format(R"(
      <Graphic size="400,400">
        <Add type="Slider" direction="{}" handle="Handle Area/Handle"/>
        <Node name="Handle Area" stretch="0"><Node name="Handle" size="40,40"/></Node>
      </Graphic>)",
                                          slider.direction));
    // The square spans -200 to 200, so this point lies a quarter of the way from both the left and
    // the bottom edge. One press therefore gives 0.25 for "right" and "up", and 0.75 for the
    // opposite directions.
    Pointer(PointerPhase::Down, {-100, -100});
    Pointer(PointerPhase::Up, {-100, -100});
    StepFrames();
    EXPECT_FLOAT_EQ(root.Get<Slider>().Value(), slider.value) << slider.direction;
    // The handle is anchored where the pointer was, and centred across the slider.
    const Vec2 handle = root.At("Handle Area/Handle").GetTransform().WorldPosition();
    const bool across =
        std::string_view(slider.direction) == "right" || std::string_view(slider.direction) == "left";
    EXPECT_NEAR(handle.x, across ? -100 : 0, 1e-3) << slider.direction;
    EXPECT_NEAR(handle.y, across ? 0 : -100, 1e-3) << slider.direction;
    // The next slider is built in the same place, so this one has to be gone before the next
    // press.
    root.Destroy();
    StepFrames();
  }
}

TEST_F(SliderTest, ADragFollowsThePointerInWholeNumbersAndALockedBarOnlyShowsItsValue) {
  SceneObject& root = Build(R"(
    <Node stretch="0">
      <Graphic name="slider" size="400,60">
        <Add type="Slider" max="10" wholeNumbers="true" fill="Fill Area/Fill"/>
        <Node name="Fill Area" stretch="0"><Node name="Fill"/></Node>
      </Graphic>
      <Graphic name="bar" pos="0,-200" size="400,60">
        <Add type="Slider" interactable="false" value="0.2" fill="fill"/>
        <Image name="fill" fill="left" stretch="0"/>
      </Graphic>
    </Node>)");
  Slider& slider = root.Get<Slider>("slider");
  std::vector<float> values;
  subscriptions.push_back(slider.OnValueChanged([&](float value) { values.push_back(value); }));

  Drag({-100, 0}, {300, 0}, 4);
  // The pointer moves 100 units at a time, which is 2.5 in value: 2.5, 5, 7.5 and 10 round to
  // these four. The last move goes past the end, stays at 10 and reports nothing new.
  EXPECT_THAT(values, ElementsAre(3, 5, 8, 10));  // the press at 2.5 rounds up
  EXPECT_FLOAT_EQ(root.At("slider/Fill Area/Fill").GetTransform().AnchorMax().x, 1);

  Slider& bar = root.Get<Slider>("bar");
  const Image& fill = root.Get<Image>("bar/fill");
  // The starting value from the markup has already reached the fill, before any input or call.
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0.2f);
  Drag({150, -200}, {100, -200}, 2);
  // The drag runs across the locked bar and leaves its value alone, while SetValue below still
  // works.
  EXPECT_FLOAT_EQ(bar.Value(), 0.2f);
  bar.SetValue(0.5f);
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0.5f);
  EXPECT_EQ(root.At("bar/fill").GetTransform().AnchorMax(), Vec2(1));  // a filled image keeps its place
}

}  // namespace
}  // namespace engine

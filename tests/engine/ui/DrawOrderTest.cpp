/*
 * Builds small scenes from markup and checks two results computed from them: the order in which
 * graphics are drawn, and the state an object inherits from the groups, masks and canvases above
 * it. The first test reads the order through Names(), which collects it afresh at each call, so a
 * changed sorting order shows without stepping a frame. The second asks DrawStateOf about single
 * objects.
 */
#include <gmock/gmock.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "tests/engine/support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class DrawOrderTest : public EngineTest {
 protected:
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const PlacedGraphic& placed : GraphicsInDrawOrder(world))
      names.push_back(placed.graphic->Object().Name());
    return names;
  }
};

TEST_F(DrawOrderTest, SortsByCanvasThenParentsBeforeChildren) {
  SceneObject& root = Build(R"(
    <Graphic name="back">
      <Graphic name="popup"><Add type="Canvas" sortingOrder="10"/><Graphic name="inPopup"/></Graphic>
      <Graphic name="badge"><Add type="Canvas" sortingOrder="3"/></Graphic>
      <Graphic name="plain"><Add type="Canvas" overrideSorting="false" sortingOrder="99"/></Graphic>
      <Graphic name="hidden" active="false"/>
      <Graphic name="off" enabled="false"/>
    </Graphic>)");
  // "plain" stays in its parent's canvas because its own does not override sorting, so its 99
  // counts for nothing; "inPopup" follows "popup" at 10. The inactive and the disabled graphic are
  // left out.
  EXPECT_THAT(Names(), ElementsAre("back", "plain", "badge", "popup", "inPopup"));

  // A form's canvases are renumbered by moving their sorting orders.
  root.Get<Canvas>("popup").sortingOrder = 1;
  EXPECT_THAT(Names(), ElementsAre("back", "plain", "popup", "inPopup", "badge"));
}

TEST_F(DrawOrderTest, GroupsMultiplyAndMasksClipUntilACanvasSortsItself) {
  SceneObject& root = Build(R"(
    <Node size="400,400">
      <Add type="CanvasGroup" alpha="0.5" interactable="false"/>
      <Node name="masked" size="200,100" pos="50,0">
        <Add type="RectMask"/>
        <Node name="inner" size="100,300"><Add type="CanvasGroup" alpha="0.5" blocksRaycasts="false"/></Node>
        <Node name="escaped"><Add type="Canvas" sortingOrder="4"/><Add type="RectMask"/></Node>
      </Node>
    </Node>)");
  const DrawState inner = DrawStateOf(root.At("masked/inner"));
  EXPECT_FLOAT_EQ(inner.alpha, 0.25f);
  EXPECT_FALSE(inner.interactable);
  EXPECT_FALSE(inner.blocksRaycasts);
  ASSERT_TRUE(inner.clip);
  // "masked" is 200 by 100 and centred on x = 50, hence -50 to 150; the child's height of 300 does
  // not widen the clip.
  EXPECT_EQ(*inner.clip, (Rect{{-50, -50}, {150, 50}}));

  // The canvas drops the mask above it, and its own mask, beside it, clips again.
  const DrawState escaped = DrawStateOf(root.At("masked/escaped"));
  EXPECT_EQ(escaped.sortingOrder, 4);
  ASSERT_TRUE(escaped.clip);
  EXPECT_EQ(*escaped.clip, (Rect{{0, -50}, {100, 50}}));
  // The group that stops blocking raycasts sits on the sibling "inner", so it has no effect here.
  EXPECT_TRUE(escaped.blocksRaycasts);
}

}  // namespace
}  // namespace engine

/*
 * Lays out rows, columns and grids and compares the resulting child rectangles with numbers worked
 * out by hand. Layout happens either while a frame is stepped or at once through
 * Arranger::RebuildNow, so one of the two must come before the boxes are read. BoxOf and Boxes
 * turn transforms into top-left based boxes, which makes the expected values independent of the
 * pivots in the markup.
 */
#include <gmock/gmock.h>

#include "engine/ui/Arranger.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/SizeHint.h"
#include "engine/ui/Text.h"
#include "tests/engine/support/EngineTest.h"

namespace engine {
namespace {

/// Each child's rectangle as left, top, width, height inside its parent's, measured from the top left.
struct Box {
  float left, top, width, height;
  bool operator==(const Box&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Box's namespace; failures
// then print the four numbers.
void PrintTo(const Box& box, std::ostream* out) {
  *out << "{" << box.left << ", " << box.top << ", " << box.width << ", " << box.height << "}";
}

class LayoutGroupTest : public EngineTest {
 protected:
  // Local rectangles are measured from the pivot with y pointing up, so the top is the parent's
  // upper edge minus the child's. For the 200 by 80 child with a bottom-left pivot in the first
  // test, a position of y = -140 gives 0 - (-140 + 80) = 60.
  static Box BoxOf(SceneObject& child) {
    const Rect parent = child.Parent()->GetTransform().LocalRect();
    const Transform& transform = child.GetTransform();
    const Rect own = transform.LocalRect();
    const Vec2 position = transform.LocalPosition();
    return {position.x + own.min.x - parent.min.x, parent.max.y - (position.y + own.max.y), own.Width(),
            own.Height()};
  }

  std::vector<Box> Boxes(SceneObject& parent) {
    std::vector<Box> boxes;
    for (const auto& child : parent.Children()) {
      // Hidden children are skipped, so positions in this list can differ from indexes into
      // Children().
      if (child->IsActiveSelf()) boxes.push_back(BoxOf(*child));
    }
    return boxes;
  }
};

using ::testing::ElementsAre;

TEST_F(LayoutGroupTest, ARowPlacesItsShownChildrenAtTheEndOfTheFrame) {
  SceneObject& row = Build(R"(
    <Node size="600,200" pivot="top-left">
      <Add type="RowLayout" padding="10,20,10,20" spacing="15" align="left"/>
      <Node size="100,50"/>
      <Node size="200,80" pivot="bottom-left"/>
      <Node size="50,50" active="false"/>
      <Node size="30,30"><Add type="SizeHint" ignore="true"/></Node>
      <Node size="70,40"/>
    </Node>)");
  StepFrames(1);
  // Each child starts 15 after the one before: 10 + 100 + 15 = 125, then 125 + 200 + 15 = 340. The
  // ignored child takes no place in the row and stays centred in its parent, at (600 - 30) / 2 =
  // 285.
  EXPECT_THAT(Boxes(row), ElementsAre(Box{10, 75, 100, 50}, Box{125, 60, 200, 80}, Box{285, 85, 30, 30},
                                      Box{340, 80, 70, 40}));

  // Showing a child moves the others on, in the same frame.
  row.Children()[2]->SetActive(true);
  StepFrames(1);
  EXPECT_EQ(BoxOf(*row.Children()[2]), (Box{340, 75, 50, 50}));
  // The newly shown child takes over 340, and this one moves on by its width and the spacing: 340
  // + 50 + 15 = 405.
  EXPECT_EQ(BoxOf(*row.Children()[4]), (Box{405, 80, 70, 40}));
}

TEST_F(LayoutGroupTest, AColumnFillsByShareAndSpreadsOrAlignsTheRest) {
  SceneObject& column = Build(R"(
    <Node size="300,1000">
      <Add type="ColumnLayout" spacing="10" childWidth="fill" childHeight="fill" padding="50"/>
      <Node size="10,100"/>
      <Node size="10,100"><Add type="SizeHint" preferred="-1,200" grow="3"/></Node>
      <Node size="10,100"><Add type="SizeHint" preferred="-1,100" grow="1"/></Node>
    </Node>)");
  Arranger::RebuildNow(column);
  // 900 of room, 20 of spacing, 400 preferred: the spare 480 goes 3 : 1 to the growers.
  EXPECT_THAT(Boxes(column),
              ElementsAre(Box{50, 50, 200, 100}, Box{50, 160, 200, 560}, Box{50, 730, 200, 220}));

  SceneObject& spread = Build(R"(
    <Node size="400,100">
      <Add type="RowLayout" spread="true" align="centre"/>
      <Node size="100,50"/>
      <Node size="100,50"/>
    </Node>)");
  Arranger::RebuildNow(spread);
  // The spare 200 is split evenly around the children: 50 before the first, 100 between them and
  // 50 after the last.
  EXPECT_THAT(Boxes(spread), ElementsAre(Box{50, 25, 100, 50}, Box{250, 25, 100, 50}));
}

TEST_F(LayoutGroupTest, AGridFillsRowsFromTheTopLeftAndAFitterSizesToIt) {
  SceneObject& grid = Build(R"(
    <Node size="300,10" pivot="top">
      <Add type="GridLayout" cell="100,80" spacing="20,10" padding="5" align="top"/>
      <Add type="SizeFitter" height="true"/>
      <Node/><Node/><Node/><Node/>
    </Node>)");
  StepFrames(1);
  // Two columns fit into 290; the pair is centred in that room.
  EXPECT_THAT(Boxes(grid), ElementsAre(Box{40, 5, 100, 80}, Box{160, 5, 100, 80}, Box{40, 95, 100, 80},
                                       Box{160, 95, 100, 80}));
  // Two rows need 5 + 80 + 10 + 80 + 5 = 180. A third column would take 340, more than the 290
  // available.
  EXPECT_EQ(grid.GetTransform().Size(), Vec2(300, 180));

  grid.CreateChild("fifth");
  StepFrames(1);
  EXPECT_EQ(grid.GetTransform().Size(), Vec2(300, 270));
  // The lone child of the third row starts in the left column instead of being centred in its row.
  EXPECT_EQ(BoxOf(*grid.Children()[4]), (Box{40, 185, 100, 80}));
}

TEST_F(LayoutGroupTest, NestedFittersSizeFromTheInsideOutAndADisabledLayoutLeavesAllAlone) {
  SceneObject& panel = Build(R"(
    <Node size="10,10">
      <Add type="ColumnLayout" spacing="10" childWidth="preferred" childHeight="preferred"/>
      <Add type="SizeFitter" width="true" height="true"/>
      <Node name="line" size="10,10">
        <Add type="RowLayout" padding="5"/>
        <Node size="60,40"/><Node size="80,30"/>
      </Node>
      <Node size="10,10"><Add type="SizeHint" preferred="300,25" min="0,30"/></Node>
    </Node>)");
  StepFrames(1);
  // The inner row comes to 5 + 60 + 80 + 5 = 150 wide and 5 + 40 + 5 = 50 high. The other child is
  // wider at 300, and its minimum height of 30 overrides the preferred 25. A single step settles
  // both levels.
  EXPECT_EQ(panel.GetTransform().Size(), Vec2(300, 50 + 10 + 30));
  EXPECT_EQ(panel.At("line").GetTransform().Size(), Vec2(150, 50));

  panel.Get<ColumnLayout>().SetEnabled(false);
  panel.Children()[1]->SetActive(false);
  // Taken after the child is hidden, so both lists hold the same children and a difference can
  // come only from a layout that still runs.
  const auto before = Boxes(panel);
  StepFrames(1);
  EXPECT_EQ(Boxes(panel), before);
}

TEST_F(LayoutGroupTest, AFitterFollowsItsTextAndARowOfLabelsFollowsThem) {
  SceneObject& row = Build(R"(
    <Node size="10,10">
      <Add type="RowLayout" spacing="20" padding="10" childWidth="preferred" childHeight="preferred"/>
      <Add type="SizeFitter" width="true" height="true"/>
      <Text name="a" text="Play" fontSize="40"/>
      <Text name="b" text="Spin" fontSize="40"/>
    </Node>)");
  auto& label = row.Get<Text>("a");
  StepFrames(1);
  // A copy, because the label's size is about to change and the old one is needed for comparison.
  const Vec2 short_ = label.Object().GetTransform().Size();
  EXPECT_EQ(short_, label.PreferredSize());
  EXPECT_GT(short_.x, 40);

  label.SetText("Play again, and again");
  StepFrames(1);
  const Vec2 wide = label.Object().GetTransform().Size();
  EXPECT_GT(wide.x, short_.x * 3);
  // Padding, first label, spacing, second label, padding: the longer text widens the row within
  // the same step.
  EXPECT_EQ(row.GetTransform().Size().x, 10 + wide.x + 20 + row.Get<Text>("b").PreferredSize().x + 10);
}

}  // namespace
}  // namespace engine

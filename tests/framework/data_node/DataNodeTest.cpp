/*
 * Builds a small tree of dotted paths, removes one branch and checks what is left, including that
 * a path without data reads as an empty value.
 */
#include "engine/scene/SceneObject.h"
#include "framework/data_node/DataNodeComponent.h"
#include "tests/framework/support/FrameworkTest.h"

namespace framework {
namespace {

class DataNodeTest : public FrameworkTest {
 protected:
  DataNodeComponent& nodes = world.Create("Framework").Add<DataNodeComponent>();
};

TEST_F(DataNodeTest, RemovingANodeTakesWhatIsBelowItAndNothingBeside) {
  nodes.SetData("Player", std::string("me"));
  nodes.SetData("Player.Level", 3);
  nodes.SetData("Player.Level.Stars", 2);
  // Shares the leading text "Player.Level" but is a sibling, so a removal that matched by string
  // prefix would take it too.
  nodes.SetData("Player.LevelMax", 9);
  EXPECT_EQ(nodes.GetData("Player.Level").Get<int>(), 3);

  nodes.RemoveNode("Player.Level");
  EXPECT_FALSE(nodes.GetData("Player.Level"));
  EXPECT_FALSE(nodes.GetData("Player.Level.Stars"));
  EXPECT_EQ(nodes.GetData("Player.LevelMax").Get<int>(), 9);
  EXPECT_EQ(nodes.GetData("Player").Get<std::string>(), "me");
  EXPECT_FALSE(nodes.GetData("Nobody"));
}

}  // namespace
}  // namespace framework

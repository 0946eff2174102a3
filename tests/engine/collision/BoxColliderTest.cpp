/*
 * Builds a wide trigger area with a smaller collider over it, then checks point lookup and exit
 * events. BoxCollider::At answers at once, while an exit is heard after frames have been stepped.
 */
#include <gmock/gmock.h>

#include "engine/collision/BoxCollider.h"
#include "tests/engine/support/EngineTest.h"

namespace engine {
namespace {

class BoxColliderTest : public EngineTest {
 protected:
  // Runs before the base fixture is torn down, so the colliders go while the engine still exists.
  ~BoxColliderTest() override { world.Clear(); }
};

TEST_F(BoxColliderTest, APointFindsTheLastColliderAndATriggerHearsOthersLeave) {
  SceneObject& root = Build(R"(
    <Node stretch="0">
      <Node name="area" size="400,400"><Add type="BoxCollider" trigger="true"/></Node>
      <Node name="tile" pos="100,0" size="100,100" scale="2"><Add type="BoxCollider" size="50,50"/></Node>
    </Node>)");
  BoxCollider& area = root.Get<BoxCollider>("area");
  BoxCollider& tile = root.Get<BoxCollider>("tile");
  // The tile spans x from 50 to 150 and the area from -200 to 200, so 140 lies in both, 160 in the
  // area alone and 300 in neither.
  EXPECT_EQ(BoxCollider::At({140, 0}), &tile);  // 50 units scaled twice
  EXPECT_EQ(BoxCollider::At({160, 0}), &area);
  EXPECT_EQ(BoxCollider::At({300, 0}), nullptr);
  tile.SetEnabled(false);
  EXPECT_EQ(BoxCollider::At({140, 0}), &area);
  tile.SetEnabled(true);

  int exits = 0;
  Subscription exit = area.OnTriggerExit([&](BoxCollider& other) {
    EXPECT_EQ(&other, &tile);
    ++exits;
  });
  StepFrames();
  // At 300 the tile starts at x 250, past the area's edge at 200. The frame stepped before lets
  // the overlap be noticed first.
  tile.GetTransform().SetAnchoredPosition({300, 0});
  StepFrames(2);
  EXPECT_EQ(exits, 1);
  tile.GetTransform().SetAnchoredPosition({0, 0});
  StepFrames();
  tile.Object().Destroy();  // gone, not left
  StepFrames(2);
  EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace engine

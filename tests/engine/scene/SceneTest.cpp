/*
 * Checks the life of scene objects: the order of component callbacks, what ends when an object is
 * hidden or destroyed, and how places follow the screen and the parent. A probe component writes
 * its callbacks into a list owned by the fixture. The tests that use it step the clock past the
 * pending delays before they compare the list, so a callback that outlived its object would appear
 * there.
 */
#include <gmock/gmock.h>

#include "engine/task/Scheduler.h"
#include "engine/tween/Tweening.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

/// Writes down its steps.
class Probe : public Component {
 public:
  explicit Probe(std::vector<std::string>& steps) : m_Steps(steps) { EnableUpdates(); }

  Task<> NoteLater() {
    co_await Delay(0.1);
    Note("late");
  }
  void Note(const char* step) { m_Steps.emplace_back(step); }

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  std::vector<std::string>& m_Steps;
};

class SceneTest : public EngineTest {
 protected:
  // Members of this class are destroyed before those of the base, so steps would be gone by the
  // time the engine destroyed a leftover probe. Clearing the world here lets probes write their
  // last steps while the list exists.
  ~SceneTest() override { world.Clear(); }

  std::vector<std::string> steps;
};

TEST_F(SceneTest, DestroyingAnObjectEndsEverythingThatItsComponentsLeftPending) {
  Signal<> signal;
  const Handle<SceneObject> root = world.Create("root");
  const Handle<Probe> probe = root->CreateChild("child").Add<Probe>(steps);
  probe->Life().Run(probe->NoteLater());
  // The callbacks hold a bare pointer and not a handle, so only the probe's and the object's
  // lifetimes keep them from running after the end.
  probe->Life().Hold(signal.Connect([raw = probe.Get()] { raw->Note("signal"); }));
  LocalMoveTo(probe->Object(), {5, 5}, 0.4f).OnComplete([raw = probe.Get()] { raw->Note("moved"); });
  DelayedCall(probe->Life(), 0.3f, [raw = probe.Get()] { raw->Note("called"); });
  StepFrames();

  root->Destroy();
  // Destroy does not take effect at once: handles stay valid until the steps that follow.
  EXPECT_TRUE(probe);
  // Half a second outlasts the delays of 0.1, 0.3 and 0.4.
  Step(0.5);
  signal.Emit();

  EXPECT_THAT(steps, ElementsAre("create", "enable", "start", "update", "disable", "destroy"));
  EXPECT_FALSE(root);
  EXPECT_THROW(probe->Note("dangling"), std::logic_error);
  EXPECT_EQ(engine.GetScheduler().PendingCount(), 0u);
  EXPECT_EQ(engine.GetTweens().Count(), 0u);
}

TEST_F(SceneTest, HidingAnObjectStopsItsRoutinesButNotItsOtherTasks) {
  Probe& probe = world.Create("root").Add<Probe>(steps);
  probe.StartRoutine(probe.NoteLater());
  probe.Life().Run(probe.NoteLater());
  probe.SetActive(false);
  Step(0.5);
  // One "late" and not two: the routine ended when the probe was hidden, the task on its lifetime
  // went on. Hidden before its first frame, the probe neither starts nor updates.
  EXPECT_THAT(steps, ElementsAre("create", "enable", "disable", "late"));
}

TEST_F(SceneTest, AnchoredObjectsFollowTheScreen) {
  SceneObject& root =
      Build(R"(<Node stretch="0"><Node name="bar" anchor="0,1,1,1" pivot="top" size="-80,200"/></Node>)");
  const Transform& bar = root.At("bar").GetTransform();
  // The anchors span the parent's top edge, so the width is 1080 - 80 = 1000, and the pivot hangs
  // the 200 units down from 960.
  EXPECT_EQ(bar.WorldRect(), (Rect{{-500, 760}, {500, 960}}));
  engine.SetWindowSize({360, 2000});
  // No frame is stepped in between. A top at 1260 means a screen 2520 high, well short of the 6000
  // that the window's shape would give at a width of 1080.
  EXPECT_EQ(bar.WorldRect(), (Rect{{-500, 1060}, {500, 1260}}));
}

TEST_F(SceneTest, AnObjectCanKeepItsPlaceUnderAnotherParent) {
  SceneObject& root = Build(
      R"(<Node><Node name="a" pos="10,20"/><Node name="b" pos="100,0" scale="2" rotation="90"/></Node>)");
  SceneObject& a = root.At("a");
  a.SetParent(root.Find("b"), Keep::World);
  EXPECT_NEAR(Length(a.GetTransform().WorldPosition() - Vec2(10, 20)), 0, 1e-3);
  // Seen from b the place is (-90, 20); turned back by 90 degrees it is (20, 90), and halved for
  // the scale (10, 45).
  EXPECT_NEAR(Length(a.GetTransform().LocalPosition() - Vec2(10, 45)), 0, 1e-3);
  // By now a hangs below root through b, so this would close a loop.
  EXPECT_THROW(root.SetParent(&a), std::logic_error);
}

TEST_F(SceneTest, AChangeOfSceneSparesOnlyWhatIsKept) {
  const Handle<SceneObject> gone = world.Create("gone");
  // A child of the object that goes, so it has to outlive its own parent.
  const Handle<SceneObject> kept = gone->CreateChild("kept");
  kept->KeepAcrossScenes();
  world.LoadScene("Assets/Nowhere.scene");
  StepFrames();
  EXPECT_FALSE(gone);
  EXPECT_TRUE(kept);
  // The failed load is logged, not thrown, and the old scene is gone all the same.
  EXPECT_THAT(errors, ElementsAre(::testing::HasSubstr("Assets/Nowhere.scene")));
}

}  // namespace
}  // namespace engine

/*
 * Follows pooled objects from registration through use to release, with wrappers that switch a
 * scene object on and off and note when they are let go. The pools decide when a release happens:
 * on return when over capacity, on request, when a pool is destroyed, or at shutdown. The wrappers
 * write into the fixture's list, which therefore has to outlive the pools' contents.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "framework/pool/ObjectPoolComponent.h"
#include "tests/framework/support/FrameworkTest.h"

namespace framework {
namespace {

using ::testing::ElementsAre;

/// Wraps a scene object, as the balloon and the wheel's slots are wrapped.
class ObjectWrapper final : public PooledObject {
 public:
  ObjectWrapper(engine::SceneObject& object, std::vector<std::string>& notes)
      : m_Object(object), m_Notes(notes) {}

  engine::Handle<engine::SceneObject> Target() const { return m_Object; }

 private:
  void OnSpawn() override { m_Object->SetActive(true); }
  void OnUnspawn() override { m_Object->SetActive(false); }
  void Release(bool isShutdown) override {
    // The name is read before the object is destroyed, and the flag tells an ordinary release from
    // one at shutdown.
    m_Notes.push_back(m_Object->Name() + (isShutdown ? " released at shutdown" : " released"));
    m_Object->Destroy();
  }

  engine::Handle<engine::SceneObject> m_Object;
  std::vector<std::string>& m_Notes;
};

class ObjectPoolTest : public FrameworkTest {
 protected:
  // Releasing writes into notes, a member that is gone by the time the base class's destructor
  // runs. Shutting down here empties the pools before that.
  ~ObjectPoolTest() override { Framework::Shutdown(ShutdownType::Quit); }  // While the notes last.

  ObjectPoolComponent& pools = world.Create("Framework").Add<ObjectPoolComponent>();

  std::unique_ptr<ObjectWrapper> Wrap(std::string name) {
    return std::make_unique<ObjectWrapper>(world.Create(std::move(name)), notes);
  }

  std::vector<std::string> notes;
};

TEST_F(ObjectPoolTest, EachObjectIsOutWithOneUserAtATime) {
  auto& pool = pools.GetOrCreatePool<ObjectWrapper>("Balloon", 5);
  // The flag says whether the object starts out in use; with false it can be spawned straight
  // away.
  const auto balloon = pool.Register(Wrap("balloon"), false);
  EXPECT_TRUE(pool.CanSpawn());

  ObjectWrapper* first = pool.Spawn();
  ASSERT_EQ(first, balloon.Get());
  EXPECT_TRUE(first->IsSpawned());
  EXPECT_TRUE(first->Target()->IsActiveSelf());
  EXPECT_FALSE(pool.CanSpawn());
  EXPECT_EQ(pool.Spawn(), nullptr) << "a single-spawn object went out twice";

  pool.Unspawn(*first);
  EXPECT_FALSE(first->Target()->IsActiveSelf());
  EXPECT_EQ(pool.Spawn(), first);
  EXPECT_EQ(&pools.GetOrCreatePool<ObjectWrapper>("Balloon", 5), &pool) << "the pool was not taken over";
}

TEST_F(ObjectPoolTest, ObjectsBeyondTheCapacityAreReleasedOnceTheyAreBack) {
  auto& pool = pools.GetOrCreatePool<ObjectWrapper>("Slots", 2);
  ObjectWrapper& a = *pool.Register(Wrap("a"), true);
  pool.Register(Wrap("b"), true);
  ObjectWrapper& c = *pool.Register(Wrap("c"), true);
  EXPECT_EQ(pool.Count(), 3u) << "an object in use was released";

  // All three were registered as in use, so the count could pass the capacity of 2. When c comes
  // back, three are more than two and it is released at once. When a comes back only two are left,
  // so it stays until ReleaseAllUnused, and b, still out, survives that too.
  pool.Unspawn(c);
  EXPECT_THAT(notes, ElementsAre("c released"));
  pool.Unspawn(a);
  EXPECT_EQ(pool.Count(), 2u);
  pool.ReleaseAllUnused();
  EXPECT_THAT(notes, ElementsAre("c released", "a released"));
  EXPECT_EQ(pool.Count(), 1u);
}

TEST_F(ObjectPoolTest, DestroyingAPoolOrShuttingDownReleasesEvenWhatIsOut) {
  auto& balloons = pools.GetOrCreatePool<ObjectWrapper>("Balloon", 5);
  balloons.Register(Wrap("balloon"), true);
  pools.GetOrCreatePool<ObjectWrapper>("Slots", 5).Register(Wrap("slot"), false);
  // A pool is found by its name, and asking for it with another object type throws and does not
  // make a second one.
  EXPECT_THROW(pools.GetOrCreatePool<PooledObject>("Balloon", 5), std::bad_cast);

  pools.DestroyPool("Balloon");
  EXPECT_FALSE(pools.HasPool("Balloon"));
  Framework::Shutdown(ShutdownType::Quit);
  EXPECT_THAT(notes, ElementsAre("balloon released", "slot released at shutdown"));
  StepFrames();
  // The one root left is the "Framework" object itself.
  EXPECT_EQ(world.Roots().size(), 1u) << "a released object stayed in the scene";
}

}  // namespace
}  // namespace framework

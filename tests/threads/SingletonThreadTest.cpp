// Singletons made while other threads ask for them too.
#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/Singleton.h"
#include "app/SingletonManager.h"

namespace app {
namespace {

// Counts its constructions in a static and carries a known value, so a test can tell both a second
// instance and a half-built one.
class SharedData final : public Singleton<SharedData> {
 public:
  static inline std::atomic<int> made{0};
  int value = 7;

 private:
  // The constructor is private, so the base needs friendship to make the instance.
  friend class Singleton<SharedData>;
  SharedData() { ++made; }
};

TEST(SingletonThreadTest, ThreadsThatAskAtOnceGetOneWholeInstance) {
  SingletonManager::Instance().Initialize();  // singletons are first made on the main thread's run
  for (int round = 0; round < 20; ++round) {
    SharedData::made = 0;
    // The threads spin on this flag until all eight exist, so they ask at nearly the same moment
    // instead of in starting order.
    std::atomic<bool> go{false};
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    std::vector<const SharedData*> seen(8);
    for (std::size_t i = 0; i < seen.size(); ++i) {
      threads.emplace_back([&, i] {
        while (!go) std::this_thread::yield();
        const SharedData& data = SharedData::Instance();
        if (data.value != 7) ++wrong;
        // Each thread writes only its own slot of a vector that never grows, so no lock is needed;
        // the slots are read after the joins.
        seen[i] = &data;
      });
    }
    go = true;
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(SharedData::made, 1);
    EXPECT_EQ(wrong, 0);
    for (const SharedData* data : seen) EXPECT_EQ(data, seen[0]);
    // The next round must construct afresh, or its count would stay at 0.
    SharedData::Instance().Destroy();
  }
}

}  // namespace
}  // namespace app

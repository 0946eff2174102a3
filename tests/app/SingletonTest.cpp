// The two kinds of singleton and the manager that a soft restart empties.
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "app/SceneSingleton.h"
#include "app/Singleton.h"
#include "app/SingletonManager.h"
#include "core/Log.h"
#include "engine/scene/SceneObject.h"
#include "tests/app/support/GameSceneTest.h"

namespace app {
namespace {

using ::testing::ElementsAre;

/// Counts what happened to each instance.
std::vector<std::string>& Notes() {
  static std::vector<std::string> notes;
  return notes;
}

class PlayerData final : public Singleton<PlayerData> {
 public:
  int gold = 0;

  void Destroy() override {
    Notes().push_back("drop data");
    Singleton::Destroy();
  }

 private:
  friend class Singleton<PlayerData>;
  PlayerData() { Notes().push_back("made"); }
};

/// Its constructor fails while `failing` is set.
class Fragile final : public Singleton<Fragile> {
 public:
  static inline bool failing = true;

 private:
  friend class Singleton<Fragile>;
  Fragile() {
    if (failing) throw std::runtime_error("not yet");
  }
};

class Balloons final : public SceneSingleton<Balloons> {};

class SingletonTest : public GameSceneTest {
 protected:
  SingletonTest() {
    Notes().clear();
    core::Log::SetListener([this](core::LogLevel level, std::string_view line) {
      if (level == core::LogLevel::Warning) warnings.emplace_back(line);
    });
    // A fresh run: what an earlier test left behind goes first.
    SingletonManager::Instance().DestroyAll();
    SingletonManager::Instance().Initialize();
    warnings.clear();
  }

  std::vector<std::string> warnings;
};

TEST_F(SingletonTest, ThePlainOneIsMadeOnceAndTheRestartDestroysAllInTheOrderTheyWereMade) {
  PlayerData& first = PlayerData::Instance();
  first.gold = 5;
  EXPECT_EQ(&PlayerData::Instance(), &first);
  Balloons& balloons = Balloons::Instance();
  EXPECT_EQ(SingletonManager::Instance().Count(), 3u);

  SingletonManager::Instance().DestroyAll();
  EXPECT_THAT(warnings, ElementsAre("Destroying singleton instance: SingletonManager",
                                    "Destroying singleton instance: PlayerData",
                                    "Destroying singleton instance: Balloons"));
  EXPECT_THAT(Notes(), ElementsAre("made", "drop data"));
  EXPECT_TRUE(balloons.Object().IsDoomed());
  EXPECT_FALSE(PlayerData::HasInstance());

  // The next run starts from nothing.
  EXPECT_EQ(PlayerData::Instance().gold, 0);
  EXPECT_EQ(SingletonManager::Instance().Count(), 1u);  // a new manager, which knows only the new data
}

TEST_F(SingletonTest, WithOnlyTheManagerDestroyAllWarnsOnceAndEmptiesTheList) {
  SingletonManager::Instance().DestroyAll();
  EXPECT_THAT(warnings, ElementsAre("Destroying singleton instance: SingletonManager"));
  EXPECT_FALSE(SingletonManager::HasInstance());
}

TEST_F(SingletonTest, AFailingConstructorLeavesNoInstanceAndTheNextCallTriesAgain) {
  Fragile::failing = true;
  EXPECT_THROW(Fragile::Instance(), std::runtime_error);
  EXPECT_FALSE(Fragile::HasInstance());
  Fragile::failing = false;
  EXPECT_NO_THROW(Fragile::Instance());
  EXPECT_TRUE(Fragile::HasInstance());
}

TEST_F(SingletonTest, TheSceneOneIsFoundInTheSceneOrMadeOnAnObjectThatOutlivesSceneChanges) {
  engine::SceneObject& placed = world.Create("Placed");
  Balloons& inScene = placed.Add<Balloons>();
  engine::SceneObject& other = world.Create("Other");
  Balloons& second = other.Add<Balloons>();
  StepFrames();
  EXPECT_EQ(&Balloons::Instance(), &inScene);  // the first adopts itself; a second stays apart
  EXPECT_NE(&second, &inScene);

  placed.Destroy();
  other.Destroy();
  StepFrames();
  EXPECT_EQ(Balloons::GetInstance(), nullptr);
  Balloons& made = Balloons::Instance();
  EXPECT_EQ(made.Object().Name(), "Balloons");
  // The manager and the one made: one that adopted itself when it was created is not registered.
  EXPECT_EQ(SingletonManager::Instance().Count(), 2u);

  world.LoadScene("Assets/Game/Scenes/KitDemo.scene");
  StepFrames();
  EXPECT_EQ(&Balloons::Instance(), &made);
}

}  // namespace
}  // namespace app

/*
 * Loads and unloads scenes through the scene component and checks both its own lists and the
 * objects in the world. The fixture writes one good and one broken scene file and notes each
 * loaded or failed event as a line of text. Requests take effect in later frames, so the tests
 * step the engine between a call and its result.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "framework/base/BaseComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/scene/SceneComponent.h"
#include "tests/framework/support/FrameworkTest.h"

namespace framework {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class SceneComponentTest : public FrameworkTest {
 protected:
  SceneComponentTest() {
    engine::SceneObject& object = world.Create("Framework");
    object.Add<BaseComponent>();
    object.Add<EventComponent>();
    object.Add<ResourceComponent>();
    scenes = &object.Add<SceneComponent>();
    WriteAsset("Scenes/Main.scene", R"(<Node name="Main"><Node name="board"/></Node>)");
    // Well-formed markup with an unknown element, so the file can be read but no scene can be
    // built from it.
    WriteAsset("Scenes/Broken.scene", R"(<Node name="Broken"><Nonsense/></Node>)");
    loaded = Events().Subscribe<SceneLoaded>([this](const SceneLoaded& event) {
      // Reads the user data as a string, so a test whose scene loads must pass a std::string
      // along.
      heard.push_back("loaded " + event.assetName + " " + event.userData.Get<std::string>());
    });
    failed = Events().Subscribe<SceneLoadFailed>([this](const SceneLoadFailed& event) {
      heard.push_back("failed " + event.assetName + ": " + event.errorMessage);
    });
  }

  SceneComponent* scenes = nullptr;
  std::vector<std::string> heard;
  engine::Subscription loaded;
  engine::Subscription failed;
};

TEST_F(SceneComponentTest, ASceneIsBuiltBesideTheOthersInALaterFrameAndUnloadedAgain) {
  scenes->LoadScene("Scenes/Main.scene", 0, std::string("change"));
  EXPECT_THAT(scenes->LoadingScenes(), ElementsAre("Scenes/Main.scene"));
  // A second request for a scene that is still loading is an error of the caller and throws at
  // once, without an event.
  EXPECT_THROW(scenes->LoadScene("Scenes/Main.scene"), std::logic_error);
  StepFrames(2);

  EXPECT_THAT(heard, ElementsAre("loaded Scenes/Main.scene change"));
  EXPECT_THAT(scenes->LoadedScenes(), ElementsAre("Scenes/Main.scene"));
  const engine::Handle<engine::SceneObject> main = world.FindByName("Main");
  ASSERT_TRUE(main);
  EXPECT_TRUE(world.FindByName("Framework"));

  scenes->UnloadScene("Scenes/Main.scene");
  StepFrames();
  // The handle was true before; it turns false by itself once the scene's root is gone.
  EXPECT_FALSE(main);
  EXPECT_THAT(scenes->LoadedScenes(), IsEmpty());
}

TEST_F(SceneComponentTest, UnloadingASceneThatIsLoadingCallsItOffAndABrokenOneFails) {
  scenes->LoadScene("Scenes/Main.scene", 0, std::string("change"));
  // Comes before any frame has run, so the scene is still loading and nothing has been built.
  scenes->UnloadScene("Scenes/Main.scene");
  scenes->LoadScene("Scenes/Broken.scene", 0, std::string("change"));
  StepFrames(2);
  EXPECT_EQ(world.FindByName("Main"), nullptr);
  // The one event belongs to the broken scene: a load that was called off reports neither success
  // nor failure.
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_THAT(heard[0], HasSubstr("failed Scenes/Broken.scene: "));
  EXPECT_THAT(heard[0], HasSubstr("Broken.scene:"));
  EXPECT_THAT(scenes->LoadingScenes(), IsEmpty());
  EXPECT_THAT(scenes->LoadedScenes(), IsEmpty());
}

}  // namespace
}  // namespace framework

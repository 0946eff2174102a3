/*
 * Tests loading through the resource component, where requests are queued and answered when a
 * frame is stepped, in order of priority. Texts and layouts are written as assets first, and
 * callbacks note what arrives, so the list shows both the order and the absence of answers. Every
 * request belongs to a lifetime, and ending that lifetime withdraws it. Decoding sprites ahead is
 * the one part that advances between frames.
 */
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/layout/ObjectTemplate.h"
#include "engine/scene/SceneObject.h"
#include "framework/base/BaseComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "tests/engine/support/PngFile.h"
#include "tests/framework/support/FrameworkTest.h"

namespace framework {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class ResourceComponentTest : public FrameworkTest {
 protected:
  ResourceComponentTest() {
    engine::SceneObject& object = world.Create("Framework");
    object.Add<BaseComponent>();
    resources = &object.Add<ResourceComponent>();
    WriteAsset("Texts/a.txt", "alpha");
    WriteAsset("Texts/b.txt", "beta");
    WriteAsset("Forms/Panel.layout", R"(<Node name="Panel"><Node name="child"/></Node>)");
  }

  /// Loads a text and notes what came back.
  void LoadText(engine::Lifetime& owner, const std::string& path, int priority = 0) {
    // Both outcomes go into the same list, so a failure keeps its place in the order of answers.
    resources->LoadAsset<std::string>(
        owner, path, priority, [this](std::shared_ptr<const std::string> text) { loaded.push_back(*text); },
        [this, path](const std::string& errorMessage) { loaded.push_back("failed: " + errorMessage); });
  }

  ResourceComponent* resources = nullptr;
  engine::Lifetime owner;
  std::vector<std::string> loaded;
};

TEST_F(ResourceComponentTest, AnswersInALaterFrameHighestPriorityFirst) {
  LoadText(owner, "Texts/a.txt", 0);
  LoadText(owner, "Texts/b.txt", 100);
  LoadText(owner, "Texts/missing.txt", 100);
  std::string layoutRoot;
  resources->LoadAsset<engine::ObjectTemplate>(owner, "Forms/Panel.layout", 50,
                                               [&](std::shared_ptr<const engine::ObjectTemplate> layout) {
                                                 layoutRoot = layout->Instantiate().At("child").Path();
                                               });
  resources->InitResources(owner, [this] { loaded.emplace_back("initialised"); });
  // Three texts, the layout and the initialisation are all waiting, and none has answered within
  // its own call.
  EXPECT_EQ(resources->PendingCount(), 5u);
  EXPECT_THAT(loaded, IsEmpty());

  StepFrames();
  // The layout writes to layoutRoot and not to the list, which leaves four entries. The
  // initialisation comes first, then "beta" and the missing text, both at 100 and in the order
  // they were asked for, and "alpha" at 0 comes last.
  ASSERT_EQ(loaded.size(), 4u);
  EXPECT_EQ(loaded[0], "initialised");
  loaded.erase(loaded.begin());
  EXPECT_EQ(loaded[0], "beta");
  EXPECT_THAT(loaded[1], HasSubstr("Texts/missing.txt"));
  EXPECT_EQ(loaded[2], "alpha");
  EXPECT_EQ(layoutRoot, "Panel/child");
  EXPECT_EQ(resources->PendingCount(), 0u);
}

TEST_F(ResourceComponentTest, HasTheSpritesOfALayoutDecodedWhileItsLoadWaits) {
  WriteAsset(engine::Assets::SpritePath("Test/dot"),
             engine::tests::MakePng(engine::tests::FramedPixels(4, 4, 1, 0xFF00FF00, 0xFF00FF00)));
  WriteAsset("Forms/Dot.layout", R"(<Node><Image sprite="Test/dot"/></Node>)");
  engine::Assets& assets = engine.GetAssets();
  assets.EnableDecodingAhead();
  bool built = false;
  resources->LoadAsset<engine::ObjectTemplate>(owner, "Forms/Dot.layout", 0,
                                               [&](std::shared_ptr<const engine::ObjectTemplate> layout) {
                                                 layout->Instantiate();
                                                 built = true;
                                               });
  // This layout was not written, so the load has to fail. The success callback is left empty, and
  // only the error is noted.
  resources->LoadAsset<engine::ObjectTemplate>(owner, "Forms/Broken.layout", 0, {},
                                               [&](const std::string& error) { loaded.push_back(error); });
  while (assets.IsDecoding()) std::this_thread::yield();
  // No frame has been stepped so far: the sprite is ready although the layout that uses it has not
  // been handed over.
  EXPECT_TRUE(assets.LoadSpriteByName("Test/dot")->IsDecodedAhead());
  EXPECT_FALSE(built);
  EXPECT_THAT(loaded, IsEmpty()) << "a broken layout answers in a later frame all the same";

  StepFrames();
  EXPECT_TRUE(built);
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_THAT(loaded[0], HasSubstr("Forms/Broken.layout"));
}

TEST_F(ResourceComponentTest, ALoadWhoseOwnerEndsNeverCallsBack) {
  engine::Lifetime leaving;
  LoadText(leaving, "Texts/a.txt");
  LoadText(owner, "Texts/b.txt");
  // End withdraws the request for "alpha", but the lifetime can be used again. The two "beta"
  // answers are the one for owner and the one asked for after the end.
  leaving.End();
  LoadText(leaving, "Texts/b.txt");  // a new stretch of the same owner is served
  StepFrames(2);
  EXPECT_THAT(loaded, ElementsAre("beta", "beta"));

  {
    // Leaving the scope destroys the lifetime without a call to End, and the request has to go
    // with it, since its owner no longer exists.
    engine::Lifetime destroyed;
    LoadText(destroyed, "Texts/a.txt");
  }
  StepFrames(2);
  EXPECT_THAT(loaded, ElementsAre("beta", "beta"));
}

TEST_F(ResourceComponentTest, ACallbackMayLoadMoreAndAShutdownDropsWhatIsPending) {
  // A request made inside a callback joins the queue and is not served in the frame that is
  // answering, so a callback that loads again cannot keep one frame going forever.
  resources->LoadAsset<std::string>(owner, "Texts/a.txt", 0, [this](std::shared_ptr<const std::string> text) {
    loaded.push_back(*text);
    LoadText(owner, "Texts/b.txt");
  });
  StepFrames();
  EXPECT_THAT(loaded, ElementsAre("alpha"));  // the second load waits for the next frame
  // The request for "beta" is still waiting and is dropped here. The one made after the shutdown
  // is not answered either, and it does not stay in the count.
  Framework::Shutdown(ShutdownType::Quit);
  LoadText(owner, "Texts/a.txt");
  StepFrames(3);
  EXPECT_THAT(loaded, ElementsAre("alpha"));
  EXPECT_EQ(resources->PendingCount(), 0u);
}

}  // namespace
}  // namespace framework

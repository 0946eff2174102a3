// The mini-game page's parts that stand on their own: the reward queue of the turns still open today, the
// page's size under the top bar, and the floating button that settles at the nearer side.
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "activities/webview/WebViewController.h"
#include "activities/webview/WebViewForm.h"
#include "engine/scene/SceneObject.h"
#include "tests/app/support/GameSceneTest.h"

namespace activities {
namespace {

// Holds a small scene with just the floating button, for the parts that need no open page. The
// queue and page size tests do not use that scene.
class WebViewPartsTest : public app::GameSceneTest {
 protected:
  WebViewPartsTest() {
    game = &Build(R"(
      <Node name="Game" stretch="0">
        <Node name="Main Camera" tag="MainCamera"><Add type="Camera" background="#4FC3F7"/></Node>
        <Node name="Framework" stretch="0"><BaseComponent/><EventComponent/></Node>
        <Node name="screen" stretch="0">
          <Node name="float" size="150,150" pos="100,-300">
            <Add type="H5GoldBehaviour"/>
            <Image name="button" sprite="Kit/round_gold" size="150,158"/>
          </Node>
        </Node>
      </Node>)");
    StepFrames(2);
  }

  engine::SceneObject* game = nullptr;
  // The controller is a singleton that keeps the remaining count, so it is destroyed with each
  // fixture.
  ~WebViewPartsTest() override { WebViewController::Instance().Destroy(); }

  // Turn n pays 100 x n gold and lasts 30 x n, so a queue entry shows by its numbers which turn it
  // came from.
  static std::vector<EachRoundRewardData> Turns(int count) {
    std::vector<EachRoundRewardData> turns;
    for (int turn = 1; turn <= count; ++turn) {
      turns.push_back(
          {turn, data::RewardItem(data::RewardItem::kGoldId, core::Decimal(100 * turn), 1), 30 * turn});
    }
    return turns;
  }
};

TEST_F(WebViewPartsTest, TheQueueHoldsTheTurnsStillOpenTodayTheEarliestFirst) {
  auto& controller = WebViewController::Instance();
  const struct {
    int total;
    int left;
    // With 6 turns and 4 left, the first 2 are done and the queue begins at turn 3, which is 300
    // gold and 90. More left than there are turns, as in 2 and 5, gives all of them.
    const char* queue;
  } cases[] = {
      {6, 4,
       R"([{"reward":300,"duration":90},{"reward":400,"duration":120},{"reward":500,"duration":150},)"
       R"({"reward":600,"duration":180}])"},
      {3, 0, "[]"},
      {2, 5, R"([{"reward":100,"duration":30},{"reward":200,"duration":60}])"},
      {0, 0, "[]"},
  };
  for (const auto& each : cases) {
    // The count is set first because the list is cut by the value the controller holds.
    controller.SetRemainingRewardCount(each.left);
    EXPECT_EQ(controller.GetCurrentRewardList(Turns(each.total)), each.queue)
        << each.total << " " << each.left;
  }
}

TEST_F(WebViewPartsTest, ThePageFillsTheScreenBelowTheTopBarAndItsGap) {
  // The arguments are the page width, the screen and the top bar's height; a gap of 50 also comes
  // off: 2340 - 150 - 50 = 2140. At 540 the scale is 0.5, so 0.5 x (1920 - 200 - 50) = 835.
  EXPECT_EQ(WebViewForm::PageSize(1080, {1080, 2340}, 150), std::make_pair(1080, 2140));
  EXPECT_EQ(WebViewForm::PageSize(540, {1080, 1920}, 200), std::make_pair(540, 835));
  // 2 x 0.5 x (1921 - 250) = 835.5 goes to the even 836; 0.5 x 1671 = 835.5 does too.
  EXPECT_EQ(WebViewForm::PageSize(540, {1080, 1921}, 200).second, 836);
}

TEST_F(WebViewPartsTest, TheFloatingButtonStartsAtTheRightAndSettlesAtTheNearerSideWhenLetGo) {
  engine::SceneObject& button = game->At("screen/float");
  // The layout puts the button at x 100, so its behaviour has already moved it to the side. The
  // height stays as laid out.
  EXPECT_FLOAT_EQ(button.GetTransform().AnchoredPosition().x, 390);
  EXPECT_FLOAT_EQ(button.GetTransform().AnchoredPosition().y, -300);

  const engine::Vec2 start = button.GetTransform().WorldPosition();
  // Let go at 390 - 600 = -210, left of the middle, it slides on to -390. The height follows the
  // drag: -300 + 200 = -100.
  Drag(start, start + engine::Vec2(-600, 200));
  Step(0.5);
  EXPECT_FLOAT_EQ(button.GetTransform().AnchoredPosition().x, -390);
  EXPECT_NEAR(button.GetTransform().AnchoredPosition().y, -100, 1);

  const engine::Vec2 left = button.GetTransform().WorldPosition();
  // -390 + 450 = 60, which is right of the middle.
  Drag(left, left + engine::Vec2(450, 0));  // just past the middle
  Step(0.5);
  EXPECT_FLOAT_EQ(button.GetTransform().AnchoredPosition().x, 390);
}

}  // namespace
}  // namespace activities

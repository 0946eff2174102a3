// One sitting through every activity of the home screen, by taps against the local backend: the balloon,
// the wheel, levels won with the big reward they unlock, the rating prompt, the task chests, a friend who
// binds the player's code, a card coloured and a mini-game turn. Afterwards the client, the backend's store
// and new starts of both on the same data folders agree on the gold, the props, the stars and the card.
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "activities/balloon/BalloonManager.h"
#include "backend/LocalBackend.h"
#include "data/DataActivityInfoManager.h"
#include "data/DataUserInfoManager.h"
#include "game/GameManager.h"
#include "tests/flows/support/FlowTest.h"
#include "tests/support/TempDir.h"

namespace app {
namespace {

constexpr int kHint = 1002;
constexpr int kShuffle = 1003;

/// What the player owns, as one side or the other knows it.
struct Holdings {
  core::Decimal gold;
  std::map<int, int> props;
  int stars = 0;
  int card = 0;
  int cardProgress = 0;

  bool operator==(const Holdings&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Holdings& held) {
    out << fmt::format("gold {0}, stars {1}, card {2} at {3}, props", held.gold.ToString(), held.stars,
                       held.card, held.cardProgress);
    for (const auto& [id, count] : held.props) out << fmt::format(" {0}:{1}", id, count);
    return out;
  }
};

class SessionFlowTest : public tests::FlowTest {
 protected:
  SessionFlowTest() {
    backend =
        std::make_unique<backend::LocalBackend>(backend::Options{.dataDir = backendDir.Path(), .seed = 5});
    backend->PresetNewPlayers([](backend::Player& player) {
      player.guidesDone = {backend::kFirstLevelGuide, backend::kWithdrawGuide};
      player.level = 2;
      player.stars = 12;
      player.card = 1;
      player.cardProgress = 8;
      player.gold = core::Decimal(1000);
    });
  }
  ~SessionFlowTest() override { driver.reset(); }

  /// Steps until the form has closed; answers whether it did.
  bool WaitClosed(const std::string& form, int quarters = 60) {
    for (int i = 0; i < quarters && IsOpen(form); ++i) Ok("step 0.25");
    return !IsOpen(form);
  }

  Holdings Client() {
    const data::UserInfos& user = data::DataUserInfoManager::Instance().User();
    const data::CardInfo& card = *data::DataActivityInfoManager::Instance().m_cardInfo;
    return {.gold = user.GoldRewards.num,
            .props = {{kHint, user.GetPropCount(kHint)}, {kShuffle, user.GetPropCount(kShuffle)}},
            .stars = game::GameManager::Instance().starNum,
            .card = card.card_id,
            .cardProgress = card.card_progress};
  }
  /// As the backend's store has them, for the player of this game.
  Holdings Backend() {
    const backend::Player player = backend->GetPlayer(data::DataUserInfoManager::Instance().User().UserID);
    const auto count = [&](int id) {
      const auto found = player.props.find(id);
      return found == player.props.end() ? 0 : found->second;
    };
    return {.gold = player.gold,
            .props = {{kHint, count(kHint)}, {kShuffle, count(kShuffle)}},
            .stars = player.stars,
            .card = player.card,
            .cardProgress = player.cardProgress};
  }

  /// The balloon, once it has drifted well into the screen, tapped where it is.
  void TapBalloon() {
    activities::BalloonManager& manager = activities::BalloonManager::Instance();
    for (int i = 0; i < 60 && !manager.Current(); ++i) Ok("step 1");
    ASSERT_NE(manager.Current(), nullptr) << "no balloon came";
    Ok("step 10");
    const std::string tap = tests::TapOnButton(Ok("buttons"), "Balloon/art");
    ASSERT_FALSE(tap.empty());
    Ok(tap);
    Ok("step 8");  // the ad, then the coin popup
  }

  /// The board solved and the success form waited for.
  void WinLevel() {
    Ok("solve");
    Ok("wait GameSuccessForm 20");
    Ok("step 3");
  }

  tests::TempDir backendDir;
  std::unique_ptr<backend::LocalBackend> backend;
};

TEST_F(SessionFlowTest, ASittingThroughEveryActivityLeavesTheSameHoldingsOnClientBackendAndANewStart) {
  Start(backend->Address());
  ChooseLanguage("us");
  Ok("tap PrivacyPolicyForm/content_bg/btn_next");
  Ok("wait MainForm");
  Ok("ad reward");
  Ok("step 4");
  core::Decimal gold = Gold();

  // The balloon pays what it shows.
  const core::Decimal balloon = data::DataActivityInfoManager::Instance().m_BalloonInfo->BalloonReward.num;
  TapBalloon();
  EXPECT_EQ(Gold(), gold + balloon);
  EXPECT_EQ(backend->GetPlayer().today.balloons, 1);

  // One spin of the wheel.
  Ok("tap MainForm/varTurntable");
  Ok("wait TurntableForm");
  Ok("step 1");
  gold = Gold();
  Ok("tap TurntableForm/info/otherUI/img_point");
  for (int i = 0; i < 100 && Gold() == gold; ++i) Ok("step 0.25");
  EXPECT_GT(Gold(), gold);
  Ok("step 4");
  EXPECT_EQ(backend->GetPlayer().today.spins, 1);
  Ok("tap TurntableForm/info/Top/home");
  ASSERT_TRUE(WaitClosed("TurntableForm"));

  // Levels won: two unlock the big reward, which the next board offers and the player takes.
  Ok("tap MainForm/varPlay_btn");
  Ok("wait GameForm");
  Ok("step 4");
  for (int won = 0; won < 2; ++won) {
    WinLevel();
    Ok("tap GameSuccessForm/varContinue_btn");
    Ok("step 2");
  }
  Ok("wait BigRewardForm 20");
  Ok("step 1");
  gold = Gold();
  Ok("tap BigRewardForm/info/btn_receive_ads");
  ASSERT_TRUE(WaitClosed("BigRewardForm"));
  Ok("step 4");
  EXPECT_GT(Gold(), gold);
  EXPECT_EQ(backend->GetPlayer().today.bigRewards, 1);

  // A third win taken home: the coin popup, then the rating prompt that the backend now asks for.
  Ok("step 2");
  WinLevel();
  gold = Gold();
  const core::Decimal levelReward = game::GameManager::Instance().game_reward.num;
  Ok("tap GameSuccessForm/varHomeBtn");
  Ok("wait EvaluateForm 20");
  EXPECT_EQ(Gold(), gold + levelReward);
  EXPECT_FALSE(IsOpen("GameForm"));
  Ok("tap EvaluateForm/varStar_5");
  Ok("tap EvaluateForm/varOkButton");
  Ok("wait EvaluateSuccessForm");
  Ok("step 0.5");
  Ok("tap EvaluateSuccessForm/varBtn_comfrim");
  ASSERT_TRUE(WaitClosed("EvaluateSuccessForm"));
  EXPECT_TRUE(backend->GetPlayer().rated);

  // The Task tab: the finished tasks' stars fly into the bar, and two chests are opened.
  Ok("tap MainForm/varTask_btn");
  Ok("wait TaskForm");
  Ok("step 5");
  EXPECT_GE(backend->GetPlayer().today.taskStars, 15);
  for (const char* chest : {"gift_1", "gift_2"}) {
    gold = Gold();
    Ok(fmt::format("tap TaskForm/UI/top/{0}", chest));
    Ok("wait TaskRewardPopupForm");
    EXPECT_GT(Gold(), gold) << chest;
    ASSERT_TRUE(WaitClosed("TaskRewardPopupForm")) << chest;
  }
  EXPECT_EQ(backend->GetPlayer().today.openedChests.size(), 2u);

  // The Invite tab, while a friend enters the player's code: the balance push raises it.
  Ok("tap MainForm/varInvite_btn");
  Ok("wait InviteForm");
  Ok("step 1");
  backend->AddFriend();
  const core::Decimal hearts = backend->GetPlayer().inviteBalance;
  EXPECT_TRUE(tests::StepUntil(*driver, [hearts] {
    const auto& amount = data::DataUserInfoManager::Instance().User().InviteWithdrawAmount;
    return amount && amount->num == hearts;
  })) << "the balance push";
  Ok("step 3");
  Ok("tap MainForm/varHome_btn");
  ASSERT_TRUE(WaitClosed("InviteForm"));

  // The card's last two pieces coloured with stars, and its reward claimed.
  const int stars = game::GameManager::Instance().starNum;
  ASSERT_GE(stars, 2);
  Ok("tap MainForm/varStar");
  Ok("wait PhotoColoringForm");
  Ok("step 0.5");
  Ok("tap PhotoColoringForm/colour");
  Ok("step 0.5");
  Ok("tap PhotoColoringForm/colour");
  Ok("wait PhotoRewardForm");
  Ok("step 1");
  Ok("tap PhotoRewardForm/claim");
  ASSERT_TRUE(WaitClosed("PhotoRewardForm"));
  ASSERT_TRUE(WaitClosed("PhotoColoringForm"));
  EXPECT_EQ(backend->GetPlayer().card, 2);
  EXPECT_EQ(backend->GetPlayer().stars, stars - 2);

  // A mini-game turn played to its end pays its gold.
  Ok("tap MainForm/varH5");
  Ok("wait WebViewForm");
  gold = Gold();
  Ok("step 61");
  EXPECT_GT(Gold(), gold);
  Ok("tap WebViewForm/top/back");
  ASSERT_TRUE(WaitClosed("WebViewForm"));
  Ok("step 4");

  // Client and backend agree; so does a new start of the game on the same data folder.
  const Holdings client = Client();
  EXPECT_EQ(client, Backend());
  EXPECT_GE(client.props.at(kHint), 1) << "the second chest holds a hint";
  EXPECT_EQ(client.card, 2);

  // A new start of the backend reads its store, and a new start of the game on the same data folder
  // shows the same.
  const int userId = data::DataUserInfoManager::Instance().User().UserID;
  driver.reset();
  backend.reset();
  backend =
      std::make_unique<backend::LocalBackend>(backend::Options{.dataDir = backendDir.Path(), .seed = 5});
  Start(backend->Address());
  Ok("wait MainForm");
  Ok("step 4");
  EXPECT_EQ(data::DataUserInfoManager::Instance().User().UserID, userId);
  EXPECT_EQ(Client(), client);
  EXPECT_EQ(Backend(), client);
}

}  // namespace
}  // namespace app

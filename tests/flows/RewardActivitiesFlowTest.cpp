// The wheel, the big reward and the balloon as a player meets them, against the real local backend: each
// one's main road and its refusal, the wheel landing under its pointer on the prize credited for every slot,
// and gold credited exactly once also when a form closes before its prize is shown.
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "activities/balloon/BalloonActivity.h"
#include "activities/balloon/BalloonManager.h"
#include "activities/bigreward/BigRewardForm.h"
#include "activities/bigreward/BigRewardManager.h"
#include "activities/wheel/TurntableForm.h"
#include "activities/wheel/TurntableFormManager.h"
#include "activities/wheel/TurntableItem.h"
#include "app/Program.h"
#include "app/RestartSystem.h"
#include "app/UGF.h"
#include "app/events/CoinFlyAfterEventArgs.h"
#include "app/events/GlobalNotifyGoldUpdateEventArgs.h"
#include "app/utility/TimerUtility.h"
#include "backend/LocalBackend.h"
#include "core/Format.h"
#include "core/Log.h"
#include "data/DataActivityInfoManager.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/ui/UIComponent.h"
#include "tests/flows/support/FlowTest.h"
#include "tests/support/TempDir.h"
#include "tools/driver/Driver.h"
#include "ui/UIExtension.h"
#include "ui/home/MainForm.h"

namespace activities {
namespace {

constexpr const char* kGo = "TurntableForm/info/otherUI/img_point";
constexpr const char* kHome = "TurntableForm/info/Top/home";
constexpr const char* kWheelReward = "wheel/report_wheel_reward";
constexpr const char* kReceive = "BigRewardForm/info/btn_receive_ads";

class RewardActivitiesFlowTest : public tests::FlowTest, public ::testing::WithParamInterface<std::string> {
 protected:
  RewardActivitiesFlowTest() {
    backend =
        std::make_unique<backend::LocalBackend>(backend::Options{.dataDir = backendDir.Path(), .seed = 5});
    backend->PresetNewPlayers([](backend::Player& player) { player.guidesDone = {101, 201}; });
  }
  // The game goes before the backend that it talks to.
  ~RewardActivitiesFlowTest() override { driver.reset(); }

  /// A first run in the language of the flag, then a second start, which reads its texts in that language
  /// from the first, up to the main procedure.
  void Start(const std::string& flag) {
    Launch();
    ChooseLanguage(flag);
    Ok("back");
    ReachMain();
    Launch();
    ReachMain();
    Ok("ad reward");
  }
  void Launch() {
    FlowTest::Start(backend->Address(),
                    {.deviceLanguage = GetParam() == "br" ? framework::Language::PortugueseBrazil
                                                          : framework::Language::English});
  }
  void ReachMain() {
    for (int i = 0; i < 80 && Procedure() != "ProcedureMain"; ++i) Ok("step 0.25");
    ASSERT_EQ(Procedure(), "ProcedureMain");
    Ok("step 2");
  }

  void Shot(const std::string& name) { FlowTest::Shot(name + "_" + GetParam()); }
  /// The gold that the game shows, beside the gold that the backend holds.
  static core::Decimal ClientGold() { return Gold(); }
  core::Decimal BackendGold() { return backend->GetPlayer().gold; }
  framework::UIComponent& UI() { return framework::Framework::Get<framework::UIComponent>(); }
  TurntableForm* Wheel() {
    return dynamic_cast<TurntableForm*>(ui::UIExtension::GetUIForm(UI(), ui::UIFormId::TurntableForm));
  }

  /// The home screen's wheel button.
  void OpenWheel() {
    Ok("wait MainForm");
    Ok("tap MainForm/varTurntable");
    Ok("wait TurntableForm");
    Ok("step 1");
    ASSERT_TRUE(Wheel() && Wheel()->CanClick());
  }
  /// Taps go and steps until the wheel has stopped turning; answers whether it turned.
  bool SpinOnce() {
    Ok(std::string("tap ") + kGo);
    bool turned = false;
    for (int i = 0; i < 250; ++i) {
      Ok("step 0.1");
      if (Wheel() && Wheel()->IsRounding()) turned = true;
      if (turned && Wheel() && !Wheel()->IsRounding()) break;
    }
    return turned;
  }
  /// Steps until a balloon drifts in; null when none came within 40 seconds.
  BalloonActivity* WaitForBalloon() {
    BalloonActivity* balloon = nullptr;
    for (int i = 0; i < 40 && !balloon; ++i) {
      Ok("step 1");
      balloon = BalloonManager::Instance().Current();
    }
    return balloon;
  }
  /// The slot whose place on the wheel is under the pointer at the top.
  int SlotUnderPointer() {
    engine::SceneObject& parent = Wheel()->Object().At("info/otherUI/RewardItemParent");
    const float turned = parent.GetTransform().LocalRotation();
    for (int slot = 0; slot < 8; ++slot) {
      const double angle = std::fmod(67.5 - 45.0 * slot + turned - 90.0, 360.0);
      if (std::abs(angle) < 1 || std::abs(std::abs(angle) - 360) < 1) return slot;
    }
    return -1;
  }

  /// The slots whose amount the player would have to read upside down, as the wheel stands now.
  std::vector<int> UpsideDownAmounts() {
    std::vector<int> slots;
    for (int slot = 0; slot < 8; ++slot) {
      const engine::SceneObject& num =
          Wheel()->Object().At("info/otherUI/RewardItemParent/slot" + std::to_string(slot) + "/num");
      if (std::cos(num.GetTransform().WorldRotation() * std::numbers::pi / 180.0) < -0.01)
        slots.push_back(slot);
    }
    return slots;
  }

  tests::TempDir backendDir;
  std::unique_ptr<backend::LocalBackend> backend;
};

TEST_P(RewardActivitiesFlowTest, TheWheelLandsOnThePrizeItCreditsForEverySlotAndRefusesWhenSpinsRunOut) {
  Start(GetParam());
  OpenWheel();
  Shot("wheel");
  EXPECT_THAT(UpsideDownAmounts(), ::testing::IsEmpty()) << "at rest";
  const auto& info = *data::DataActivityInfoManager::Instance().m_TurntableInfo;
  for (int slot = 0; slot < 8; ++slot) {
    backend->ForceWheelSlot(slot);
    const core::Decimal before = ClientGold();
    ASSERT_TRUE(SpinOnce()) << "slot " << slot << ": " << ClientGold().ToString() << " "
                            << (backend->Requests(kWheelReward).empty()
                                    ? "no request"
                                    : backend->Requests(kWheelReward).back().reply);
    EXPECT_EQ(SlotUnderPointer(), slot);
    EXPECT_THAT(UpsideDownAmounts(), ::testing::IsEmpty()) << "landed on slot " << slot;
    const auto* item = Wheel()
                           ->Object()
                           .At("info/otherUI/RewardItemParent/slot" + std::to_string(slot))
                           .TryGet<TurntableItem>();
    ASSERT_NE(item, nullptr);
    Ok("step 0.2");
    EXPECT_EQ(ClientGold(), before + info.TurntableRewards[static_cast<std::size_t>(slot)].num);
    EXPECT_EQ(item->AmountText(),
              core::ToText(info.TurntableRewards[static_cast<std::size_t>(slot)].num, "N0"));
    if (slot == 3) Shot("wheel_landed");
    Ok("step 4");
    EXPECT_EQ(ClientGold(), BackendGold());
    EXPECT_THAT(UpsideDownAmounts(), ::testing::IsEmpty()) << "back at rest after slot " << slot;
  }
  EXPECT_EQ(info.WheelFrequency, 2);

  // A full chest pays without a spin.
  const core::Decimal beforeChest = ClientGold();
  Ok("tap TurntableForm/info/otherUI/btn_big_reward");
  Ok("step 2");
  EXPECT_GT(ClientGold(), beforeChest);
  Ok("step 3");
  EXPECT_EQ(ClientGold(), BackendGold());

  // Withdraw opens the cash-out screen over the wheel; leaving it comes back to the wheel.
  Ok("step 4");
  Ok("tap TurntableForm/info/Top/withdraw");
  Ok("wait WithdrawForm");
  Ok("step 1");
  Ok("tap WithdrawForm/Back");
  Ok("step 0.5");
  EXPECT_EQ(Ok("state")["forms"][0].AsString(), "TurntableForm");

  // The spins of the day used up: the wheel says so and asks the backend for nothing.
  backend->EditPlayer([](backend::Player& player) { player.today.spins = 10; });
  const std::size_t sent = backend->Requests(kWheelReward).size();
  Ok(std::string("tap ") + kGo);
  Ok("step 1");
  EXPECT_EQ(backend->Requests(kWheelReward).size(), sent);
  Shot("wheel_exhausted");
  EXPECT_THAT(Texts(), ::testing::HasSubstr(GetParam() == "us" ? "No tries left" : "Acabaram"));
}

TEST_P(RewardActivitiesFlowTest, AWheelClosedWhileItTurnsOrBeforeTheAnswerStillCreditsThePrizeOnce) {
  Start(GetParam());
  OpenWheel();
  // The answer to a spin is lost on its way: the request goes again, and the same prize turns and is paid.
  const auto& info = *data::DataActivityInfoManager::Instance().m_TurntableInfo;
  backend->ForceWheelSlot(2);
  backend->LoseReply(kWheelReward, 1);
  const core::Decimal beforeLost = ClientGold();
  ASSERT_TRUE(SpinOnce());
  EXPECT_EQ(backend->Requests(kWheelReward).size(), 2u);
  EXPECT_EQ(SlotUnderPointer(), 2);
  Ok("step 4");
  EXPECT_EQ(ClientGold(), beforeLost + info.TurntableRewards[2].num);
  EXPECT_EQ(ClientGold(), BackendGold());
  EXPECT_EQ(backend->GetPlayer().today.spins, 1);

  // The wheel closed while its ad plays: the ad was watched, so the spin is asked for and paid.
  const std::size_t asked = backend->Requests(kWheelReward).size();
  const core::Decimal beforeAd = ClientGold();
  Ok(std::string("tap ") + kGo);
  for (int i = 0; i < 40 && Wheel()->IsInquire(); ++i) Ok("step 0.05");  // the configuration, then the ad
  Ok("step 0.3");
  ASSERT_EQ(backend->Requests(kWheelReward).size(), asked) << "the ad has not ended yet";
  ui::UIExtension::CloseUIForm(UI(), *Wheel());
  Ok("step 8");
  EXPECT_EQ(backend->Requests(kWheelReward).size(), asked + 1);
  EXPECT_GT(ClientGold(), beforeAd);
  EXPECT_EQ(ClientGold(), BackendGold());
  OpenWheel();

  backend->ForceWheelSlot(5);
  Ok(std::string("tap ") + kGo);
  for (int i = 0; i < 250 && !(Wheel() && Wheel()->IsRounding()); ++i) Ok("step 0.1");
  ASSERT_TRUE(Wheel() && Wheel()->IsRounding());
  Ok(std::string("tap ") + kHome);
  Ok("step 5");
  EXPECT_EQ(Wheel(), nullptr);
  EXPECT_EQ(ClientGold(), BackendGold());
  EXPECT_GT(ClientGold(), core::Decimal(0));

  // A prize that is answered only after the wheel was closed is credited all the same, once.
  OpenWheel();
  backend->Hold(kWheelReward, 1);
  Ok(std::string("tap ") + kGo);
  for (int i = 0; i < 250 && backend->Requests(kWheelReward).size() < 5; ++i) Ok("step 0.1");
  ASSERT_EQ(backend->Requests(kWheelReward).size(), 5u);
  Ok("step 2");  // the ad's card goes
  Ok("back");
  Ok("step 0.5");
  EXPECT_EQ(Wheel(), nullptr);
  const core::Decimal before = ClientGold();
  backend->ReleaseHeld();
  Ok("step 5");
  EXPECT_GT(ClientGold(), before);
  EXPECT_EQ(ClientGold(), BackendGold());
}

TEST_P(RewardActivitiesFlowTest,
       TheBigRewardClaimsTheCellItStoppedOnRefusesBeforeTheWinsAndCreditsALateAnswer) {
  Start(GetParam());
  Ok("wait MainForm");
  Ok("tap MainForm/varReward");
  Ok("step 1");
  EXPECT_EQ(ui::UIExtension::GetUIForm(UI(), ui::UIFormId::BigRewardForm), nullptr);
  EXPECT_THAT(Texts(), ::testing::HasSubstr(GetParam() == "us" ? "Win more levels" : "Vença mais fases"));
  Ok("step 4");

  // Two levels won: the figures that a level's end asks for open it.
  backend->EditPlayer([](backend::Player& player) { player.today.wins = 2; });
  BigRewardManager::Instance().BigPackInfoRequest({});
  Ok("step 1");
  Ok("tap MainForm/varReward");
  Ok("wait BigRewardForm");
  Ok("step 0.9");
  Shot("big_reward");
  // Stopped even in the narrow gap between two cells, the pointer claims the cell that it shows selected.
  const auto* form =
      dynamic_cast<BigRewardForm*>(ui::UIExtension::GetUIForm(UI(), ui::UIFormId::BigRewardForm));
  ASSERT_NE(form, nullptr);
  // The tap is taken in the frame after the next one, before that frame moves the pointer again.
  const auto inGapAfterOneFrame = [form] {
    const LoopMovingParams& sweep = form->Sweep();
    const float t = sweep.t + sweep.speedX / 60.0f;
    if (t >= 1) return false;
    const float x = sweep.startX + (sweep.endX - sweep.startX) * BigRewardForm::SmoothStep(t);
    return BigRewardForm::CellAt(sweep.levelMoveArr, x) == 0;
  };
  for (int frame = 0; frame < 1200 && !inGapAfterOneFrame(); ++frame) Ok("step 0.0167");
  ASSERT_TRUE(inGapAfterOneFrame());
  const int shown = form->SelectedCell();
  ASSERT_GE(shown, 0);
  const core::Decimal before = ClientGold();
  Ok(std::string("tap ") + kReceive);
  EXPECT_EQ(BigRewardForm::CellAt(form->Sweep().levelMoveArr, form->Sweep().curPointPosX), 0)
      << "the pointer stopped between cells";
  Ok("step 8");
  EXPECT_EQ(ui::UIExtension::GetUIForm(UI(), ui::UIFormId::BigRewardForm), nullptr);
  const auto claims = backend->Requests("game/roulette_report");
  ASSERT_EQ(claims.size(), 1u);
  const int multiple = claims[0].Params()["multiple"].AsInt();
  EXPECT_EQ(multiple, shown + 1);
  EXPECT_EQ(ClientGold(), before + core::Decimal(100 * multiple));
  EXPECT_EQ(ClientGold(), BackendGold());

  // A claim answered after the back key closed the form is credited all the same, once.
  backend->EditPlayer([](backend::Player& player) { player.today.wins = 2; });
  BigRewardManager::Instance().BigPackInfoRequest({});
  Ok("step 1");
  Ok("tap MainForm/varReward");
  Ok("wait BigRewardForm");
  backend->Hold("game/roulette_report", 1);
  Ok(std::string("tap ") + kReceive);
  for (int i = 0; i < 250 && backend->Requests("game/roulette_report").size() < 2; ++i) Ok("step 0.1");
  ASSERT_EQ(backend->Requests("game/roulette_report").size(), 2u);
  Ok("step 2");  // the ad's card goes
  Ok("back");
  Ok("step 0.5");
  EXPECT_EQ(ui::UIExtension::GetUIForm(UI(), ui::UIFormId::BigRewardForm), nullptr);
  const core::Decimal beforeLate = ClientGold();
  backend->ReleaseHeld();
  Ok("step 5");
  EXPECT_GT(ClientGold(), beforeLate);
  EXPECT_EQ(ClientGold(), BackendGold());
}

TEST_P(RewardActivitiesFlowTest, ASoftRestartWhileABalloonFliesClosesTheHomeScreenWithoutAnError) {
  Start(GetParam());
  Ok("wait MainForm");
  ASSERT_NE(WaitForBalloon(), nullptr);
  std::vector<std::string> errors;
  core::Log::SetListener([&errors](core::LogLevel level, std::string_view line) {
    if (level >= core::LogLevel::Error) errors.emplace_back(line);
  });
  app::RestartSystem::Instance().Restart();
  core::Log::SetListener({});
  EXPECT_THAT(errors, ::testing::IsEmpty());
  Ok("wait MainForm 60");
}

TEST_P(RewardActivitiesFlowTest, TheBalloonDriftsInPaysWhatItShowsAndNothingOnceRefused) {
  Start(GetParam());
  Ok("wait MainForm");
  BalloonManager& manager = BalloonManager::Instance();
  BalloonActivity* balloon = WaitForBalloon();
  ASSERT_NE(balloon, nullptr);
  const float startY = balloon->ScreenPoint().y;
  Ok("step 14");
  EXPECT_LT(balloon->ScreenPoint().y, startY) << "it drifts down";
  {
    // It flies over the home screen's buttons and under the veil of its guide.
    engine::SceneObject& home = ui::UIExtension::GetUIForm(app::UGF::UI(), ui::UIFormId::MainForm)->Object();
    engine::SceneObject& veil = home.At("GuideMask");
    veil.SetActive(true);
    const auto placed = engine::GraphicsInDrawOrder(engine::Engine::Current().GetWorld());
    const auto indexOf = [&placed](const engine::SceneObject& object) {
      for (std::size_t i = 0; i < placed.size(); ++i)
        if (&placed[i].graphic->Object() == &object) return i;
      return placed.size();
    };
    const std::size_t art = indexOf(balloon->Object().At("art"));
    EXPECT_GT(art, indexOf(home.At("play/start")));
    EXPECT_LT(art, indexOf(veil));
    veil.SetActive(false);
  }
  Shot("balloon");
  const core::Decimal shown = data::DataActivityInfoManager::Instance().m_BalloonInfo->BalloonReward.num;
  const core::Decimal before = ClientGold();
  std::string tap = tests::TapOnButton(Ok("buttons"), "Balloon/art");
  ASSERT_FALSE(tap.empty());
  Ok(tap);
  Ok("step 8");
  EXPECT_EQ(ClientGold(), before + shown);
  EXPECT_EQ(ClientGold(), BackendGold());
  EXPECT_EQ(manager.Current(), nullptr);

  // The day's balloons used up on the backend meanwhile: the next one is refused and pays nothing.
  backend->EditPlayer([](backend::Player& player) { player.today.balloons = 10; });
  balloon = WaitForBalloon();
  ASSERT_NE(balloon, nullptr);
  Ok("step 14");
  const core::Decimal refusedBefore = ClientGold();
  tap = tests::TapOnButton(Ok("buttons"), "Balloon/art");
  ASSERT_FALSE(tap.empty());
  Ok(tap);
  Ok("step 8");
  EXPECT_EQ(ClientGold(), refusedBefore);
  EXPECT_EQ(ClientGold(), BackendGold());
  EXPECT_EQ(manager.Current(), nullptr);
}

TEST_P(RewardActivitiesFlowTest, ADayThatEndsBringsTheWheelsSpinsAndTheBigRewardsChancesBack) {
  backend->SetSecondsLeftToday(90);
  Start(GetParam());
  Ok("wait MainForm");
  ui::UGuiForm* home = ui::UIExtension::GetUIForm(UI(), ui::UIFormId::MainForm);
  ASSERT_NE(home, nullptr);
  engine::SceneObject& badge = home->Object().At("left/wheel/badge");
  engine::SceneObject& reward = home->Object().At("left/reward");

  // The day's spins and big rewards used up: the wheel refuses, the badge goes, the big reward says so.
  backend->EditPlayer([](backend::Player& player) {
    player.today.spins = 10;
    player.today.bigRewards = 3;
    player.today.wins = 1;
  });
  OpenWheel();
  const std::size_t sent = backend->Requests(kWheelReward).size();
  Ok(std::string("tap ") + kGo);
  Ok("step 1");
  EXPECT_EQ(backend->Requests(kWheelReward).size(), sent);
  const std::string exhausted = GetParam() == "us" ? "No tries left" : "Acabaram";
  EXPECT_THAT(Texts(), ::testing::HasSubstr(exhausted));
  Ok(std::string("tap ") + kHome);
  Ok("step 4");
  EXPECT_FALSE(badge.IsActiveSelf());
  // The figures that the end of a level asks for: no chances left, so the big reward leaves the screen.
  auto* main = dynamic_cast<ui::MainForm*>(home);
  BigRewardManager::Instance().BigPackInfoRequest([main] { main->RefreshBigRewardBar(); });
  Ok("step 1");
  EXPECT_FALSE(reward.IsActiveSelf());

  // Midnight passes on both sides; the game rolls its day over by its own count.
  backend->AdvanceTime(100);
  for (int i = 0; i < 120 && !badge.IsActiveSelf(); ++i) Ok("step 1");
  ASSERT_TRUE(badge.IsActiveSelf());
  EXPECT_THAT(Texts(), ::testing::HasSubstr(GetParam() == "us" ? "A new day" : "Um novo dia"));
  Shot("home_new_day");
  EXPECT_EQ(badge.At("num").Get<engine::Text>().GetText(), "10");
  ASSERT_TRUE(reward.IsActiveSelf());
  EXPECT_EQ(reward.At("bar/label").Get<engine::Text>().GetText(), "0/2");
  Ok("step 4");

  // The new day's first spin, by taps.
  OpenWheel();
  const core::Decimal before = ClientGold();
  ASSERT_TRUE(SpinOnce());
  Ok("step 4");
  EXPECT_GT(ClientGold(), before);
  EXPECT_EQ(ClientGold(), BackendGold());
  EXPECT_EQ(backend->GetPlayer().today.spins, 1);
}

TEST_P(RewardActivitiesFlowTest, TheWheelRedrawsItsChestBarCountsALabelUpAndKeepsOneUnstartedTimerWhileOpen) {
  Start(GetParam());
  OpenWheel();
  engine::World& world = engine::Engine::Current().GetWorld();
  ASSERT_NE(Wheel()->LastTimer(), nullptr);
  EXPECT_FALSE(Wheel()->LastTimer()->IsRunning());
  EXPECT_EQ(&Wheel()->LastTimer()->Object(), world.FindByName(TurntableForm::kLastTimerName));

  // The chest bar alone follows the figures held now; asking again brings the backend's back.
  auto& info = *data::DataActivityInfoManager::Instance().m_TurntableInfo;
  const std::string fromBackend =
      fmt::format("{0}/{1}", info.BigRewadCurrentProgress, info.BigRewardFrequencyCount);
  const engine::Text& count =
      Wheel()->Object().At("info/otherUI/btn_big_reward/text_silder_progress_num").Get<engine::Text>();
  EXPECT_EQ(count.GetText(), fromBackend);
  info.BigRewadCurrentProgress = info.BigRewardFrequencyCount - 1;
  Wheel()->RefreshForm();
  EXPECT_EQ(count.GetText(),
            fmt::format("{0}/{1}", info.BigRewardFrequencyCount - 1, info.BigRewardFrequencyCount));
  const std::size_t asked = backend->Requests("wheel/get_wheel_config").size();
  Wheel()->OnLastTimerCompleted();
  Ok("step 1");
  EXPECT_EQ(backend->Requests("wheel/get_wheel_config").size(), asked + 1);
  EXPECT_EQ(count.GetText(), fromBackend);

  // The first answer of a new day empties the open wheel's chest bar, whatever it counted.
  backend->EditPlayer([](backend::Player& player) {
    player.today.wheelProgress = 2;
    player.today.unannounced = true;
  });
  Wheel()->OnLastTimerCompleted();
  Ok("step 1");
  EXPECT_EQ(info.BigRewadCurrentProgress, 2);
  EXPECT_EQ(count.GetText(), fmt::format("0/{0}", info.BigRewardFrequencyCount));
  EXPECT_THAT(Texts(), ::testing::HasSubstr(GetParam() == "us" ? "A new day" : "Um novo dia"));
  EXPECT_FALSE(Wheel()->IsInquire());

  // The counter steps once a frame and shows the end exactly before it runs its action.
  engine::Text& gold = Wheel()->Object().At("info/Top/gold/gold_num").Get<engine::Text>();
  int done = 0;
  Wheel()->WhileOpen().Run(
      TurntableForm::CountUp(gold, core::Decimal(0), core::Decimal(1000), [&done] { ++done; }));
  Ok("step 0.0167");
  EXPECT_EQ(done, 0);
  EXPECT_NE(gold.GetText(), core::ToText(core::Decimal(1000), "N0"));
  Ok("step 1");
  EXPECT_EQ(done, 1);
  EXPECT_EQ(gold.GetText(), core::ToText(core::Decimal(1000), "N0"));

  // The wheel is worth a dot while spins are left or the chest can be claimed.
  const int spins = info.WheelFrequency;
  const int chest = info.IsTenBigReward;
  for (const auto& [left, claimable, red] :
       {std::tuple(3, 0, true), std::tuple(0, 1, true), std::tuple(0, 0, false), std::tuple(0, 2, false)}) {
    info.WheelFrequency = left;
    info.IsTenBigReward = claimable;
    EXPECT_EQ(TurntableFormManager::Instance().CheckIsRed(), red) << left << " " << claimable;
  }
  info.WheelFrequency = spins;
  info.IsTenBigReward = chest;

  // Closed, the wheel takes its timer away; opened again, it makes one afresh.
  Ok(std::string("tap ") + kHome);
  Ok("step 1");
  EXPECT_EQ(world.FindByName(TurntableForm::kLastTimerName), nullptr);
  OpenWheel();
  ASSERT_NE(Wheel()->LastTimer(), nullptr);
  EXPECT_EQ(&Wheel()->LastTimer()->Object(), world.FindByName(TurntableForm::kLastTimerName));
}

TEST_P(RewardActivitiesFlowTest, LandedCoinsForTheBalloonOrTheBigRewardBringTheGoldLabelsUpToDate) {
  Start(GetParam());
  Ok("wait MainForm");
  std::vector<framework::UserData> goldSenders;
  const engine::Subscription heard = framework::Events().Subscribe<app::GlobalNotifyGoldUpdateEventArgs>(
      [&goldSenders](const app::GlobalNotifyGoldUpdateEventArgs& event) {
        goldSenders.push_back(event.userData);
      });

  BalloonManager& manager = BalloonManager::Instance();
  BalloonActivity* balloon = WaitForBalloon();
  ASSERT_NE(balloon, nullptr);
  goldSenders.clear();
  framework::Events().Fire(this, app::CoinFlyAfterEventArgs::Create(&manager));
  Ok("step 0.1");
  EXPECT_TRUE(goldSenders.empty()) << "coins for someone else";
  framework::Events().Fire(this, app::CoinFlyAfterEventArgs::Create(balloon));
  Ok("step 0.1");
  ASSERT_EQ(goldSenders.size(), 1u);
  EXPECT_TRUE(goldSenders[0] == balloon);

  // Coins would fly to the top bar, found once.
  engine::SceneObject& top = engine::Engine::Current().GetWorld().Create("top");
  top.GetTransform().SetWorldPosition({120, 1700});
  EXPECT_EQ(manager.FlyTargetPosition(), engine::Vec2(120, 1700));
  top.GetTransform().SetWorldPosition({0, 0});
  EXPECT_EQ(manager.FlyTargetPosition(), engine::Vec2(120, 1700));
  top.Destroy();

  backend->EditPlayer([](backend::Player& player) { player.today.wins = 2; });
  BigRewardManager::Instance().BigPackInfoRequest({});
  Ok("step 1");
  Ok("tap MainForm/varReward");
  Ok("wait BigRewardForm");
  auto* form = dynamic_cast<BigRewardForm*>(ui::UIExtension::GetUIForm(UI(), ui::UIFormId::BigRewardForm));
  ASSERT_NE(form, nullptr);
  const engine::Text& label = form->Object().At("info/btn_receive_ads/text_btn_name").Get<engine::Text>();
  const std::string plain = label.GetText();
  form->SetReceiveLabelWeighted();
  EXPECT_EQ(label.GetText(), "<font-weight='500'>" + plain + "</font-weight>");
  EXPECT_EQ(label.PlainText(), plain);
  goldSenders.clear();
  form->OnCoinFlyAfter(*app::CoinFlyAfterEventArgs::Create());
  Ok("step 0.1");
  ASSERT_EQ(goldSenders.size(), 1u);
  EXPECT_TRUE(goldSenders[0] == form);
}

// The answer to a claim is lost after the backend paid it: the pipeline sends the claim again, the backend
// knows it by its nonce and answers it alike, and the gold is credited once on both sides.
TEST_P(RewardActivitiesFlowTest, AClaimWhoseAnswerIsLostIsSentAgainAndPaidOnceOnBothSides) {
  Start(GetParam());
  Ok("wait MainForm");
  struct Claim {
    std::string path;
    std::function<void()> make;
    std::function<int(const backend::Player&)> paid;
  };
  const Claim claims[] = {
      {"balloon/get_balloons_rewards",
       [this] {
         ASSERT_NE(WaitForBalloon(), nullptr);
         Ok("step 14");  // down from above the top edge
         const std::string tap = tests::TapOnButton(Ok("buttons"), "Balloon/art");
         ASSERT_FALSE(tap.empty());
         Ok(tap);
       },
       [](const backend::Player& player) { return player.today.balloons; }},
      {"game/roulette_report",
       [this] {
         backend->EditPlayer([](backend::Player& player) { player.today.wins = 2; });
         BigRewardManager::Instance().BigPackInfoRequest({});
         Ok("step 1");
         Ok("tap MainForm/varReward");
         Ok("wait BigRewardForm");
         Ok("step 0.5");
         Ok(std::string("tap ") + kReceive);
       },
       [](const backend::Player& player) { return player.today.bigRewards; }},
  };
  for (const Claim& claim : claims) {
    const int paidBefore = claim.paid(backend->GetPlayer());
    const std::size_t sentBefore = backend->Requests(claim.path).size();
    const core::Decimal before = ClientGold();
    backend->LoseReply(claim.path, 1);
    claim.make();
    Ok("step 8");
    EXPECT_EQ(backend->Requests(claim.path).size(), sentBefore + 2)
        << claim.path << ": the claim and its resend";
    EXPECT_EQ(claim.paid(backend->GetPlayer()), paidBefore + 1) << claim.path;
    EXPECT_GT(ClientGold(), before) << claim.path;
    EXPECT_EQ(ClientGold(), BackendGold()) << claim.path;
  }
  EXPECT_EQ(ui::UIExtension::GetUIForm(UI(), ui::UIFormId::BigRewardForm), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Languages, RewardActivitiesFlowTest, ::testing::Values("us", "br"));

}  // namespace
}  // namespace activities

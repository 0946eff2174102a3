// The wheel, the big reward and the balloon as a player meets them, against the real local backend: each
// one's main road and its refusal, the wheel landing under its pointer on the prize credited for every slot,
// and gold credited exactly once also when a form closes before its prize is shown.
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>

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
#include "app/SingletonManager.h"
#include "app/UGF.h"
#include "backend/LocalBackend.h"
#include "core/Format.h"
#include "core/Json.h"
#include "data/DataActivityInfoManager.h"
#include "data/DataUserInfoManager.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "framework/Framework.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/ui/UIComponent.h"
#include "tests/support/TempDir.h"
#include "tools/driver/Driver.h"
#include "ui/UIExtension.h"

namespace activities {
namespace {

using core::Json;

constexpr const char* kGo = "TurntableForm/info/otherUI/img_point";
constexpr const char* kHome = "TurntableForm/info/Top/home";
constexpr const char* kWheelReward = "wheel/report_wheel_reward";
constexpr const char* kReceive = "BigRewardForm/info/btn_receive_ads";

class RewardActivitiesFlowTest : public ::testing::TestWithParam<std::string> {
 protected:
  RewardActivitiesFlowTest() {
    backend =
        std::make_unique<backend::LocalBackend>(backend::Options{.dataDir = backendDir.Path(), .seed = 5});
    backend->PresetNewPlayers([](backend::Player& player) { player.guidesDone = {101, 201}; });
  }
  ~RewardActivitiesFlowTest() override {
    driver.reset();
    framework::Framework::Options().resourceMode.reset();
    framework::Framework::Options().deviceLanguage.reset();
  }

  /// A first run in the language of the flag, then a second start, which reads its texts in that language
  /// from the first, up to the main procedure.
  void Start(const std::string& flag) {
    Launch();
    Ok("wait SelectLanguageForm");
    Ok("tap SelectLanguageForm/MainUI/Languagepoint/" + flag);
    Ok("tap SelectLanguageForm/MainUI/ok");
    Ok("wait PrivacyPolicyForm");
    Ok("back");
    ReachMain();
    Launch();
    ReachMain();
    Ok("ad reward");
  }
  void Launch() {
    driver.reset();
    app::SingletonManager::Instance().DestroyAll();
    framework::Framework::Options().resourceMode = framework::ResourceMode::Package;
    framework::Framework::Options().deviceLanguage =
        GetParam() == "br" ? framework::Language::PortugueseBrazil : framework::Language::English;
    app::ProgramOptions options;
    options.dataDir = dataDir.Path();
    options.size = {1080, 1920};
    options.backendUrl = backend->Address();
    driver = std::make_unique<driver::Driver>(std::move(options), 7);
  }
  void ReachMain() {
    for (int i = 0; i < 80 && Ok("state")["procedure"].AsString() != "ProcedureMain"; ++i) Ok("step 0.25");
    ASSERT_EQ(Ok("state")["procedure"].AsString(), "ProcedureMain");
    Ok("step 2");
  }

  Json Ok(const std::string& line) {
    const auto answer = driver->Run(line);
    EXPECT_TRUE(answer && (*answer)["ok"].AsBool()) << line << " answered " << (answer ? answer->Dump() : "");
    return answer ? *answer : Json();
  }
  void Shot(const std::string& name) {
    const char* folder = std::getenv("GOLDLINK_SHOTS");
    if (folder && *folder) Ok(fmt::format("shot {0}/{1}_{2}.png", folder, name, GetParam()));
  }
  std::string Texts() { return Ok("texts").Dump(); }
  core::Decimal ClientGold() { return data::DataUserInfoManager::Instance().User().GoldRewards.num; }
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

  tests::TempDir dataDir;
  tests::TempDir backendDir;
  std::unique_ptr<backend::LocalBackend> backend;
  std::unique_ptr<driver::Driver> driver;
};

TEST_P(RewardActivitiesFlowTest, TheWheelLandsOnThePrizeItCreditsForEverySlotAndRefusesWhenSpinsRunOut) {
  Start(GetParam());
  OpenWheel();
  Shot("wheel");
  const auto& info = *data::DataActivityInfoManager::Instance().m_TurntableInfo;
  for (int slot = 0; slot < 8; ++slot) {
    backend->ForceWheelSlot(slot);
    const core::Decimal before = ClientGold();
    ASSERT_TRUE(SpinOnce()) << "slot " << slot << ": " << ClientGold().ToString() << " "
                            << (backend->Requests(kWheelReward).empty()
                                    ? "no request"
                                    : backend->Requests(kWheelReward).back().reply);
    EXPECT_EQ(SlotUnderPointer(), slot);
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
  }
  EXPECT_EQ(info.WheelFrequency, 2);

  // A full chest pays without a spin.
  const core::Decimal beforeChest = ClientGold();
  Ok("tap TurntableForm/info/otherUI/btn_big_reward");
  Ok("step 2");
  EXPECT_GT(ClientGold(), beforeChest);
  Ok("step 3");
  EXPECT_EQ(ClientGold(), BackendGold());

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
  for (int i = 0; i < 250 && backend->Requests(kWheelReward).size() < 2; ++i) Ok("step 0.1");
  ASSERT_EQ(backend->Requests(kWheelReward).size(), 2u);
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
  const core::Decimal before = ClientGold();
  Ok(std::string("tap ") + kReceive);
  Ok("step 8");
  EXPECT_EQ(ui::UIExtension::GetUIForm(UI(), ui::UIFormId::BigRewardForm), nullptr);
  const auto claims = backend->Requests("game/roulette_report");
  ASSERT_EQ(claims.size(), 1u);
  const int multiple = claims[0].Params()["multiple"].AsInt();
  EXPECT_GE(multiple, 1);
  EXPECT_LE(multiple, 5);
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

TEST_P(RewardActivitiesFlowTest, TheBalloonDriftsInPaysWhatItShowsAndNothingOnceRefused) {
  Start(GetParam());
  Ok("wait MainForm");
  BalloonManager& manager = BalloonManager::Instance();
  BalloonActivity* balloon = nullptr;
  for (int i = 0; i < 40 && !balloon; ++i) {
    Ok("step 1");
    balloon = manager.Current();
  }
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
  Json buttons = Ok("buttons")["buttons"];
  std::string tap;
  for (const Json& button : buttons.Items()) {
    if (button["path"].AsString().find("Balloon/art") == std::string::npos) continue;
    const Json& rect = button["rect"];
    tap = fmt::format("tap {0} {1}", rect[0].AsDouble() + rect[2].AsDouble() / 2,
                      rect[1].AsDouble() + rect[3].AsDouble() / 2);
  }
  ASSERT_FALSE(tap.empty()) << buttons.Dump();
  Ok(tap);
  Ok("step 8");
  EXPECT_EQ(ClientGold(), before + shown);
  EXPECT_EQ(ClientGold(), BackendGold());
  EXPECT_EQ(manager.Current(), nullptr);

  // The day's balloons used up on the backend meanwhile: the next one is refused and pays nothing.
  backend->EditPlayer([](backend::Player& player) { player.today.balloons = 10; });
  balloon = nullptr;
  for (int i = 0; i < 40 && !balloon; ++i) {
    Ok("step 1");
    balloon = manager.Current();
  }
  ASSERT_NE(balloon, nullptr);
  Ok("step 14");
  const core::Decimal refusedBefore = ClientGold();
  buttons = Ok("buttons")["buttons"];
  tap.clear();
  for (const Json& button : buttons.Items()) {
    if (button["path"].AsString().find("Balloon/art") == std::string::npos) continue;
    const Json& rect = button["rect"];
    tap = fmt::format("tap {0} {1}", rect[0].AsDouble() + rect[2].AsDouble() / 2,
                      rect[1].AsDouble() + rect[3].AsDouble() / 2);
  }
  ASSERT_FALSE(tap.empty());
  Ok(tap);
  Ok("step 8");
  EXPECT_EQ(ClientGold(), refusedBefore);
  EXPECT_EQ(ClientGold(), BackendGold());
  EXPECT_EQ(manager.Current(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Languages, RewardActivitiesFlowTest, ::testing::Values("us", "br"));

}  // namespace
}  // namespace activities

// Every form of the form table opened where the game opens it, in both languages and at both ends of the
// phone shapes: no text without its string in the dictionary, no asset that the baked assets lack, no field
// or child path that the form's code reads and its layout lacks, and no text that runs out of its box or off
// the screen. A key in one language only stops the bake already. With GOLDLINK_SHOTS set, each form leaves a
// screenshot.
#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "activities/rewards/RewardParams.h"
#include "app/UGF.h"
#include "app/boot/DialogParams.h"
#include "app/utility/Tools.h"
#include "backend/LocalBackend.h"
#include "core/File.h"
#include "core/Json.h"
#include "core/Log.h"
#include "data/DRUIForm.h"
#include "data/RewardItem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/data_table/DataTableComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/reference/ReferencePool.h"
#include "framework/ui/UIComponent.h"
#include "game/guide/GuideConfigInfo.h"
#include "net/ParamArray.h"
#include "tests/flows/support/FlowTest.h"
#include "tests/support/TempDir.h"
#include "tools/driver/Driver.h"
#include "ui/UGuiForm.h"
#include "ui/UIExtension.h"
#include "ui/home/CoinRewardParam.h"

namespace app {
namespace {

using core::Json;
using ::testing::IsEmpty;

struct Shape {
  int width;
  int height;
};

class EveryFormTest : public tests::FlowTest,
                      public ::testing::WithParamInterface<std::tuple<const char*, Shape>> {
 protected:
  EveryFormTest() {
    backend = std::make_unique<backend::LocalBackend>(backend::Options{.dataDir = backendDir.Path()});
    backend->PresetNewPlayers([](backend::Player& player) {
      player.guidesDone = {backend::kFirstLevelGuide, backend::kWithdrawGuide};
      player.level = 6;
      player.stars = 3;
      player.gold = core::Decimal(12450);
      player.rated = true;  // the rating prompt opens only when this test opens it
    });
    core::Log::SetListener([this](core::LogLevel level, std::string_view line) {
      if (level < core::LogLevel::Warning) return;
      const std::lock_guard lock(loggedMutex);
      logged.emplace_back(line);
    });
  }
  // The listener to the log goes first, then the game, before the backend that it talks to.
  ~EveryFormTest() override {
    core::Log::SetListener({});
    driver.reset();
  }

  void StartHome(const std::string& language, Shape shape) {
    core::WriteFileAtomically(dataDir / "settings.json",
                              fmt::format(R"({{"Setting.Language":"{0}"}})", language));
    Start(backend->Address(), {.size = {shape.width, shape.height}});
    Ok("wait PrivacyPolicyForm");
    Ok("tap PrivacyPolicyForm/content_bg/btn_next");
    Ok("wait MainForm");
    Ok("step 1");
  }

  /// Closes whatever the last form left open over the home screen and the level.
  void CloseAllButTheScreens() {
    framework::UIComponent& forms = UGF::UI();
    const ui::UGuiForm* home = ui::UIExtension::GetUIForm(forms, ui::UIFormId::MainForm);
    const ui::UGuiForm* level = ui::UIExtension::GetUIForm(forms, ui::UIFormId::GameForm);
    for (framework::FormLogic* form : forms.LoadedForms())
      if (form != home && form != level) forms.CloseForm(*form);
  }

  std::vector<std::string> TakeLogged() {
    const std::lock_guard lock(loggedMutex);
    return std::exchange(logged, {});
  }

  /// What is wrong with the open form, each finding a line.
  std::vector<std::string> Inspect(ui::UGuiForm& form, const std::string& name) {
    std::vector<std::string> findings;
    for (const engine::Text* text : form.Object().AllInChildren<engine::Text>()) {
      const std::string path = text->Object().Path();
      if (text->GetText().find("<NoKey>") != std::string::npos)
        findings.push_back(fmt::format("{0}: {1} has no string: {2}", name, path, text->GetText()));
      if (text->Object().IsActiveInHierarchy() && text->Overflows())
        findings.push_back(fmt::format("{0}: {1} overflows: {2}", name, path, text->PlainText()));
    }
    for (const std::string& line : TakeLogged())
      findings.push_back(fmt::format("{0}: logged {1}", name, line));
    return findings;
  }

  tests::TempDir backendDir;
  std::unique_ptr<backend::LocalBackend> backend;
  std::mutex loggedMutex;
  std::vector<std::string> logged;
};

/// What a form is opened with when the game opens it with something: a small case of each.
framework::UserData FixtureFor(ui::UIFormId id) {
  using data::RewardItem;
  switch (id) {
    case ui::UIFormId::CoinRewardPopupForm:
      return ui::CoinRewardParam::Create(ui::CoinRewardParam::kActivityType, core::Decimal(120));
    case ui::UIFormId::ItemRewardPopupForm: {
      auto params = framework::ReferencePool::Acquire<activities::RewardParams>();
      params->RewardItems = {RewardItem(RewardItem::kHintPropId, core::Decimal(2), RewardItem::kPropType),
                             RewardItem(RewardItem::kShufflePropId, core::Decimal(1), RewardItem::kPropType)};
      return params;
    }
    case ui::UIFormId::TaskRewardPopupForm:
      return std::vector<RewardItem>{
          RewardItem(RewardItem::kGoldId, core::Decimal(50), RewardItem::kGoldType),
          RewardItem(RewardItem::kHintPropId, core::Decimal(1), RewardItem::kPropType)};
    case ui::UIFormId::GuideForm:
      return *game::GuideConfigInfo::Instance().GetGuideConfig(game::GuideConfigInfo::kFirstLevelStep);
    case ui::UIFormId::GameSuccessForm: return 3;
    case ui::UIFormId::WithdrawConfirmForm:
      // A PIX order paid to a CPF: the method, the account's type and the account.
      return net::ParamArray::Acquire(
          {std::string("33^_60^_12345678909"), std::string("33^_60^_12345678909")});
    case ui::UIFormId::DialogForm: {
      const auto& words = framework::Framework::Get<framework::LocalizationComponent>();
      app::boot::DialogParams params;
      params.Mode = 2;
      params.Title = words.GetString("ForceUpdate.Title");
      params.Message = words.GetString("Main.Coming");
      params.ConfirmText = words.GetString("ForceUpdate.UpdateButton");
      params.CancelText = words.GetString("ForceUpdate.QuitButton");
      return params;
    }
    default: return {};
  }
}

/// The forms that belong over a level's board; the others open over the home screen.
bool OverTheBoard(int id) {
  return id == static_cast<int>(ui::UIFormId::GuideForm) || id >= static_cast<int>(ui::UIFormId::GameForm);
}

TEST_P(EveryFormTest, OpensWithEveryTextKeyAndAssetAndFitsItsBoxes) {
  const auto [language, shape] = GetParam();
  StartHome(language, shape);
  std::vector<std::string> findings;
  TakeLogged();  // the sample ads' start-up notes

  const auto& table = *framework::Framework::Get<framework::DataTableComponent>().GetTable<data::DRUIForm>();
  std::vector<const data::DRUIForm*> rows = table.GetRows();
  ASSERT_GT(rows.size(), 30u) << "the form table did not load";
  std::stable_partition(rows.begin(), rows.end(),
                        [](const data::DRUIForm* row) { return !OverTheBoard(row->Id); });
  bool onBoard = false;
  for (const data::DRUIForm* row : rows) {
    const auto id = static_cast<ui::UIFormId>(row->Id);
    if (!ui::UIExtension::HasUIFormLayout(row->Id)) {
      findings.push_back(fmt::format("{0} ({1}) has no layout", row->AssetName, row->Id));
      continue;
    }
    CloseAllButTheScreens();
    Ok("step 0.1");
    TakeLogged();
    if (OverTheBoard(row->Id) && !onBoard) {
      Ok("tap MainForm/varPlay_btn");
      Ok("wait GameForm");
      Ok("step 3");
      onBoard = true;
    }
    // The toast and the mini-game open the way the game opens them; the others by their number.
    if (id == ui::UIFormId::TextPromptForm) {
      Tools::ShowTipsPopupForm(
          framework::Framework::Get<framework::LocalizationComponent>().GetString("Main.Coming"));
    } else if (id == ui::UIFormId::WebViewForm) {
      Ok("tap MainForm/varH5");
    } else if (id == ui::UIFormId::WithdrawAccountForm) {
      // The account form asks for the method and tier chosen on the withdraw screen.
      Ok("tap MainForm/varWithdraw");
      Ok("wait WithdrawForm");
      Ok("step 1");
      Ok("tap WithdrawForm/content/methods/scroll/Viewport/Content/method_33");
      Ok("tap WithdrawForm/content/levels/scroll/Viewport/Content/level_1");
      Ok("tap WithdrawForm/Btn_withdrawal");
      Ok("wait WithdrawAccountForm");
    } else if (id == ui::UIFormId::LuckyWithdrawForm) {
      backend->OfferLuckyWithdraw();  // the offer comes as a push
      EXPECT_TRUE(tests::StepUntil(*driver, [] {
        return ui::UIExtension::HasUIForm(UGF::UI(), ui::UIFormId::LuckyWithdrawForm);
      })) << "the offer's push";
    } else {
      ui::UIExtension::OpenUIForm(UGF::UI(), id, FixtureFor(id));
    }
    // Popups scale in; the success form first lands its stars.
    Ok(id == ui::UIFormId::GameSuccessForm ? "step 2.5" : "step 0.45");
    ui::UGuiForm* form = ui::UIExtension::GetUIForm(UGF::UI(), id);
    if (!form) {
      findings.push_back(fmt::format("{0} did not open", row->AssetName));
      for (const std::string& line : TakeLogged()) findings.push_back(row->AssetName + ": logged " + line);
      continue;
    }
    Shot(fmt::format("{0}x{1}-{2}/{3}", shape.width, shape.height, language, row->AssetName));
    for (std::string& finding : Inspect(*form, row->AssetName)) findings.push_back(std::move(finding));
    const Json texts = Ok("texts");
    for (const Json& text : texts["texts"].Items()) {
      if (!text["path"].AsString().starts_with(row->AssetName + "/")) continue;
      const Json& rect = text["rect"];
      const double left = rect[0].AsDouble(), top = rect[1].AsDouble();
      if (left < -1 || top < -1 || left + rect[2].AsDouble() > shape.width + 1 ||
          top + rect[3].AsDouble() > shape.height + 1)
        findings.push_back(fmt::format("{0}: {1} lies off the screen at {2}", row->AssetName,
                                       text["path"].AsString(), rect.Dump()));
    }
  }
  EXPECT_THAT(findings, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndShapes, EveryFormTest,
                         ::testing::Combine(::testing::Values("English", "PortugueseBrazil"),
                                            ::testing::Values(Shape{1080, 1920}, Shape{1080, 2520})));

}  // namespace
}  // namespace app

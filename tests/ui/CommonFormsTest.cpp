// The toast, the network overlay and the confirmation, from their baked layouts and the game's form table.
#include <gmock/gmock.h>

#include "app/utility/Tools.h"
#include "data/AssetUtility.h"
#include "data/DataTableExtension.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/base/BaseComponent.h"
#include "framework/data_table/DataTableComponent.h"
#include "framework/reference/ReferencePool.h"
#include "framework/ui/UIComponent.h"
#include "tests/app/support/GameSceneTest.h"
#include "ui/CommonButton.h"
#include "ui/ConfirmSelectForm.h"
#include "ui/DialogForm.h"
#include "ui/NetLoadingForm.h"
#include "ui/TipsPopupForm.h"
#include "ui/UIExtension.h"

namespace ui {
namespace {

using framework::Language;

// The button "behind" comes before the framework's node, so forms opened by the UI component lie
// over it. The tap tests use it to see whether a form lets a finger through.
constexpr const char* kScene = R"(
<Node name="Game" stretch="0">
  <Node name="Main Camera" tag="MainCamera"><Add type="Camera" background="#4FC3F7"/></Node>
  <Use piece="Background"/>
  <Use piece="Button" name="behind" colour="green" label="Play" pos="0,-600"/>
  <Node name="Framework" stretch="0">
    <BaseComponent/>
    <ResourceComponent mode="package"/>
    <EventComponent/>
    <DataTableComponent/>
    <LocalizationComponent/>
    <SettingComponent/>
    <SoundComponent groups="Music:2 Sound:8 UISound:16"/>
    <UIComponent stretch="0" groups="Default:1 Popup:2 Guide:3 Top:4" groupHelper="UGuiGroupHelper"/>
  </Node>
</Node>)";

// Brings up the game's framework with its form and sound tables and the English texts, so that
// each test can open forms straight away.
class CommonFormsTest : public app::GameSceneTest {
 protected:
  // The scene is built in the initialiser because the body already asks the framework for
  // components that the scene creates.
  CommonFormsTest() : scene(Build(kScene)) {
    auto& tables = framework::Framework::Get<framework::DataTableComponent>();
    for (const char* table : {"UIForm", "UISound"}) {
      data::DataTableExtension::LoadDataTable(tables, table,
                                              data::AssetUtility::GetDataTableAsset(table, false));
    }
    uiComponent = &framework::Framework::Get<framework::UIComponent>();
    Speak(Language::English);
    StepFrames(2);
  }

  // Works out the dictionary from the language, so a test can change language midway, as the last
  // one does for each round.
  void Speak(Language language) {
    UseLanguage(language, data::AssetUtility::GetDictionaryAsset(language, "Default", false));
  }

  template <class Form>
  Form* Find(UIFormId id) {
    // Gives null both when the form is not there and when it is of another class, so callers check
    // the result before using it.
    return dynamic_cast<Form*>(UIExtension::GetUIForm(*uiComponent, id));
  }
  TipsPopupForm* Toast() { return Find<TipsPopupForm>(UIFormId::TextPromptForm); }
  std::string ToastText() { return Toast() ? Toast()->Text().PlainText() : "(none)"; }

  engine::SceneObject& scene;
  framework::UIComponent* uiComponent = nullptr;
};

TEST_F(CommonFormsTest, ANewToastReplacesTheShownOneAndTheLastStaysThreeRealSeconds) {
  app::Tools::ShowTipsPopupForm("<b>Not enough gold</b>");
  StepFrames();
  ASSERT_NE(Toast(), nullptr);
  EXPECT_EQ(ToastText(), "<b>Not enough gold</b>");  // a backend's message is shown as it stands

  // The game's time stands still; the toast's does not.
  engine.SetTimeScale(0);
  Step(1);
  app::Tools::ShowTipsPopupForm("Try again tomorrow");
  StepFrames();
  EXPECT_EQ(ToastText(), "Try again tomorrow");
  // One loaded form means that the second text took the place of the first and did not stack
  // another toast on it.
  EXPECT_EQ(uiComponent->LoadedForms().size(), 1u);

  // This is 2.9 seconds after the second text but 3.9 after the first, so the toast would be gone
  // if the first text's time still counted. The next 0.2 brings it to 3.1, past its three seconds.
  Step(2.9);
  ASSERT_NE(Toast(), nullptr);
  EXPECT_EQ(ToastText(), "Try again tomorrow");
  Step(0.2);
  EXPECT_EQ(Toast(), nullptr);

  // The closed toast comes back for the next text, fully visible and with its full time.
  app::Tools::ShowTipsPopupForm("Welcome back");
  StepFrames();
  ASSERT_NE(Toast(), nullptr);
  EXPECT_EQ(ToastText(), "Welcome back");
  EXPECT_FLOAT_EQ(Toast()->Object().Get<engine::CanvasGroup>().Alpha(), 1);
  EXPECT_EQ(Toast()->Text().GetColor(), (engine::Color{1, 1, 1, 1}));
  Step(2.8);
  EXPECT_NE(Toast(), nullptr);
}

TEST_F(CommonFormsTest, TheToastLetsTheFingerThrough) {
  int taps = 0;
  const auto subscription = scene.Get<engine::Button>("behind").OnClick([&] { ++taps; });
  app::Tools::ShowTipsPopupForm(
      "A long message from the backend that takes two lines or even three on the pill");
  Step(0.5);
  // Moves the toast's pill to where the button stands, so that the tap lands on both and only a
  // toast that ignores touches lets it through.
  Toast()->Object().At("img_mask").GetTransform().SetLocalPosition({0, -600});
  TapOn(scene.At("behind"));
  EXPECT_EQ(taps, 1);
}

TEST_F(CommonFormsTest, TheNetworkOverlaySpinsUntilItClosesAndStopsTaps) {
  int taps = 0;
  const auto subscription = scene.Get<engine::Button>("behind").OnClick([&] { ++taps; });
  UIExtension::OpenUIForm(*uiComponent, UIFormId::NetLoadingForm);
  StepFrames();
  auto* overlay = Find<NetLoadingForm>(UIFormId::NetLoadingForm);
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->Object().Get<engine::Text>("card/caption").GetText(), "Loading…");

  Step(0.5);
  // Half a second gives a quarter turn, which fits 180 degrees a second. Two more seconds are then
  // one whole turn, so the same angle is expected again; the tolerance allows for the length of a
  // frame.
  EXPECT_NEAR(overlay->LoadIcon().GetTransform().LocalRotation(), -90, 2);
  Step(2);
  EXPECT_NEAR(overlay->LoadIcon().GetTransform().LocalRotation(), -90, 2);
  TapOn(scene.At("behind"));
  EXPECT_EQ(taps, 0);

  UIExtension::CloseUIForm(*uiComponent, *overlay);
  // The icon must keep this angle while the overlay is closed. Opening again starts from 0, and
  // the tolerance of 3 covers the little it turns in the frames stepped since.
  const float stopped = overlay->LoadIcon().GetTransform().LocalRotation();
  Step(0.5);
  EXPECT_FLOAT_EQ(overlay->LoadIcon().GetTransform().LocalRotation(), stopped);
  UIExtension::OpenUIForm(*uiComponent, UIFormId::NetLoadingForm);
  StepFrames();
  EXPECT_NEAR(overlay->LoadIcon().GetTransform().LocalRotation(), 0, 3);
}

/// ConfirmSelectForm has no row of the form table: a caller opens its layout itself.
class ConfirmSelectFormTest : public CommonFormsTest {
 protected:
  // The callbacks write to the caller's list by reference, so the list has to outlive the form's
  // use of them.
  ConfirmSelectForm& Open(std::vector<std::string>& ran) {
    auto params = framework::ReferencePool::Acquire<ConfirmSelectParams>();
    params->title = "Leave the level?";
    params->content = "Your progress on this board will be lost.";
    params->confirmBtnText = "Leave";
    params->cancelBtnText = "Stay";
    params->confirmCallback = [&ran] { ran.emplace_back("confirm"); };
    params->cancelCallback = [&ran] { ran.emplace_back("cancel"); };
    uiComponent->OpenForm(data::AssetUtility::GetUIFormAsset("ConfirmSelectForm"), "Popup", 50, false,
                          params);
    Step(0.4);
    // Takes the first loaded form, so no other form may be open when this is called. A form of
    // another class would make the cast throw.
    return dynamic_cast<ConfirmSelectForm&>(*uiComponent->LoadedForms().front());
  }
};

TEST_F(ConfirmSelectFormTest, EachButtonRunsItsActionAndCloses) {
  std::vector<std::string> ran;
  ConfirmSelectForm& form = Open(ran);
  EXPECT_EQ(form.Object().Get<engine::Text>("panel/btn_confirm/text").GetText(), "Leave");
  EXPECT_EQ(form.Object().Get<engine::Text>("panel/ribbon/text_title").GetText(), "Leave the level?");
  TapOn(form.Object().At("panel/btn_confirm"));
  EXPECT_THAT(ran, ::testing::ElementsAre("confirm"));
  EXPECT_FALSE(form.IsOpen());

  ConfirmSelectForm& again = Open(ran);
  // The closed form is used again for the second opening. A listener left over from the first
  // would therefore show up as a doubled entry after the tap.
  EXPECT_EQ(&again, &form);
  TapOn(again.Object().At("panel/btn_cancel"));
  EXPECT_THAT(ran, ::testing::ElementsAre("confirm", "cancel"));  // one listener each, not two

  // The third opening is ended by the back key, which must run the cancel action just as the
  // button does.
  Open(ran);
  ReleaseBack();
  StepFrames();
  EXPECT_THAT(ran, ::testing::ElementsAre("confirm", "cancel", "cancel"));
  EXPECT_FALSE(form.IsOpen());
}

TEST_F(CommonFormsTest, AButtonDimsUnderTheMouseAndWhilePressed) {
  engine::SceneObject& button = scene.At("behind");
  auto& feedback = button.Add<CommonButton>();
  int hovers = 0;
  int clicks = 0;
  const auto hovered = feedback.OnHover([&] { ++hovers; });
  const auto clicked = feedback.OnClick([&] { ++clicks; });
  const engine::Vec2 centre = button.GetTransform().WorldRect().Centre();

  Pointer(engine::PointerPhase::Move, centre);
  // Leaves time for the hover alpha to be reached in full. The pressed alpha further down is
  // checked after StepFrames alone.
  Step(0.4);
  EXPECT_EQ(hovers, 1);
  EXPECT_FLOAT_EQ(feedback.Alpha(), CommonButton::OnHoverAlpha);
  Pointer(engine::PointerPhase::Down, centre);
  StepFrames();
  EXPECT_FLOAT_EQ(feedback.Alpha(), CommonButton::OnClickAlpha);
  // The click is counted on the press, before the pointer is released.
  EXPECT_EQ(clicks, 1);
  Pointer(engine::PointerPhase::Up, centre);
  StepFrames();
  // The pointer is still over the button after the release, so it returns to the hover alpha and
  // not to 1.
  EXPECT_FLOAT_EQ(feedback.Alpha(), CommonButton::OnHoverAlpha);
  // Well away from the button, which stands at 0,-600.
  Pointer(engine::PointerPhase::Move, {0, 800});
  Step(0.4);
  EXPECT_FLOAT_EQ(feedback.Alpha(), 1);

  // A button switched off while pressed comes back whole.
  Pointer(engine::PointerPhase::Move, centre);
  Pointer(engine::PointerPhase::Down, centre);
  StepFrames();
  // No release is ever sent here. The alpha must be back at 1 as soon as the object is switched
  // off, without a frame in between.
  button.SetActive(false);
  EXPECT_FLOAT_EQ(feedback.Alpha(), 1);
}

TEST_F(CommonFormsTest, TheDialogShowsItsModeRunsTheTappedActionAndResumesTheGame) {
  std::vector<std::string> ran;
  app::boot::DialogParams params;
  // The mode picks which of the three button groups in the layout is shown; the loop below checks
  // that mode_3 is active and the other two are not.
  params.Mode = 3;
  params.Title = "New version";
  params.Message = "A new version of the game is ready.";
  params.PauseGame = true;
  params.ConfirmText = "Update now";
  // Handed back to the tapped action, which adds it to its own word: the list then holds "other
  // from the test".
  params.UserData = "from the test";
  params.OnClickOther = [&ran](const framework::UserData& userData) {
    ran.push_back("other " + *userData.As<std::string>());
  };
  ASSERT_TRUE(UIExtension::OpenDialog(*uiComponent, params));
  Step(0.4);
  auto* dialog = Find<DialogForm>(UIFormId::DialogForm);
  ASSERT_NE(dialog, nullptr);
  auto& base = framework::Framework::Get<framework::BaseComponent>();
  EXPECT_TRUE(base.IsGamePaused());
  for (const char* mode : {"panel/mode_1", "panel/mode_2", "panel/mode_3"}) {
    EXPECT_EQ(dialog->Object().At(mode).IsActiveSelf(), std::string(mode) == "panel/mode_3") << mode;
  }
  auto label = [&](const char* path) { return dialog->Object().Get<engine::Text>(path).GetText(); };
  EXPECT_EQ(label("panel/ribbon/title"), "New version");
  EXPECT_EQ(label("panel/mode_3/confirm/label"), "Update now");
  EXPECT_EQ(label("panel/mode_3/cancel/label"), "Cancel");  // empty texts show the defaults
  EXPECT_EQ(label("panel/mode_3/other/label"), "Later");

  TapOn(dialog->Object().At("panel/mode_3/other"));
  EXPECT_THAT(ran, ::testing::ElementsAre("other from the test"));
  EXPECT_FALSE(dialog->IsOpen());
  // The pause asked for by the parameters lasts only as long as the dialog: it was on while the
  // dialog stood open and is lifted by the tap that closes it.
  EXPECT_FALSE(base.IsGamePaused());

  // Without parameters there is nothing to ask: the form does not stay.
  UIExtension::OpenDialog(*uiComponent, {});
  Step(0.4);
  EXPECT_FALSE(dialog->IsOpen());

  // The back key is the cancel button, once.
  params.Mode = 1;
  // The other fields keep their values from the first dialog, so its other action is still set.
  // The list must gain only "cancel".
  params.OnClickCancel = [&ran](const framework::UserData&) { ran.emplace_back("cancel"); };
  UIExtension::OpenDialog(*uiComponent, params);
  Step(0.4);
  EXPECT_TRUE(dialog->Object().At("panel/mode_1").IsActiveSelf());
  ReleaseBack();
  StepFrames();
  EXPECT_THAT(ran, ::testing::ElementsAre("other from the test", "cancel"));
  EXPECT_FALSE(dialog->IsOpen());
}

// Opens each shared form with English and then Portuguese texts, checks that the toast, overlay
// and dialog texts fit their boxes, and takes a shot of every form.
TEST_F(CommonFormsTest, TheSharedFormsInBothLanguages) {
  for (const Language language : {Language::English, Language::PortugueseBrazil}) {
    const bool english = language == Language::English;
    Speak(language);
    // Keeps the shots of the two languages apart by name.
    const std::string suffix = english ? "_en" : "_pt";
    app::Tools::ShowTipsPopupForm(english ? "Watch a short video to double your gold!"
                                          : "Assista a um vídeo curto para dobrar seu ouro!");
    Step(0.5);
    EXPECT_FALSE(Toast()->Text().Overflows());
    Shot("toast" + suffix);
    // Each form is closed before the next opens. The confirmation below is found as the first
    // loaded form, so one left open could be taken for it.
    UIExtension::CloseUIForm(*uiComponent, *Toast());

    UIExtension::OpenUIForm(*uiComponent, UIFormId::NetLoadingForm);
    Step(0.3);
    auto* overlay = Find<NetLoadingForm>(UIFormId::NetLoadingForm);
    EXPECT_FALSE(overlay->Object().Get<engine::Text>("card/caption").Overflows());
    Shot("net_loading" + suffix);
    UIExtension::CloseUIForm(*uiComponent, *overlay);

    // Acquired anew in each round. No callbacks are set, as neither button is tapped here.
    auto params = framework::ReferencePool::Acquire<ConfirmSelectParams>();
    params->title = english ? "Leave the level?" : "Sair da fase?";
    params->content =
        english ? "Your progress on this board will be lost." : "Seu progresso neste tabuleiro será perdido.";
    params->confirmBtnText = english ? "Leave" : "Sair";
    params->cancelBtnText = english ? "Stay" : "Ficar";
    uiComponent->OpenForm(data::AssetUtility::GetUIFormAsset("ConfirmSelectForm"), "Popup", 50, false,
                          params);
    Step(0.5);
    auto& confirm = dynamic_cast<ConfirmSelectForm&>(*uiComponent->LoadedForms().front());
    Shot("confirm_select" + suffix);
    UIExtension::CloseUIForm(*uiComponent, confirm);

    app::boot::DialogParams dialog;
    dialog.Mode = 1;
    dialog.Title = english ? "New version" : "Nova versão";
    dialog.Message = english
                         ? "A new version of Goldlink is ready. Update now to keep playing."
                         : "Uma nova versão do Goldlink está pronta. Atualize agora para continuar jogando.";
    UIExtension::OpenDialog(*uiComponent, dialog);
    Step(0.5);
    auto* shown = Find<DialogForm>(UIFormId::DialogForm);
    EXPECT_FALSE(shown->Object().Get<engine::Text>("panel/message").Overflows());
    Shot("dialog" + suffix);
    UIExtension::CloseUIForm(*uiComponent, *shown);
  }
}

}  // namespace
}  // namespace ui

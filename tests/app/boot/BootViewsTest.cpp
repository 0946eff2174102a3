// The boot layer's loading view and dialog in a launcher scene of their own.
#include <gmock/gmock.h>

#include "app/boot/BuiltinDataComponent.h"
#include "app/boot/DialogParams.h"
#include "app/boot/LoadingForm.h"
#include "app/boot/LoginForm.h"
#include "app/boot/NativeDialogForm.h"
#include "app/boot/RetryForm.h"
#include "app/boot/UIExtension.h"
#include "app/boot/UIInitForm.h"
#include "app/boot/UpdateResourceForm.h"
#include "core/Version.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/base/BaseComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/ui/UIComponent.h"
#include "tests/app/support/GameSceneTest.h"

namespace app::boot {
namespace {

using framework::Language;
using ::testing::ElementsAre;

// The attributes of BuiltinDataComponent refer to nodes by name, so DialogTemplate and
// RetryTemplate must match the names given to the pieces further down. Place finds the templates
// by the same names under Framework, and formInstances is the path of the node that receives the
// copies.
constexpr const char* kLauncher = R"(
<Node name="Launcher" stretch="0">
  <Node name="Main Camera" tag="MainCamera"><Add type="Camera" background="#4FC3F7"/></Node>
  <Node name="Framework" stretch="0">
    <BaseComponent/>
    <LocalizationComponent/>
    <SettingComponent/>
    <UIComponent stretch="0" groups="Default:1">
      <Node name="UI Form Instances" stretch="0"><Use piece="UIInitForm"/></Node>
    </UIComponent>
    <Add type="BuiltinDataComponent" dialog="DialogTemplate" retryForm="RetryTemplate"
         formInstances="UIComponent/UI Form Instances"/>
    <Use piece="NativeDialogForm" name="DialogTemplate"/>
    <Use piece="BootRetryForm" name="RetryTemplate"/>
    <Use piece="UpdateResourceForm" name="UpdateTemplate"/>
  </Node>
</Node>)";

class BootViewsTest : public GameSceneTest {
 protected:
  // The launcher is built in the initializer list, so its components exist when the body runs. The
  // language is set before the holder opens, so that the view's first texts are already in
  // English, and the last frame lets the view settle.
  BootViewsTest() : launcher(Build(kLauncher)) {
    StepFrames();
    UseLanguage(Language::English);
    UIExtension::OpenUIInitForm(framework::Framework::Get<framework::UIComponent>());
    StepFrames();
  }

  UIInitForm& Holder() { return *UIInitForm::Instance(); }
  LoadingForm& View() { return Holder().UILoadingForm(); }
  engine::SceneObject& ViewObject() { return View().Object(); }
  engine::Text& ViewText(const char* path) { return ViewObject().Get<engine::Text>(path); }
  // Reads the image that is drawn and not a stored progress value, so a test notices when the two
  // part.
  float Fill() { return ViewObject().Get<engine::Image>("status/track/bar").FillAmount(); }

  // Looks the key up in the language of the moment, so a test has to call it after UseLanguage, or
  // the expected text belongs to the previous language.
  std::string Localized(const char* key) {
    return framework::Framework::Get<framework::LocalizationComponent>().GetString(key);
  }

  /// Copies a template under the form instances, stretched over the screen, as the boot layer does.
  engine::SceneObject& Place(const char* templateName) {
    // Cloning leaves the template as it was for the next copy. A copy of a boot panel still has to
    // be switched on by the test, whereas a dialog is switched on by its OnOpen.
    engine::SceneObject& root =
        *UIExtension::InstanceRoot(framework::Framework::Get<framework::UIComponent>());
    engine::SceneObject& copy = launcher.At(std::string("Framework/") + templateName).Clone(&root);
    copy.GetTransform().Stretch();
    return copy;
  }
  NativeDialogForm& PlaceDialog() { return Place("DialogTemplate").Get<NativeDialogForm>(); }

  engine::SceneObject& launcher;
};

TEST_F(BootViewsTest, TheHolderShowsTheLoadingViewWithTheVersion) {
  ASSERT_NE(UIInitForm::Instance(), nullptr);
  EXPECT_TRUE(Holder().Object().IsActiveInHierarchy());
  EXPECT_TRUE(Holder().IsLoadingFormOpen());
  EXPECT_EQ(ViewText("version").GetText(), std::string("V ") + core::AppVersion());

  // Closing hides the view's object, which stays available for the check after it.
  Holder().OpenLoadingForm(false);
  EXPECT_FALSE(ViewObject().IsActiveInHierarchy());
}

// The bar gains about one unit per second of game time: 0.8 s brings it near 0.8, short of the
// target 0.9. At half speed, 0.1 s adds 0.05 and the next 0.2 s would add 0.1, which passes the
// target, so the bar stops at 0.9 and the callback runs.
TEST_F(BootViewsTest, ASimulatedFillRunsOnGameTimeAndCompletesOnce) {
  int completions = 0;
  Holder().StartSimulateProgress(0.9f, [&] { ++completions; });
  EXPECT_EQ(ViewText("status/description").GetText(), Localized("UpdateResource.DescUp"));
  EXPECT_EQ(ViewText("tip").GetText(), Localized("Common_GoogleTip"));

  Step(0.8);
  EXPECT_GT(Fill(), 0.7f);
  EXPECT_LT(Fill(), 0.9f);
  EXPECT_EQ(completions, 0);

  // At half speed the last tenth takes twice as long.
  engine.SetTimeScale(0.5f);
  Step(0.1);
  EXPECT_EQ(completions, 0);
  Step(0.2);
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(Fill(), 0.9f);
  // A further second shows that the finished fill neither creeps past its target nor reports
  // completion again.
  Step(1);
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(Fill(), 0.9f);

  // The glow sits on the filled end of the bar.
  const engine::Transform& bar = ViewObject().At("status/track/bar").GetTransform();
  const engine::Vec2 glow = ViewObject().At("status/track/glow").GetTransform().LocalPosition();
  // The expected x takes the bar's local position as its left end: 0.9 of the width to the right
  // of it is where the fill stops.
  EXPECT_FLOAT_EQ(glow.x, bar.LocalPosition().x + 0.9f * bar.Size().x);
  EXPECT_FLOAT_EQ(glow.y, bar.LocalPosition().y);
}

// The callback runs inside StartSimulateProgress, before any frame, so the count is checked
// straight after the call. It also calls back into the view that is running it, which must leave
// the fill stopped and not run the callback again on later frames.
TEST_F(BootViewsTest, AFillThatIsThereAlreadyCompletesAtOnceAndMayStopItself) {
  View().SetProgress(1, "done");
  int completions = 0;
  Holder().StartSimulateProgress(1, [&] {
    ++completions;
    Holder().StopSimulateProgress();
  });
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(View().IsSimulating());
  StepFrames(3);
  EXPECT_EQ(completions, 1);

  // Past its target, the bar is set back to it.
  Holder().StartSimulateProgress(0.5f, [&] { ++completions; });
  // The bar stood at 1 and the target is 0.5: the fill does not run backwards over time but jumps
  // there and completes within the call.
  EXPECT_EQ(completions, 2);
  EXPECT_FLOAT_EQ(Fill(), 0.5f);
}

// The counter named first is shared by the stopped fill and by the replaced one, so zero at the
// end shows that neither of them completed.
TEST_F(BootViewsTest, StoppingHoldsTheBarAndANewFillTakesOver) {
  int first = 0;
  int second = 0;
  Holder().StartSimulateProgress(0.9f, [&] { ++first; });
  Step(0.3);
  Holder().StopSimulateProgress();
  const float held = Fill();
  Step(1);
  EXPECT_FLOAT_EQ(Fill(), held);

  // The bar was held near 0.3, below 0.5, so this fill cannot complete on the spot. Had the
  // earlier step been longer than half a second, its callback would have run at once and spoiled
  // the count.
  Holder().StartSimulateProgress(0.5f, [&] { ++first; });
  Holder().StartSimulateProgress(1, [&] { ++second; });
  Step(1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_FLOAT_EQ(Fill(), 1);
}

// SetProgress is called twice with equal arguments on purpose. The second call must write the
// extra line again over the text set in between, so skipping the work when nothing seems to have
// changed would fail here.
TEST_F(BootViewsTest, TheUpdateProgressFillsTheBarAndBothLines) {
  View().SetProgress(0.25f, "2.1 MB / 8.4 MB");
  Holder().RefreshExtraDescription("ignored, since the setter writes the second line");
  View().SetProgress(0.25f, "2.1 MB / 8.4 MB");
  EXPECT_FLOAT_EQ(Fill(), 0.25f);
  EXPECT_EQ(ViewText("status/description").GetText(), "2.1 MB / 8.4 MB");
  EXPECT_EQ(ViewText("status/extra").GetText(), Localized("UpdateResource.Desc"));

  // The holder's two refresh calls each replace one line, and an empty text clears the extra line
  // instead of leaving the old one.
  Holder().RefresgDescription("status");
  Holder().RefreshExtraDescription("");
  EXPECT_EQ(ViewText("status/description").GetText(), "status");
  EXPECT_EQ(ViewText("status/extra").GetText(), "");
}

TEST_F(BootViewsTest, TheLoadingViewInBothLanguages) {
  for (const Language language : {Language::English, Language::PortugueseBrazil}) {
    UseLanguage(language);
    // The bar is set back to zero first. Otherwise the second language would start at 0.62, where
    // the first one ended, and complete without any simulated run.
    View().SetProgress(0, "");
    Holder().StartSimulateProgress(0.62f);
    Step(1);
    View().SetExtraDescription(Localized("UpdateResource.Desc"));
    for (const char* path : {"status/description", "status/extra", "tip"}) {
      // A text can fit simply because it is missing, so each line is checked both for overflow and
      // for being there.
      EXPECT_FALSE(ViewText(path).Overflows()) << path;
      EXPECT_FALSE(ViewText(path).GetText().empty()) << path;
    }
    Shot(std::string("loading_") + (language == Language::English ? "en" : "pt"));
  }
}

// The tip is read after a description has been refreshed, so the test promises the new language
// from that call on and not from the language change alone. The last check makes sure that the two
// languages really differ, since equal texts would hide a stale tip.
TEST_F(BootViewsTest, TheTipFollowsALanguageChosenWhileTheViewIsUp) {
  Holder().StartSimulateProgress(0.3f);
  Step(1);
  const std::string english = ViewText("tip").GetText();
  UseLanguage(Language::PortugueseBrazil);
  Holder().RefresgDescription(Localized("tips.going"));
  EXPECT_EQ(ViewText("tip").GetText(), Localized("Common_GoogleTip"));
  EXPECT_NE(ViewText("tip").GetText(), english);
}

TEST_F(BootViewsTest, TheDialogShowsTheLayoutOfItsModeAndDefaultLabels) {
  NativeDialogForm& dialog = PlaceDialog();
  // Just the confirm label is given. The labels left empty must fall back to the localized
  // defaults.
  const DialogParams params{.Mode = 2, .Title = "Title", .Message = "Message", .ConfirmText = "Go"};
  dialog.OnOpen(&params);
  StepFrames();
  engine::SceneObject& panel = dialog.Object().At("panel");
  EXPECT_TRUE(dialog.Object().IsActiveInHierarchy());
  EXPECT_FALSE(panel.At("mode_1").IsActiveSelf());
  EXPECT_TRUE(panel.At("mode_2").IsActiveSelf());
  EXPECT_FALSE(panel.At("mode_3").IsActiveSelf());
  EXPECT_EQ(panel.Get<engine::Text>("ribbon/title").GetText(), "Title");
  EXPECT_EQ(panel.Get<engine::Text>("message").GetText(), "Message");
  EXPECT_EQ(panel.Get<engine::Text>("mode_2/confirm/label").GetText(), "Go");
  // These buttons belong to the hidden layouts. OnOpen fills the labels of all three modes, not
  // just those of the mode it shows.
  for (const char* cancel : {"mode_1/cancel/label", "mode_3/cancel/label"}) {
    EXPECT_EQ(panel.Get<engine::Text>(cancel).GetText(), Localized("Dialog.CancelButton"));
  }
  EXPECT_EQ(panel.Get<engine::Text>("mode_3/other/label").GetText(), Localized("Dialog.OtherButton"));
}

TEST_F(BootViewsTest, ATappedButtonRunsItsActionWithTheUserDataAndResetsTheDialog) {
  NativeDialogForm& dialog = PlaceDialog();
  std::vector<std::string> ran;
  // Makes an action that notes its button and the user data it was handed, such as "other:data".
  // The button's name is captured by value because the returned action outlives this call, while
  // the list is shared by reference.
  const auto record = [&](const char* button) {
    return [&ran, button](const framework::UserData& userData) {
      ran.push_back(std::string(button) + ":" + userData.Get<std::string>());
    };
  };
  const DialogParams params{.Mode = 3,
                            .Title = "Title",
                            .Message = "Message",
                            .PauseGame = true,
                            .ConfirmText = "Yes",
                            .OnClickConfirm = record("confirm"),
                            .CancelText = "No",
                            .OnClickCancel = record("cancel"),
                            .OnClickOther = record("other"),
                            .UserData = "data"};
  dialog.OnOpen(&params);
  auto& base = framework::Framework::Get<framework::BaseComponent>();
  EXPECT_TRUE(base.IsGamePaused());
  Step(0.5);  // The pop-in runs on real time, through the pause.

  engine::SceneObject& panel = dialog.Object().At("panel");
  TapOn(panel.At("mode_3/other"));
  // One tap has several effects: it runs the action of that button alone, ends the pause that
  // PauseGame began, and puts the dialog back to mode 1 with an empty message and default labels.
  EXPECT_THAT(ran, ElementsAre("other:data"));
  EXPECT_FALSE(base.IsGamePaused());
  EXPECT_EQ(dialog.DialogMode(), 1);
  EXPECT_EQ(panel.Get<engine::Text>("message").GetText(), "");
  EXPECT_EQ(panel.Get<engine::Text>("mode_3/confirm/label").GetText(), Localized("Dialog.UpdateButton"));

  // Closed, it keeps no action: a second tap runs nothing.
  TapOn(panel.At("mode_3/cancel"));
  EXPECT_THAT(ran, ElementsAre("other:data"));

  // The same dialog object is opened again after its reset. The list keeps its earlier entry, so
  // the second one shows that the new action and the new user data replaced the old.
  const DialogParams two{.Mode = 1, .OnClickCancel = record("cancel"), .UserData = "again"};
  dialog.OnOpen(&two);
  StepFrames();
  TapOn(panel.At("mode_1/cancel"));
  EXPECT_THAT(ran, ElementsAre("other:data", "cancel:again"));
}

TEST_F(BootViewsTest, ADialogWithoutParametersIsRefused) {
  std::vector<std::string> warnings;
  // The listener refers to a local vector, so it has to be taken off again before the test
  // returns.
  core::Log::SetListener([&](core::LogLevel level, std::string_view line) {
    if (level == core::LogLevel::Warning) warnings.emplace_back(line);
  });
  NativeDialogForm& dialog = PlaceDialog();
  // Opening with null leaves the dialog hidden and logs one warning instead of failing.
  dialog.OnOpen(nullptr);
  EXPECT_FALSE(dialog.Object().IsActiveSelf());
  EXPECT_THAT(warnings, ElementsAre(::testing::HasSubstr("DialogParams is invalid.")));
  core::Log::SetListener({});
}

TEST_F(BootViewsTest, TheForceUpdateDialogInBothLanguages) {
  NativeDialogForm& dialog = PlaceDialog();
  // The dialog is opened again for the second language without having been closed, so OnOpen must
  // replace every text of the first round. Half a second lets the pop-in end before the texts are
  // measured and the picture is taken.
  for (const Language language : {Language::English, Language::PortugueseBrazil}) {
    UseLanguage(language);
    const bool english = language == Language::English;
    const DialogParams params{
        .Mode = 1,
        .Title = english ? "New version" : "Nova versão",
        .Message =
            english ? "A new version of Goldlink is out, with new levels. Update to keep playing."
                    : "Saiu uma nova versão do Goldlink, com novas fases. Atualize para continuar jogando.",
        .ConfirmText = english ? "Update" : "Atualizar",
        .CancelText = english ? "Quit" : "Sair"};
    dialog.OnOpen(&params);
    Step(0.5);
    engine::SceneObject& panel = dialog.Object().At("panel");
    for (const char* path : {"ribbon/title", "message", "mode_1/confirm/label", "mode_1/cancel/label"}) {
      EXPECT_FALSE(panel.Get<engine::Text>(path).Overflows()) << path;
    }
    Shot(std::string("boot_dialog_") + (english ? "en" : "pt"));
  }
  // The other layouts, with the default labels.
  const DialogParams three{.Mode = 3,
                           .Title = "Title",
                           .Message = "A message of two lines, to see that it stays clear of the buttons."};
  dialog.OnOpen(&three);
  Step(0.5);
  Shot("boot_dialog_mode_3");
}

TEST_F(BootViewsTest, TheBootPanelsTakeTheirTextsAndTheirTaps) {
  UseLanguage(Language::PortugueseBrazil);
  engine::SceneObject& retry = Place("RetryTemplate");
  retry.SetActive(true);
  int retries = 0;
  retry.Get<RetryForm>().Init(Localized("Common_Button_Refresh"), [&] { ++retries; });
  StepFrames();
  // After a single frame the panel is still growing; 0.4 s later it must have reached exactly full
  // size, which the tap further down also relies on.
  EXPECT_LT(retry.At("panel").GetTransform().LocalScale().x, 1.0f);  // it pops in
  Step(0.4);
  EXPECT_FLOAT_EQ(retry.At("panel").GetTransform().LocalScale().x, 1.0f);
  // The content line is not among the arguments of Init: the form takes it from the localization
  // itself.
  EXPECT_EQ(retry.Get<engine::Text>("text_content").GetText(), Localized("Common_Content_tip"));
  EXPECT_FALSE(retry.Get<engine::Text>("text_content").Overflows());
  Shot("boot_retry_pt");
  TapOn(retry.At("btn_refresh"));
  EXPECT_EQ(retries, 1);
  retry.Destroy();

  engine::SceneObject& update = Place("UpdateTemplate");
  update.SetActive(true);
  update.Get<UpdateResourceForm>().SetProgress(0.4f, "3.2 MB / 8 MB");
  // The slider gets the fraction as it is, and the text is shown as passed, without being derived
  // from the fraction.
  EXPECT_FLOAT_EQ(update.Get<engine::Slider>("pill/bar").Value(), 0.4f);
  EXPECT_EQ(update.Get<engine::Text>("pill/text").GetText(), "3.2 MB / 8 MB");
}

TEST_F(BootViewsTest, TheBootPanelsInBothLanguages) {
  for (const Language language : {Language::English, Language::PortugueseBrazil}) {
    UseLanguage(language);
    const std::string suffix = language == Language::English ? "_en" : "_pt";
    // The boot layer's own way: one panel, made on first use and shown again by every call.
    auto& builtin = framework::Framework::Get<BuiltinDataComponent>();
    int retries = 0;
    // This first call creates the panel with an action that does nothing. The second call must
    // reuse the same panel and swap the action, which the single counted retry proves later.
    builtin.OpenRetryForm(Localized("Common_Button_Refresh"), [] {});
    RetryForm* panel = builtin.RetryPanel();
    ASSERT_NE(panel, nullptr);
    builtin.OpenRetryForm(Localized("Common_Button_Refresh"), [&] { ++retries; });
    EXPECT_EQ(builtin.RetryPanel(), panel);
    Step(0.4);
    engine::SceneObject& retry = panel->Object();
    EXPECT_TRUE(
        retry.IsInside(*UIExtension::InstanceRoot(framework::Framework::Get<framework::UIComponent>())));
    EXPECT_FALSE(retry.Get<engine::Text>("btn_refresh/Text").Overflows());
    Shot("boot_retry" + suffix);
    TapOn(retry.At("btn_refresh"));
    EXPECT_EQ(retries, 1);  // the second action replaced the first
    // The handle turns empty once the panel is destroyed, so it can be tested afterwards, which
    // the raw pointer could not. The frame in between lets the destruction take place.
    const engine::Handle<RetryForm> shown(panel);
    builtin.DestroyRetryForm();
    StepFrames();
    EXPECT_FALSE(shown);
    EXPECT_EQ(builtin.RetryPanel(), nullptr);

    engine::SceneObject& update = Place("UpdateTemplate");
    update.SetActive(true);
    update.Get<UpdateResourceForm>().SetProgress(
        0.4f, framework::Framework::Get<framework::LocalizationComponent>().GetString(
                  "UpdateResource.TipsLite", "3.20 MB", "8.00 MB"));
    StepFrames();
    EXPECT_FALSE(update.Get<engine::Text>("pill/text").Overflows());
    Shot("boot_update" + suffix);
    // Each panel is removed before the next opens, so that it neither shows in the next picture
    // nor stays for the second language.
    update.Destroy();

    LoginForm& login = Holder().OpenLoginForm([](const std::string&) {});
    StepFrames();
    EXPECT_EQ(login.Object().Get<engine::Text>("panel/ribbon/title").GetText(), Localized("DevLogin.Title"));
    EXPECT_EQ(login.Object().Get<engine::Text>("panel/login/label").GetText(), Localized("DevLogin.Button"));
    Shot("boot_login" + suffix);
    Holder().DestroyLoginForm();
    StepFrames();
  }
}

// The fade goes from 1 to 0.2 in one second of game time, so after half a second it stands at 1 -
// 0.8 * 0.5 = 0.6. The bar needs just that half second to reach 1. The second step adds 0.55 s,
// 1.05 s in all, which ends the fade.
TEST_F(BootViewsTest, TheBootLayersFadeAndBarMoveLinearlyToTheirTargetsInGameTime) {
  auto& fade = world.Create("fade").Add<engine::CanvasGroup>();
  auto& bar = world.Create("bar").Add<engine::Slider>();
  fade.StartRoutine(UIExtension::FadeToAlpha(fade, 0.2f, 1));
  bar.StartRoutine(UIExtension::SmoothValue(bar, 1, 0.5f));
  framework::Framework::Get<framework::BaseComponent>().SetGameSpeed(0.5f);
  Step(1);  // half a second of game time
  EXPECT_NEAR(fade.Alpha(), 0.6f, 0.02f);
  EXPECT_FLOAT_EQ(bar.Value(), 1);
  Step(1.1);
  EXPECT_FLOAT_EQ(fade.Alpha(), 0.2f);
}

TEST_F(BootViewsTest, TheDeveloperLoginRemembersBothIdsAndHandsOnTheClientId) {
  auto& settings = framework::Framework::Get<framework::SettingComponent>();
  // The id is stored before the form opens, because the form fills its field from the settings and
  // the check below reads that field without anyone typing into it.
  settings.SetString(LoginForm::kAndroidIdKey, "android-1");
  std::string clientId;
  LoginForm& login = Holder().OpenLoginForm([&](const std::string& id) { clientId = id; });
  StepFrames();
  engine::SceneObject& panel = login.Object().At("panel");
  EXPECT_LT(panel.GetTransform().LocalScale().x, 1.0f);  // it pops in
  Step(0.4);
  EXPECT_EQ(panel.Get<engine::InputField>("android_id").Value(), "android-1");
  panel.Get<engine::InputField>("advertising_id").SetValue("gaid-2");
  panel.Get<engine::InputField>("client_id").SetValue("client-3");
  TapOn(panel.At("login"));
  // The client id goes to the callback, while the advertising id goes to the settings under its
  // own key.
  EXPECT_EQ(clientId, "client-3");
  EXPECT_EQ(settings.GetString(LoginForm::kAdvertisingIdKey), "gaid-2");

  const engine::Handle<LoginForm> shown(login);
  // The open form is a copy named LoginForm beside LoginFormTemplate. Destroying it must leave the
  // template in place and enabled, so that the form can be opened again.
  EXPECT_EQ(Holder().Object().Find("LoginForm"), &login.Object());
  Holder().DestroyLoginForm();
  StepFrames();
  EXPECT_EQ(shown.Get(), nullptr);
  EXPECT_TRUE(Holder().Object().At("LoginFormTemplate").Get<LoginForm>().IsEnabled());
}

}  // namespace
}  // namespace app::boot

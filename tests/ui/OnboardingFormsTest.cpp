// The language, consent, terms, settings and rules forms from their baked layouts and the game's form table,
// reached and driven by taps in both languages.
#include <string>

#include <gmock/gmock.h>

#include "app/Constant.h"
#include "app/events/LanguageChangeCompleteEventArgs.h"
#include "data/AssetUtility.h"
#include "data/DataTableExtension.h"
#include "data/DataUserInfoManager.h"
#include "data/SoundExtension.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "framework/data_table/DataTableComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/sound/SoundComponent.h"
#include "framework/ui/UIComponent.h"
#include "tests/app/support/GameSceneTest.h"
#include "ui/PrivacyPolicyForm.h"
#include "ui/RuleForm.h"
#include "ui/SelectLanguageForm.h"
#include "ui/SettingForm.h"
#include "ui/UIExtension.h"
#include "ui/UserRuleForm.h"

namespace ui {
namespace {

using framework::Language;

// The popup group and the sound groups named here are the ones the tests below use: the rules page
// opens into Popup, and the switches are checked against Sound, UISound and Music.
constexpr const char* kScene = R"(
<Node name="Game" stretch="0">
  <Node name="Main Camera" tag="MainCamera"><Add type="Camera" background="#4FC3F7"/></Node>
  <Use piece="Background"/>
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

const char* Suffix(Language language) {
  return language == Language::English ? "en" : "pt";
}

class OnboardingFormsTest : public app::GameSceneTest {
 protected:
  // The components exist only once the scene is built, so Build comes first and the tables follow.
  // The UIForm rows are what lets Open find a form by its number. The user's ID is set before a
  // form opens, since the settings form shows it as its UID text, and the two frames at the end
  // let the requested reads finish.
  OnboardingFormsTest() {
    Build(kScene);
    auto& tables = framework::Framework::Get<framework::DataTableComponent>();
    for (const char* table : {"UIForm", "UISound"}) {
      data::DataTableExtension::LoadDataTable(tables, table,
                                              data::AssetUtility::GetDataTableAsset(table, false));
    }
    uiComponent = &framework::Framework::Get<framework::UIComponent>();
    data::DataUserInfoManager::Instance().User().UserID = 4242;
    Speak(Language::English);
    StepFrames(2);
  }
  // The user data is reached through a shared Instance(), so without this the ID and the invite
  // mark set by one test could be seen by the next.
  ~OnboardingFormsTest() override { data::DataUserInfoManager::Instance().Destroy(); }

  // Loads the game's own Default dictionary of the language, so the tests can compare real wording
  // such as "Next" and "Avançar".
  void Speak(Language language) {
    UseLanguage(language, data::AssetUtility::GetDictionaryAsset(language, "Default", false));
  }

  // Gives null when the form is not there and also when it is there with another class, since
  // dynamic_cast on a pointer yields null for a mismatch. Tests that go on to use the pointer
  // assert it first.
  template <class Form>
  Form* Find(UIFormId id) {
    return dynamic_cast<Form*>(UIExtension::GetUIForm(*uiComponent, id));
  }
  // Opening only starts the load, so half a second of game time has to pass before Find can return
  // the form.
  template <class Form>
  Form& Open(UIFormId id) {
    UIExtension::OpenUIForm(*uiComponent, id);
    Step(0.5);
    Form* form = Find<Form>(id);
    EXPECT_NE(form, nullptr);
    return *form;
  }
  std::string TextAt(UGuiForm& form, const std::string& path) {
    return form.Object().Get<engine::Text>(path).GetText();
  }
  framework::SettingComponent& Settings() { return framework::Framework::Get<framework::SettingComponent>(); }

  framework::UIComponent* uiComponent = nullptr;
};

// English is already the current language, so there is no dictionary to wait for: two frames after
// the tap the form is complete, closed and stored, and the event has been sent exactly once.
TEST_F(OnboardingFormsTest, NextWithTheCurrentLanguageStoresItAtOnceAndTellsTheScreens) {
  int told = 0;
  // Subscribed before the form opens, so an event sent too early would be counted too and the
  // total of one would fail.
  auto heard = framework::Events().Subscribe<app::LanguageChangeCompleteEventArgs>([&] { ++told; });
  auto& form = Open<SelectLanguageForm>(UIFormId::SelectLanguageForm);
  EXPECT_EQ(TextAt(form, "MainUI/ok/ok_text"), "Next");
  Shot("language-en");
  TapOn(form.Object().At("MainUI/ok"));
  StepFrames(2);
  EXPECT_TRUE(form.IsCompleteSeleteLanguage);
  EXPECT_FALSE(form.IsOpen());
  EXPECT_EQ(Settings().GetString("Setting.Language"), "English");
  EXPECT_EQ(told, 1);
}

TEST_F(OnboardingFormsTest, ChoosingPortugueseReadsItsDictionaryBeforeItCompletes) {
  auto& form = Open<SelectLanguageForm>(UIFormId::SelectLanguageForm);
  // Choosing a row changes nothing yet; the tap on ok starts the switch, which here has to wait
  // for a dictionary that is not the loaded one.
  TapOn(form.Object().At("MainUI/Languagepoint/br"));
  TapOn(form.Object().At("MainUI/ok"));
  EXPECT_FALSE(form.IsCompleteSeleteLanguage);  // the dictionary is read in a later frame
  Step(0.5);
  EXPECT_TRUE(form.IsCompleteSeleteLanguage);
  EXPECT_EQ(Settings().GetString("Setting.Language"), "PortugueseBrazil");
  // The localization itself must answer in Portuguese, not just the stored setting, since forms
  // opened later take their texts from it.
  EXPECT_EQ(framework::Framework::Get<framework::LocalizationComponent>().GetString("Language.next"),
            "Avançar");

  // Opened again in Portuguese, it shows Portuguese chosen; the back key closes it without a choice.
  auto& again = Open<SelectLanguageForm>(UIFormId::SelectLanguageForm);
  EXPECT_EQ(TextAt(again, "MainUI/ok/ok_text"), "Avançar");
  Shot("language-pt");
  // The first half of the test left this key behind. With it removed, finding it absent after the
  // back key shows that closing stored no language.
  Settings().Remove("Setting.Language");
  ReleaseBack();
  Step(0.2);
  EXPECT_FALSE(again.IsOpen());
  EXPECT_FALSE(Settings().Has("Setting.Language"));
}

// Each pass walks the same path in one language but gives the consent in a different way: English
// by the button, Portuguese by the back key. Both must store the same setting.
TEST_F(OnboardingFormsTest, TheConsentIsStoredByNextAndByTheBackKeyAndTheTermsAreOneTapAway) {
  for (const Language language : {Language::English, Language::PortugueseBrazil}) {
    Speak(language);
    auto& form = Open<PrivacyPolicyForm>(UIFormId::PrivacyPolicyForm);
    Shot(std::string("privacy-") + Suffix(language));
    TapOn(form.Object().At("content_bg/Privacy_button"));
    Step(0.5);
    auto* terms = Find<UserRuleForm>(UIFormId::UserRuleForm);
    // An assertion and not an expectation, because the lines below dereference the pointer.
    ASSERT_NE(terms, nullptr);
    EXPECT_THAT(TextAt(*terms, "info/ScrollView/Viewport/Content"), ::testing::HasSubstr("Goldlink"));
    Shot(std::string("terms-") + Suffix(language));
    TapOn(terms->Object().At("info/btn_close"));
    StepFrames(2);
    EXPECT_FALSE(terms->IsOpen());
    EXPECT_EQ(Find<SettingForm>(UIFormId::SettingForm), nullptr);  // no home screen, so no settings

    // Reading the terms and closing them must not count as consent, so the key has to be absent
    // until the next step.
    EXPECT_FALSE(Settings().Has(app::Constant::PrivacyPolicy()));
    if (language == Language::English) {
      TapOn(form.Object().At("content_bg/btn_next"));
    } else {
      ReleaseBack();
    }
    StepFrames(2);
    EXPECT_TRUE(Settings().GetBool(app::Constant::PrivacyPolicy())) << Suffix(language);
    EXPECT_TRUE(form.IsOpen());  // the start-up closes it
    // The form stays open after the consent, so the loop closes it and removes the key by hand.
    // Otherwise the second pass would find the consent already stored and fail its check that the
    // key is absent.
    UIExtension::CloseUIForm(*uiComponent, form);
    Settings().Remove(app::Constant::PrivacyPolicy());
  }
}

TEST_F(OnboardingFormsTest, TheSoundSwitchMutesBothSoundGroupsAndTheMusicSwitchOnlyTheMusic) {
  auto& sound = framework::Framework::Get<framework::SoundComponent>();
  auto& form = Open<SettingForm>(UIFormId::SettingForm);
  EXPECT_EQ(TextAt(form, "set/Menu/ididid"), "UID:4242");
  EXPECT_TRUE(form.Object().At("set/Menu/invite_button").IsActiveSelf());
  // The language row sits at -70 while the invite button is shown; the next test expects -140 once
  // that button is hidden.
  EXPECT_EQ(form.Object().At("set/Menu/selectLanguage").GetTransform().LocalPosition(), engine::Vec2(0, -70));
  Shot("settings-en");

  // The bar's value is 1 when the sound is off and 0 when it is on, so a tap on a fresh form takes
  // it from 0 to 1.
  engine::SceneObject& bar = form.Object().At("set/Menu/sounds/sound/Scrollbar");
  TapOn(bar);
  Step(0.3);
  EXPECT_TRUE(data::SoundExtension::IsMuted(sound, "UISound"));
  EXPECT_TRUE(data::SoundExtension::IsMuted(sound, "Sound"));
  EXPECT_FALSE(data::SoundExtension::IsMuted(sound, "Music"));
  // One switch drives two groups, and each group keeps a setting of its own, so both keys are
  // checked.
  EXPECT_TRUE(Settings().GetBool("Setting.UISoundMuted"));
  EXPECT_TRUE(Settings().GetBool("Setting.SoundMuted"));
  EXPECT_FLOAT_EQ(bar.Get<engine::Scrollbar>().Value(), 1);
  EXPECT_TRUE(bar.At("img_sound_off").IsActiveSelf());
  EXPECT_FALSE(bar.At("img_sound_on").IsActiveSelf());

  TapOn(form.Object().At("set/Menu/sounds/music/Scrollbar"));
  Step(0.3);
  EXPECT_TRUE(data::SoundExtension::IsMuted(sound, "Music"));
  // A second tap on the same bar undoes the first and brings its value back to 0.
  TapOn(bar);
  Step(0.3);
  EXPECT_FALSE(data::SoundExtension::IsMuted(sound, "UISound"));
  EXPECT_FLOAT_EQ(bar.Get<engine::Scrollbar>().Value(), 0);
}

// Follows the settings form through two exits, each of which closes it: first to the language
// list, then, after it is opened again, to the terms.
TEST_F(OnboardingFormsTest, TheSettingsLeadToTheLanguageAndTheTermsAndRewriteTheirTextsInTheNewLanguage) {
  auto& form = Open<SettingForm>(UIFormId::SettingForm);
  TapOn(form.Object().At("set/Menu/selectLanguage"));
  Step(0.5);
  EXPECT_FALSE(form.IsOpen());
  auto* language = Find<SelectLanguageForm>(UIFormId::SelectLanguageForm);
  ASSERT_NE(language, nullptr);
  TapOn(language->Object().At("MainUI/Languagepoint/br"));
  TapOn(language->Object().At("MainUI/ok"));
  Step(0.5);
  EXPECT_FALSE(language->IsOpen());

  // Set before the form is opened again, which then shows itself without the invite button and
  // with the language row moved from -70 to -140.
  data::DataUserInfoManager::Instance().User().SetFillInInviteCodeSuccess();
  auto& again = Open<SettingForm>(UIFormId::SettingForm);
  EXPECT_EQ(TextAt(again, "set/title"), "Ajustes");
  EXPECT_FALSE(again.Object().At("set/Menu/invite_button").IsActiveSelf());
  EXPECT_EQ(again.Object().At("set/Menu/selectLanguage").GetTransform().LocalPosition(),
            engine::Vec2(0, -140));
  Shot("settings-pt");
  TapOn(again.Object().At("set/Menu/Privacy_button"));
  Step(0.5);
  EXPECT_FALSE(again.IsOpen());
  EXPECT_NE(Find<UserRuleForm>(UIFormId::UserRuleForm), nullptr);
}

TEST_F(OnboardingFormsTest, TheRulesPageShowsItsTextsAndOkClosesIt) {
  for (const Language language : {Language::English, Language::PortugueseBrazil}) {
    Speak(language);
    // Opened by its asset path and not by a number, so the form table plays no part and the group
    // has to be passed here.
    uiComponent->OpenForm(data::AssetUtility::GetUIFormAsset("RuleForm"), "Popup", 50, false, {});
    Step(0.5);
    // The front form is the right one because each pass closes its page before the next opens
    // another. A form of another class would make this reference cast throw and fail the test.
    auto& form = dynamic_cast<RuleForm&>(*uiComponent->LoadedForms().front());
    EXPECT_EQ(TextAt(form, "info/title"), language == Language::English ? "Rules" : "Regras");
    Shot(std::string("rules-") + Suffix(language));
    TapOn(form.Object().At("info/ok_button"));
    StepFrames(2);
    EXPECT_FALSE(form.IsOpen());
  }
}

}  // namespace
}  // namespace ui

// The pause menu, the time-over offer and the fail screen over the level screen, reached by taps.
#include <string>

#include <gmock/gmock.h>

#include "app/boot/SoundExtension.h"
#include "data/SoundExtension.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/sound/SoundComponent.h"
#include "game/forms/GameFailForm.h"
#include "game/forms/GameSettingForm.h"
#include "game/forms/GameTimeOverForm.h"
#include "tests/game/support/LevelScreenTest.h"

namespace game {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Four columns by six rows give the 24 tiles counted after a restart. The last field is the
// countdown in seconds: 100 leaves room to pause, wait and resume without the level running out.
const levelData kTimed{4, {4, 6}, 5, 4, 0, 100};
// A three-second clock: the 0.1 s in StartClock() and a Step(3.5) make 3.6 s, enough to run it out
// and have the offer on screen.
const levelData kShort{5, {4, 6}, 5, 3, 0, 3};

// Drives the real result forms. A test plays a level, taps through ById() and then asks the
// finders which form is open; a null finder result is how the tests see that a form has closed.
class LevelFormsTest : public LevelScreenTest {
 protected:
  LevelFormsTest() : LevelScreenTest(/*standInResults=*/false) {}

  // Null when the form is not open, and also when the open form is of another class than Form.
  template <class Form>
  Form* Find(::ui::UIFormId id) {
    return dynamic_cast<Form*>(::ui::UIExtension::GetUIForm(*ui, id));
  }
  GameSettingForm* Pause() { return Find<GameSettingForm>(::ui::UIFormId::GameSettingForm); }
  GameTimeOverForm* TimeOver() { return Find<GameTimeOverForm>(::ui::UIFormId::GameTimeOverForm); }
  GameFailForm* Fail() { return Find<GameFailForm>(::ui::UIFormId::GameFailForm); }

  // The id has to exist in the form and the form has to be open, as the result is dereferenced at
  // once. Tests therefore assert the finder before they look inside.
  engine::SceneObject& ById(::ui::UGuiForm& form, std::string_view id) { return *form.Object().FindById(id); }
  /// Taps the first tile: the countdown starts at the first tap.
  void StartClock() {
    TapTile(*Manager().boxItemList.front());
    // This tenth of a second already counts against the level's time.
    Step(0.1);
  }
  framework::SoundComponent& Sounds() { return framework::Framework::Get<framework::SoundComponent>(); }
  bool Muted(const char* group) { return data::SoundExtension::IsMuted(Sounds(), group); }

  /// No text of the open form is missing from the dictionary, or runs out of its box.
  void ExpectTextsFit(::ui::UGuiForm& form, const std::string& name) {
    for (const engine::Text* text : form.Object().AllInChildren<engine::Text>()) {
      // Only what the player can see now has to read well and fit; a hidden text may stay unset.
      if (!text->Object().IsActiveInHierarchy()) continue;
      EXPECT_THAT(text->GetText(), Not(HasSubstr("<NoKey>"))) << name;
      EXPECT_FALSE(text->Overflows()) << name << ": " << text->GetText();
    }
  }
};

TEST_F(LevelFormsTest, ThePauseMenuStopsTheClockAndResumesRestartsOrLeavesTheLevel) {
  GameForm& level = Play(kTimed);
  StartClock();
  Step(2);
  // Read after play has begun, so the checks below compare with a running clock and not with its
  // full 100 s.
  const int before = level.DownTime();
  TapOn(ById(level, "varSet"));
  Step(0.5);
  ASSERT_NE(Pause(), nullptr);
  EXPECT_EQ(Pause()->Object().At("panel").GetTransform().LocalScale().x, 1);
  EXPECT_EQ(ById(*Pause(), "varTitle").Get<engine::Text>().GetText(), "Paused");
  ExpectTextsFit(*Pause(), "pause");
  Shot("pause");
  Step(5);
  // Five seconds behind the menu cost nothing.
  EXPECT_EQ(level.DownTime(), before);

  // Continue: the clock goes on from where it stood.
  TapOn(ById(*Pause(), "varContinue"));
  Step(0.2);
  EXPECT_EQ(Pause(), nullptr);
  Step(2);
  EXPECT_LT(level.DownTime(), before);
  // A range, as the part of a second counted before the pause is kept: 2.2 s more plus a rest of
  // up to one second make two or three ticks.
  EXPECT_GE(level.DownTime(), before - 3);

  // Start over: a new board whose clock waits for the first tap, and the resume is not run.
  TapOn(ById(level, "varSet"));
  Step(0.5);
  TapOn(ById(*Pause(), "varRestart"));
  // Long enough for the new board to be built and its 24 tiles revealed, so that the state is back
  // to gaming.
  Step(3);
  EXPECT_EQ(Pause(), nullptr);
  EXPECT_EQ(Manager().boxItemList.size(), 24u);
  EXPECT_EQ(Manager().gameState, EGameState::gaming);
  const int fresh = level.DownTime();
  Step(3);
  // Nothing was tapped on the new board, so three more seconds leave its clock alone. Had the
  // menu's resume run as well, the clock would be ticking here.
  EXPECT_EQ(level.DownTime(), fresh);

  // Home: the level screen goes with the menu.
  TapOn(ById(level, "varSet"));
  Step(0.5);
  TapOn(ById(*Pause(), "varHome"));
  Step(0.5);
  EXPECT_EQ(Pause(), nullptr);
  EXPECT_EQ(Form(), nullptr);
}

TEST_F(LevelFormsTest, TheSoundSwitchMutesBothSoundGroupsAndTheMusicSwitchTheMusic) {
  GameForm& level = Play(kTimed);
  TapOn(ById(level, "varSet"));
  Step(0.5);
  ASSERT_NE(Pause(), nullptr);
  // Whatever the game sounds were before, the switch follows the interface's sounds.
  app::boot::SoundExtension::Mute(Sounds(), "Sound", true);
  // The groups now differ: game sounds muted, interface sounds not. One tap has to mute both;
  // flipping each group by itself would turn the game sounds back on.
  TapOn(ById(*Pause(), "varSound"));
  StepFrames(2);
  EXPECT_TRUE(Muted("UISound"));
  EXPECT_TRUE(Muted("Sound"));
  // The toggle is on when the sound is off.
  EXPECT_TRUE(ById(*Pause(), "varSound").Get<engine::Toggle>().IsOn());
  TapOn(ById(*Pause(), "varSound"));
  StepFrames(2);
  EXPECT_FALSE(Muted("UISound"));
  EXPECT_FALSE(Muted("Sound"));

  TapOn(ById(*Pause(), "varMusic"));
  StepFrames(2);
  EXPECT_TRUE(Muted("Music"));
  // The music switch leaves the other groups as they were.
  EXPECT_FALSE(Muted("UISound"));
  Shot("pause_music_off");

  // Opened again, the switches show what is muted.
  TapOn(ById(*Pause(), "varContinue"));
  Step(0.3);
  TapOn(ById(level, "varSet"));
  Step(0.5);
  EXPECT_TRUE(ById(*Pause(), "varMusic").Get<engine::Toggle>().IsOn());
  EXPECT_FALSE(ById(*Pause(), "varSound").Get<engine::Toggle>().IsOn());
}

TEST_F(LevelFormsTest, TimeOverOffersTheReviveUntilItsBarIsFullThenTheLevelIsLost) {
  // The seconds that the offer's bar takes to fill; set before the offer opens.
  Manager().resurrectionBtn_time = 5;
  GameForm& level = Play(kShort);
  StartClock();
  Step(3.5);
  ASSERT_NE(TimeOver(), nullptr);
  EXPECT_EQ(ById(*TimeOver(), "varAddtime_text").Get<engine::Text>().GetText(), "+ 30s");
  EXPECT_TRUE(ById(*TimeOver(), "varTitle_us").IsActiveSelf());
  EXPECT_FALSE(ById(*TimeOver(), "varTitle_br").IsActiveSelf());
  ExpectTextsFit(*TimeOver(), "time_over");
  Step(1.5);
  // The clock ran out about 0.6 s before the offer was checked, and 1.5 s have passed since: about
  // 2 of 5 s, or 0.4. The tolerance of 0.05 is a quarter of a second of the bar.
  EXPECT_NEAR(ById(*TimeOver(), "varMask").Get<engine::Image>().FillAmount(), 2.0f / 5, 0.05f);
  Shot("time_over");

  // Brings the offer to about 5.3 s, just past its five.
  Step(3.2);
  EXPECT_EQ(TimeOver(), nullptr);
  ASSERT_NE(Fail(), nullptr);
  EXPECT_EQ(ById(*Fail(), "varDes").Get<engine::Text>().GetText(), "So close! Give this board another go.");
  ExpectTextsFit(*Fail(), "fail");
  Shot("fail");

  // Try again: the same level on the same screen, with its full clock.
  TapOn(ById(*Fail(), "varRetry_btn"));
  Step(3);
  EXPECT_EQ(Fail(), nullptr);
  // Retry rebuilds the board inside the open form, so the reference taken at the start still
  // holds.
  EXPECT_EQ(Form(), &level);
  EXPECT_EQ(Manager().boxItemList.size(), 24u);
  EXPECT_FALSE(level.IsShowRevival());
}

TEST_F(LevelFormsTest, TheBackKeyOnTimeOverOpensTheFailFormOnceAndHomeLeavesTheLevel) {
  Manager().resurrectionBtn_time = 5;
  Play(kShort);
  StartClock();
  Step(3.5);
  ASSERT_NE(TimeOver(), nullptr);
  ReleaseBack();
  StepFrames(2);
  EXPECT_EQ(TimeOver(), nullptr);
  ASSERT_NE(Fail(), nullptr);
  GameFailForm* fail = Fail();
  // The pointer alone would not show a second opening if the same form object were used again; the
  // serial id tells the openings apart.
  const int opening = fail->SerialId();
  // Longer than the five seconds of the bar, so a bar still running behind the fail form would
  // show itself.
  Step(6);  // the stopped bar opens nothing more
  ASSERT_EQ(Fail(), fail);
  EXPECT_EQ(fail->SerialId(), opening);

  TapOn(ById(*fail, "varHome_btn"));
  Step(0.5);
  EXPECT_EQ(Fail(), nullptr);
  EXPECT_EQ(Form(), nullptr);
}

TEST_F(LevelFormsTest, TheFormsSpeakPortugueseWithTheirOwnTitles) {
  // Set before the level opens, so each form below is opened in this language.
  Speak(framework::Language::PortugueseBrazil);
  Manager().resurrectionBtn_time = 5;
  GameForm& level = Play(kShort);
  TapOn(ById(level, "varSet"));
  Step(0.5);
  ASSERT_NE(Pause(), nullptr);
  EXPECT_EQ(ById(*Pause(), "varTitle").Get<engine::Text>().GetText(), "Pausa");
  ExpectTextsFit(*Pause(), "pause_pt");
  Shot("pause_pt");
  TapOn(ById(*Pause(), "varContinue"));
  Step(0.3);
  // The pause came before the first tap, so the whole three seconds are still there to run out.
  StartClock();
  Step(3.5);
  ASSERT_NE(TimeOver(), nullptr);
  EXPECT_FALSE(ById(*TimeOver(), "varTitle_us").IsActiveSelf());
  EXPECT_TRUE(ById(*TimeOver(), "varTitle_br").IsActiveSelf());
  ExpectTextsFit(*TimeOver(), "time_over_pt");
  Shot("time_over_pt");
  ReleaseBack();
  Step(0.5);
  ASSERT_NE(Fail(), nullptr);
  EXPECT_EQ(ById(*Fail(), "varRetry_text").Get<engine::Text>().GetText(), "Tentar de novo");
  ExpectTextsFit(*Fail(), "fail_pt");
  Shot("fail_pt");
}

}  // namespace
}  // namespace game

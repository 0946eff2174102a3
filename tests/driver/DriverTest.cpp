/*
 * Runs the whole game inside the test and steers it with the driver's text commands, checking the
 * JSON object that each one answers. The fixture lets start-up finish, closes its forms and lays
 * the kit's demo scene in their place, so that commands meet known controls. Ok and Error wrap
 * Driver::Run for commands that must succeed or fail, and both report the command line when the
 * outcome is the wrong one. Game time moves by commands such as step and wait, so animations and
 * loading advance only when a test asks for it.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "app/Program.h"
#include "core/File.h"
#include "engine/Engine.h"
#include "engine/assets/AssetSource.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/Templates.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "framework/Framework.h"
#include "framework/ui/FormLogic.h"
#include "framework/ui/UIComponent.h"
#include "tests/support/TempDir.h"
#include "tools/driver/Driver.h"
#include "ui/KitShowcase.h"

namespace driver {
namespace probe {

/// A form of the tests' own, which counts the taps on its button.
class ProbeForm final : public framework::FormLogic {
 public:
  int taps = 0;

 protected:
  void OnOpen(const framework::UserData& userData) override {
    FormLogic::OnOpen(userData);
    // The subscription is handed to WhileOpen, which ties it to the time the form is open. The
    // space in the button's name is deliberate: a tap target has to be read to the end of its
    // line.
    WhileOpen(Object().Get<engine::Button>("ok now").OnClick([this] { ++taps; }));
  }
};

}  // namespace probe

namespace {

using core::Json;
using ::testing::HasSubstr;

class DriverTest : public ::testing::Test {
 protected:
  /// Start-up of this device ends on the first level's guide; nothing opens by itself after it.
  static constexpr const char* kStartUp = "wait GuideForm 60";

  /// The commands are tried on the kit's demo, whose controls stay put: the first screen is closed and the
  /// demo laid beside the running game.
  DriverTest() {
    driver.Run(kStartUp);
    auto& forms = framework::Framework::Get<framework::UIComponent>();
    // Forms that are still loading are closed as well, or one of them could open later on top of
    // the demo.
    forms.CloseAllLoadingForms();
    forms.CloseAllLoadedForms();
    driver.GetProgram().GetEngine().GetTemplates().Load(std::string(ui::KitShowcase::kScene))->Instantiate();
    driver.Run("step 0.1");
  }

  /// A device that has chosen its language and agreed before, so that start-up asks for neither.
  static app::ProgramOptions Options(const tests::TempDir& dataDir) {
    // The file has to exist before the Driver is built, because the settings are read during
    // start-up.
    core::WriteFileAtomically(std::filesystem::path(dataDir.Path()) / "settings.json",
                              R"({"Setting.Language":"English","PrivacyPolicy0":true})");
    app::ProgramOptions options;
    options.dataDir = dataDir.Path();
    options.size = {1080, 1920};
    return options;
  }

  /// Runs a command that must succeed.
  Json Ok(std::string_view line) {
    // Run answers nothing for blank lines and remarks, and here that counts as a failure too. The
    // check does not end the test; the caller goes on with an empty Json.
    const auto answer = driver.Run(line);
    EXPECT_TRUE(answer && (*answer)["ok"].AsBool())
        << line << " answered " << (answer ? answer->Dump() : "nothing");
    return answer ? *answer : Json();
  }
  /// Runs a command that must fail, and answers its error.
  std::string Error(std::string_view line) {
    const auto answer = driver.Run(line);
    if (!answer || (*answer)["ok"].AsBool()) {
      ADD_FAILURE() << line << " answered " << (answer ? answer->Dump() : "nothing");
      // The empty text also fails the caller's search for a message, so a command that wrongly
      // succeeded cannot slip through.
      return {};
    }
    return (*answer)["error"].AsString();
  }

  /// The words of every visible text.
  std::vector<std::string> Words() {
    std::vector<std::string> words;
    // The answer is kept in a variable because Items refers into it; looping over a temporary
    // would leave the loop reading a destroyed object.
    const Json answer = Ok("texts");
    for (const Json& text : answer["texts"].Items()) words.push_back(text["text"].AsString());
    return words;
  }

  ui::KitShowcase& Showcase() {
    return *driver.GetProgram().GetEngine().GetWorld().FindFirst<ui::KitShowcase>();
  }

  // The folder is declared before the driver: Options writes the settings into it while the driver
  // is being initialised, and it is removed only after the driver is gone.
  tests::TempDir dataDir;
  Driver driver{Options(dataDir), 7};
};

TEST_F(DriverTest, StepsTheClockAndAnswersEachCommandWithOneObject) {
  EXPECT_FALSE(driver.Run("").has_value());
  EXPECT_FALSE(driver.Run("# a remark").has_value());

  const double start = driver.GetClock().Seconds();
  const Json stepped = Ok("step 0.5");
  // The clock moves in fixed frames of a sixtieth of a second, so half a second is 30 of them.
  EXPECT_EQ(stepped["frames"].AsInt(), 30);
  EXPECT_NEAR(driver.GetClock().Seconds() - start, 0.5, 1e-9);

  const Json state = Ok("state");
  EXPECT_TRUE(state["forms"].IsArray());
  EXPECT_FALSE(driver.AnyFailed());
}

TEST_F(DriverTest, AFaultyCommandFailsWithAMessageAndTheNextOneRunsAsUsual) {
  // Each row pairs a command with a part of its error. They cover unknown names, a wrong number of
  // arguments, words where numbers belong and values out of range; on the screen of 1080 x 1920,
  // for instance, 540 2000 lies below the lower edge.
  const std::pair<std::string, std::string> cases[] = {
      {"fly", "unknown command 'fly'"},
      {"step", "usage: step SECONDS"},
      {"step soon", "SECONDS must be a number"},
      {"step -1", "between 0 and"},
      {"tap", "usage: tap"},
      {"tap Nowhere/button", "no open form or scene object 'Nowhere'"},
      {"tap KitDemo/ghost", "has no child or id 'ghost'"},
      {"drag 1 2 3", "usage: drag X Y X Y"},
      {"tap 540 2000", "540 2000 lies outside the screen of 1080 x 1920"},
      {"tap 540 middle", "Y must be a number, not 'middle'"},
      {"drag 10 10 -5 10", "-5 10 lies outside the screen"},
      {"wait SettingForm 0.1", "SettingForm did not open within 0.1 seconds"},
      {"type hello", "nothing takes typed text"},
      {"solve 1 2", "usage: solve [PAIRS]"},
      {"solve many", "PAIRS must be a whole number"},
      {"ad sometimes", "none of reward, close, fail, none and player"},
  };
  for (const auto& [line, message] : cases) EXPECT_THAT(Error(line), HasSubstr(message)) << line;
  EXPECT_TRUE(driver.AnyFailed());
  // After all these errors the driver still carries out a valid command.
  Ok("step 0.1");
}

TEST_F(DriverTest, TapsReachTheTopmostControlOnly) {
  Ok("step 0.5");
  // The gold is compared with its value before the tap, so the test does not depend on what the
  // demo starts with.
  const int gold = Showcase().Gold();
  const Json tapped = Ok("tap KitDemo/play");
  // A target may be a short id below its root; the answer names the full path of what was hit.
  EXPECT_THAT(tapped["reached"].AsString(), HasSubstr("KitDemo/popup/panel/play"));
  EXPECT_EQ(Showcase().Gold(), gold + ui::KitShowcase::kPlayGold);

  // The dim backdrop covers the button behind the popup: the tap lands on it and fails.
  EXPECT_THAT(Error("tap KitDemo/reopen"), HasSubstr("covered by KitDemo/popup/dim"));
  EXPECT_TRUE(Showcase().IsPopupOpen());

  Ok("back");
  // The popup counts as closed at once, but its button is hidden only when the fade is over, hence
  // the step before the next tap.
  EXPECT_FALSE(Showcase().IsPopupOpen());
  Ok("step 0.5");  // the popup fades away
  EXPECT_THAT(Error("tap KitDemo/play"), HasSubstr("hidden"));
  Ok("tap KitDemo/reopen");
  EXPECT_TRUE(Showcase().IsPopupOpen());
}

TEST_F(DriverTest, TextsFollowTheLanguageAndTheCulture) {
  Ok("step 0.5");
  Ok("tap KitDemo/play");
  // The amounts belong together: 20,000 - 3,700 = 16,300. The claim further down adds 3,750, which
  // makes 7,450 and leaves 12,550, written with dots in Portuguese.
  EXPECT_THAT(Words(),
              ::testing::IsSupersetOf({"Settings", "Play", "3,700/20,000", "16,300 more to cash out"}));

  Ok("tap KitDemo/claim");
  Ok("tap KitDemo/portuguese");
  EXPECT_EQ(Showcase().GetLanguage(), framework::Language::PortugueseBrazil);
  // The toast that is up speaks the new language too, and popped to its full size though a second replaced
  // it.
  EXPECT_THAT(Words(), ::testing::Contains("+3.750 de ouro!"));
  Ok("step 0.5");
  EXPECT_EQ(driver.GetProgram()
                .GetEngine()
                .GetWorld()
                .FindByName("KitDemo")
                ->At("toast")
                .GetTransform()
                .LocalScale(),
            engine::Vec2(1));
  EXPECT_THAT(Words(), ::testing::IsSupersetOf(
                           {"Configurações", "Jogar", "7.450/20.000", "Faltam 12.550 para sacar"}));
}

// A switch that is still sliding keeps the look of where it is going when the language changes.
TEST_F(DriverTest, ASwitchTurnedJustBeforeTheLanguageShowsItsNewState) {
  Ok("step 0.5");
  Ok("tap KitDemo/sound");
  // No time is stepped between the two taps, so the language changes while the switch is still
  // sliding from on to off.
  Ok("tap KitDemo/portuguese");
  Ok("step 0.5");
  engine::SceneObject& sound =
      driver.GetProgram().GetEngine().GetWorld().FindByName("KitDemo")->At("popup/panel/sound");
  EXPECT_TRUE(sound.At("text_off").IsActiveSelf());
  EXPECT_FALSE(sound.At("text_on").IsActiveSelf());
  EXPECT_THAT(Words(), ::testing::Contains("NÃO"));
}

TEST_F(DriverTest, ListsTheButtonsWithTheirRectanglesFromTheTopLeft) {
  Ok("step 0.5");
  const Json answer = Ok("buttons");
  const Json& buttons = answer["buttons"];
  const Json* play = nullptr;
  for (const Json& button : buttons.Items()) {
    // The id is tested for first, since a button may be listed without one.
    if (button.Has("id") && button["id"].AsString() == "play") play = &button;
  }
  ASSERT_NE(play, nullptr) << buttons.Dump();
  EXPECT_EQ((*play)["label"].AsString(), "Play");
  EXPECT_TRUE((*play)["interactable"].AsBool());
  EXPECT_TRUE((*play)["reachable"].AsBool());
  // The button behind the popup's backdrop is there, but a tap does not reach it.
  const auto reopen = std::find_if(buttons.Items().begin(), buttons.Items().end(), [](const Json& button) {
    return button["path"].AsString() == "KitDemo/reopen";
  });
  ASSERT_NE(reopen, buttons.Items().end());
  EXPECT_FALSE((*reopen)["reachable"].AsBool());

  // Tapping the middle of the reported rectangle by its coordinates reaches the same button.
  const Json& rect = (*play)["rect"];
  // The rectangle is left, top, width and height, so half the width and height added to its corner
  // gives the middle.
  const int x = rect[0].AsInt() + rect[2].AsInt() / 2;
  const int y = rect[1].AsInt() + rect[3].AsInt() / 2;
  const int gold = Showcase().Gold();
  Ok("tap " + std::to_string(x) + " " + std::to_string(y));
  EXPECT_EQ(Showcase().Gold(), gold + ui::KitShowcase::kPlayGold);
}

TEST_F(DriverTest, FindsFormsByTheirClassAndNamesPathsFromThem) {
  constexpr const char* kLayout = "Assets/Game/UI/UIForms/ProbeForm.layout";
  const std::string file = dataDir / "ProbeForm.xml";
  core::WriteFileAtomically(
      file,
      R"(<ProbeForm stretch="0"><Use piece="Dim"/><Use piece="Button" name="ok now" label="Probe"/></ProbeForm>)");
  engine::Engine& engine = driver.GetProgram().GetEngine();
  // The layout's asset path is redirected to the temporary file, and the form's class is
  // registered so that the layout can name it. Both have to happen before the form is opened.
  engine.GetAssetSource().SetReplacements({{kLayout, file}});
  engine.GetComponentRegistry().Add<probe::ProbeForm>();

  EXPECT_THAT(Error("wait ProbeForm 0.2"), HasSubstr("did not open"));
  framework::Framework::Get<framework::UIComponent>().OpenForm(kLayout, "Popup");
  EXPECT_GE(Ok("wait ProbeForm 2")["waited"].AsDouble(), 0);
  // The demo is a scene object and no form, so it is missing from this list.
  EXPECT_EQ(Ok("state")["forms"].Dump(), R"(["ProbeForm"])");

  // A target is the rest of the line, spaces and all.
  EXPECT_EQ(Ok("tap ProbeForm/ok now")["reached"].AsString(), "ProbeForm/ok now");
  const auto* form =
      dynamic_cast<probe::ProbeForm*>(framework::Framework::Get<framework::UIComponent>().GetForm(kLayout));
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->taps, 1);
  // The new form's backdrop now covers the demo, which could be tapped before.
  EXPECT_THAT(Error("tap KitDemo/play"), HasSubstr("covered by ProbeForm/dim"));

  const Json answer = Ok("texts");
  const auto& texts = answer["texts"].Items();
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const Json& text) {
    return text["path"].AsString() == "ProbeForm/ok now/label" && text["text"].AsString() == "Probe";
  })) << answer.Dump();
}

TEST_F(DriverTest, TypesIntoTheFocusedInputLiterally) {
  Ok("step 0.5");
  Ok("tap KitDemo/popup/panel/input");
  // The brackets must reach the value and the screen as typed, not be taken for markup.
  Ok("type Ana <b>Maria</b>");
  auto* field = driver.GetProgram().GetEngine().GetWorld().FindFirst<engine::InputField>();
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->Value(), "Ana <b>Maria</b>");
  EXPECT_THAT(Words(), ::testing::Contains("Ana <b>Maria</b>"));
}

TEST_F(DriverTest, WritesAShotOfTheFrame) {
  Ok("step 0.5");
  // The folder shots does not exist yet; the command has to create it.
  const std::string file = dataDir / "shots/kit.png";
  const Json answer = Ok("shot " + file);
  EXPECT_EQ(answer["size"].Dump(), "[1080,1920]");
  std::ifstream png(file, std::ios::binary);
  char signature[8] = {};
  png.read(signature, sizeof signature);
  // A PNG file starts with a byte that is no letter, followed by the letters PNG, so the
  // comparison skips the first byte.
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
  // The lower bound tells a real picture from a file that holds little more than headers.
  EXPECT_GT(std::filesystem::file_size(file), 10'000u);
}

TEST_F(DriverTest, RunsAStreamOfLinesAndExitsWithOneWhenACommandFailed) {
  std::istringstream in("step 0.1\n\nstate\nfly\nstep 0.1\n");
  std::ostringstream out;
  // The unknown command fly makes the exit code 1 but does not end the run: the step after it is
  // still answered.
  EXPECT_EQ(driver.RunAll(in, out), 1);
  std::istringstream lines(out.str());
  std::vector<bool> oks;
  for (std::string line; std::getline(lines, line);) oks.push_back(Json::Parse(line)["ok"].AsBool());
  // Five lines give four answers, as the blank one is passed over in silence.
  EXPECT_EQ(oks, (std::vector<bool>{true, true, false, true}));
}

}  // namespace
}  // namespace driver

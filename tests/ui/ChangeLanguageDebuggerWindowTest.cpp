// The developer page that switches the language: it stores the choice and restarts the framework alone.
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "app/SingletonManager.h"
#include "framework/base/BaseComponent.h"
#include "framework/debugger/DebuggerComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/setting/SettingComponent.h"
#include "tests/framework/support/FrameworkTest.h"
#include "ui/ChangeLanguageDebuggerWindow.h"

namespace ui {
namespace {

using ::testing::ElementsAre;

/// Writes down what the window draws and presses the button it is told to.
class PressingPanel final : public framework::DebuggerPanel {
 public:
  void Label(std::string_view richText) override { drawn.emplace_back(richText); }
  // The brackets mark where a row begins and ends, so the drawn list shows which buttons share it.
  void BeginRow() override { drawn.emplace_back("["); }
  void EndRow() override { drawn.emplace_back("]"); }
  bool Button(std::string_view text, float height) override {
    // The cast drops the decimals, so a height of 30 is noted as "@30".
    drawn.push_back(std::string(text) + "@" + std::to_string(static_cast<int>(height)));
    // Only the label is compared, so a test names a button without its height. Returning true is
    // what the window takes for a press.
    return text == pressed;
  }

  std::vector<std::string> drawn;
  std::string pressed;
};

class ChangeLanguageDebuggerWindowTest : public framework::FrameworkTest {
 protected:
  ChangeLanguageDebuggerWindowTest() {
    registry.Add<framework::BaseComponent, framework::LocalizationComponent, framework::SettingComponent,
                 framework::DebuggerComponent>();
    // The framework's markup below names this scene as its launcher. Its single node is how the
    // test later recognises that the scene was loaded.
    WriteAsset("Launcher.scene", R"(<Node name="Launcher"/>)");
    Build(R"(<Node name="Framework"><Add type="BaseComponent" launcher="Launcher.scene"/>
               <Add type="LocalizationComponent"/><Add type="SettingComponent"/>
               <Add type="DebuggerComponent"/></Node>)");
    auto& debugger = framework::Framework::Get<framework::DebuggerComponent>();
    debugger.RegisterWindow("Other/Change Language", std::make_shared<ChangeLanguageDebuggerWindow>());
    debugger.SelectWindow("Other/Change Language");
  }
};

TEST_F(ChangeLanguageDebuggerWindowTest, AButtonStoresItsLanguageAndTheNextUpdateRestartsTheFrameworkOnly) {
  // The manager is shared by the whole process, so another test may have filled it already. The
  // count is taken after this, as the base for the last check.
  if (app::SingletonManager::Instance().Count() == 0) app::SingletonManager::Instance().Initialize();
  const std::size_t singletons = app::SingletonManager::Instance().Count();
  PressingPanel panel;
  framework::Framework::Get<framework::DebuggerComponent>().Draw(panel);
  EXPECT_THAT(panel.drawn, ElementsAre("<b>Change Language</b>", "[", "Chinese Simplified@30",
                                       "Chinese Traditional@30", "English@30", "]"));
  // Frames pass with no button pressed and the framework stays, so the restart further down can be
  // put down to the press.
  StepFrames();
  ASSERT_NE(world.FindByName("Framework"), nullptr) << "nothing was pressed";

  panel.pressed = "Chinese Simplified";
  framework::Framework::Get<framework::DebuggerComponent>().Draw(panel);
  // Language and setting are checked before any frame runs: they change within Draw itself, while
  // the restart waits for the next update. The reference is not used after that restart.
  const auto& localization = framework::Framework::Get<framework::LocalizationComponent>();
  EXPECT_EQ(localization.GetLanguage(), framework::Language::ChineseSimplified);
  EXPECT_EQ(localization.LanguageAcronym(), "cn");
  EXPECT_EQ(framework::Framework::Get<framework::SettingComponent>().GetString("Setting.Language"),
            "ChineseSimplified");

  StepFrames();
  EXPECT_EQ(world.FindByName("Framework"), nullptr) << "the framework did not restart";
  EXPECT_NE(world.FindByName("Launcher"), nullptr);
  // None of the soft restart's own steps ran: the singletons are all still known.
  EXPECT_EQ(app::SingletonManager::Instance().Count(), singletons);
}

}  // namespace
}  // namespace ui

/*
 * Draws a debugger window on a recording panel and follows a button press to a restart of the
 * whole framework. Draw hands the panel to the selected window, whose button sets a flag. The
 * update in the next frame reads the flag and shuts the framework down with Restart, which brings
 * up the launcher scene.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "framework/base/BaseComponent.h"
#include "framework/debugger/DebuggerComponent.h"
#include "tests/framework/support/FrameworkTest.h"

namespace framework {
namespace {

using ::testing::ElementsAre;

/// Writes down what a window draws, and presses the buttons it is told to.
class RecordingPanel final : public DebuggerPanel {
 public:
  void Label(std::string_view richText) override { drawn.emplace_back(richText); }
  void BeginRow() override { drawn.emplace_back("["); }
  void EndRow() override { drawn.emplace_back("]"); }
  // Reports a press on every draw for as long as pressed equals the text, so a test sets pressed
  // before it calls Draw.
  bool Button(std::string_view text, float) override {
    drawn.emplace_back(text);
    return text == pressed;
  }

  std::vector<std::string> drawn;
  std::string pressed;
};

/// Restarts the framework in the update after its button was pressed.
class RestartWindow final : public DebuggerWindow {
 public:
  void OnDraw(DebuggerPanel& panel) override {
    panel.Label("<b>Change Language</b>");
    panel.BeginRow();
    // Only notes the press, so that the framework is not torn down while the debugger is still in
    // the middle of drawing.
    if (panel.Button("English", 30)) m_Restart = true;
    panel.EndRow();
  }
  void OnUpdate(float, float) override {
    if (m_Restart) Framework::Shutdown(ShutdownType::Restart);
  }

 private:
  bool m_Restart = false;
};

class DebuggerTest : public FrameworkTest {
 protected:
  DebuggerTest() {
    // Build makes components from the type names in the markup, so the types have to be registered
    // first, and the launcher scene must be written for the restart to load.
    registry.Add<BaseComponent, DebuggerComponent>();
    WriteAsset("Launcher.scene", R"(<Node name="Launcher"/>)");
    Build(R"(<Node name="Framework"><Add type="BaseComponent" launcher="Launcher.scene"/>
               <Add type="DebuggerComponent"/></Node>)");
    debugger = &Framework::Get<DebuggerComponent>();
  }

  DebuggerComponent* debugger = nullptr;
  RecordingPanel panel;
};

TEST_F(DebuggerTest, TheSelectedWindowDrawsAndMayRestartTheFrameworkFromItsUpdate) {
  debugger->RegisterWindow("Other/Language", std::make_shared<RestartWindow>());
  EXPECT_THROW(debugger->RegisterWindow("Other/Language", std::make_shared<RestartWindow>()),
               std::logic_error);
  EXPECT_FALSE(debugger->SelectWindow("Other/Nothing"));
  // Nothing is selected yet, and the failed SelectWindow did not change that, so nothing is drawn.
  debugger->Draw(panel);
  EXPECT_TRUE(panel.drawn.empty());

  ASSERT_TRUE(debugger->SelectWindow("Other/Language"));
  panel.pressed = "English";
  debugger->Draw(panel);
  EXPECT_THAT(panel.drawn, ElementsAre("<b>Change Language</b>", "[", "English", "]"));

  StepFrames();
  EXPECT_EQ(Framework::Find<DebuggerComponent>(), nullptr) << "the framework did not restart";
  EXPECT_EQ(world.FindByName("Framework"), nullptr);
  EXPECT_NE(world.FindByName("Launcher"), nullptr);
}

}  // namespace
}  // namespace framework

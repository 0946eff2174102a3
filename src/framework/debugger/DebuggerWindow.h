// A page of developer tools. It describes itself anew each time it is drawn.
#pragma once

#include <string_view>

namespace framework {

/// What a window draws on: a scrolling column of labels and rows of buttons.
class DebuggerPanel {
 public:
  virtual ~DebuggerPanel() = default;

  virtual void Label(std::string_view richText) = 0;
  virtual void BeginRow() = 0;
  virtual void EndRow() = 0;
  /// True when the button was pressed since the last drawing.
  virtual bool Button(std::string_view text, float height) = 0;
};

class DebuggerWindow {
 public:
  virtual ~DebuggerWindow() = default;

  /// Once a frame while the window is selected.
  virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  virtual void OnDraw(DebuggerPanel& panel) = 0;
};

}  // namespace framework

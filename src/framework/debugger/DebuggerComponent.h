// Holds the debugger windows, by path, and runs the selected one.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/FrameworkComponent.h"
#include "framework/debugger/DebuggerWindow.h"

namespace framework {

class DebuggerComponent final : public FrameworkComponent {
 public:
  /// A taken path is an error.
  void RegisterWindow(const std::string& path, std::shared_ptr<DebuggerWindow> window);
  /// False, and none is selected, when there is no such window.
  bool SelectWindow(std::string_view path);
  /// Draws the selected window.
  void Draw(DebuggerPanel& panel);

 private:
  void OnStep(float elapseSeconds, float realElapseSeconds) override;
  void OnShutdown() override;

  std::map<std::string, std::shared_ptr<DebuggerWindow>, std::less<>> m_Windows;
  std::shared_ptr<DebuggerWindow> m_Selected;
};

}  // namespace framework

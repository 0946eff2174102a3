// A developer page that switches the language and restarts the framework with it. Nothing registers it with
// the debug console yet.
#pragma once

#include "framework/debugger/DebuggerWindow.h"
#include "framework/localization/Language.h"

namespace ui {

class ChangeLanguageDebuggerWindow final : public framework::DebuggerWindow {
 public:
  static constexpr float kButtonHeight = 30;

  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnDraw(framework::DebuggerPanel& panel) override;

 private:
  void ChangeTo(framework::Language language);

  bool m_NeedRestart = false;
};

}  // namespace ui

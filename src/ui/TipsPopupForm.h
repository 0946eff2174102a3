// The toast: one short message on a dark pill above everything. A new text replaces the one shown, and
// the toast goes 3 seconds of real time after the last one arrived. The pointer passes through it.
#pragma once

#include <memory>

#include "engine/tween/Tween.h"
#include "ui/TextPromptParams.h"
#include "ui/UGuiForm.h"

namespace engine {
class Text;
}

namespace ui {

class TipsPopupForm final : public UGuiForm {
 public:
  static constexpr float kPopSeconds = 0.25f;
  static constexpr float kPopStartScale = 0.8f;
  static constexpr float kFadeOutSeconds = 0.25f;
  static constexpr float kNudgeScale = 0.06f;
  static constexpr float kNudgeSeconds = 0.25f;

  /// Shows the parameters' text in their colour and starts their time anew.
  void UpdateText(std::shared_ptr<TextPromptParams> params);

  const engine::Text& Text() const { return *text_tips; }

 protected:
  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

 private:
  void PopIn();

  engine::Handle<engine::Text> text_tips;
  engine::Handle<engine::SceneObject> m_Pill;
  /// The close that is due.
  engine::Tween tween;
  engine::Tween m_FadeOut;
};

}  // namespace ui

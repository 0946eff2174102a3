#include "ui/TipsPopupForm.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace ui {

void TipsPopupForm::OnInit(const framework::UserData& userData) {
  UGuiForm::OnInit(userData);
  text_tips = Object().Get<engine::Text>("img_mask/text_tips");
  m_Pill = Object().At("img_mask");
}

void TipsPopupForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  PopIn();
  if (auto params = userData.Share<TextPromptParams>()) UpdateText(std::move(params));
}

void TipsPopupForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  tween.Kill();
  m_FadeOut.Kill();
  UGuiForm::OnClose(isShutdown, userData);
}

void TipsPopupForm::UpdateText(std::shared_ptr<TextPromptParams> params) {
  if (!params) return;
  // A text that replaces one on show gives the pill a small nudge, so that the change is seen.
  if (tween.IsActive()) {
    engine::KillTweensOf(*m_Pill, /*complete=*/true);
    engine::PunchScale(*m_Pill, {kNudgeScale, kNudgeScale}, kNudgeSeconds, 4).SetRealTime();
  }
  text_tips->SetLiteralText(params->content);
  text_tips->SetColor(params->color);

  tween.Kill();
  m_FadeOut.Kill();
  engine::KillTweensOf(Object());
  CachedCanvasGroup().SetAlpha(1);
  const float showTime = params->showTime;
  // The pill fades in the last moment of its time, and the form closes when that time is up.
  if (showTime > kFadeOutSeconds) {
    m_FadeOut = engine::DelayedCall(WhileOpen(), showTime - kFadeOutSeconds, [this] {
                  engine::FadeTo(CachedCanvasGroup(), 0, kFadeOutSeconds).SetRealTime();
                }).SetRealTime();
  }
  // Closing ends this call's owner while it runs, so it keeps what it needs afterwards on its own stack.
  tween = engine::DelayedCall(WhileOpen(), showTime, [this, params = std::move(params)]() mutable {
            const std::shared_ptr<TextPromptParams> shown = std::move(params);
            Close(false);
            shown->Clear();
          }).SetRealTime();
}

void TipsPopupForm::PopIn() {
  UGuiForm::PopIn(*m_Pill, kPopSeconds, kPopStartScale);
}

}  // namespace ui

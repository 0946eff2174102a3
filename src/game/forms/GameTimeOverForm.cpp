/*
 * Runs a timed offer in which three things race: the filling bar, the revive button and the back
 * key. Opening the form looks up the level screen and starts two tweens, one for the warning sound
 * and one for the bar. A full bar or the back key goes to Fail, and the button goes to Revive,
 * which lets the ad's answer choose between the level and the fail form.
 */
#include "game/forms/GameTimeOverForm.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameForm.h"
#include "game/GameManager.h"
#include "game/forms/GameFailForm.h"
#include "game/forms/LevelForms.h"
#include "services/AdMediationComponent.h"
#include "services/ReportComponent.h"
#include "services/ReportEventType.h"
#include "ui/UIExtension.h"

namespace game {

void GameTimeOverForm::InitUIProperties() {
  varAddtime_text = &GetField<engine::Text>(0);
  varTips_text = &GetField<engine::Text>(1);
  varRevive_btn = &GetField<engine::Button>(2);
  varRevive_text = &GetField<engine::Text>(3);
  varMask = &GetField<engine::Image>(4);
  varTitle_us = &FieldObject(*this, 5);
  varTitle_br = &FieldObject(*this, 6);
}

void GameTimeOverForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  timeSound = PlayUISound(kTimeOverSound);
  timeSoundTween = engine::DelayedCall(WhileOpen(), kRepeatSoundSeconds, [this] {
                     timeSound = PlayUISound(kTimeOverSound);
                   }).SetRealTime();
  ShowTitleForLanguage(*varTitle_us, *varTitle_br);
  gameForm = FindGameForm();
  const GameManager& manager = GameManager::Instance();
  varAddtime_text->SetText("+ " + std::to_string(manager.resurrection_time) + "s");
  varTips_text->SetText(Localize("Revive.Tap"));
  varRevive_text->SetText(Localize("Revive.Get"));
  varMask->SetFillAmount(0);
  WhileOpen(varRevive_btn->OnClick([this] {
    PlayUISound(kClickSound);
    Revive();
  }));
  // The fill grows evenly from 0 to 1 over resurrectionBtn_time seconds, so with 10 seconds the
  // bar is half full after 5.
  downTime = engine::ValueTo(WhileOpen(), 0.f, 1.f, static_cast<float>(manager.resurrectionBtn_time),
                             [this](float fill) { varMask->SetFillAmount(fill); })
                 .SetEase(engine::Ease::Linear)
                 .SetRealTime()
                 .OnComplete([this] { Fail(); });
  PopIn(Object().At("panel"));
}

void GameTimeOverForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  // The delayed sound is cancelled before the current one is stopped, so it cannot start a new
  // sound afterwards.
  timeSoundTween.Kill();
  downTime.Kill();
  StopUISound(timeSound);
  timeSound.reset();
  UGuiForm::OnClose(isShutdown, userData);
}

void GameTimeOverForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  if (ui::UIExtension::IsBackReleasedFor(*this)) {
    // Stops the bar first, so its completion cannot call Fail a second time.
    downTime.Kill();
    Fail();
  }
}

void GameTimeOverForm::Fail() {
  Close(true);
  ui::UIExtension::OpenUIForm(Forms(), ui::UIFormId::GameFailForm);
}

void GameTimeOverForm::Revive() {
  // Stops the bar while the ad is up; otherwise it could run full and open the fail form before
  // the answer comes.
  downTime.Kill();
  // The answer may come after the form has closed another way; it then does nothing.
  services::AdMediationComponent::Instance().ShowMainRewardAD(
      WhileOpen().Bind([this](bool success, const std::optional<platform::AdInfo>& info) {
        // Copied before Close, so that nothing after it reads this form's members.
        GameForm* level = gameForm;
        Close(true);
        if (!success) {
          ui::UIExtension::OpenUIForm(Forms(), ui::UIFormId::GameFailForm);
          return;
        }
        if (level) level->Revival();
        // The report needs the ad's details, but the revival does not wait for them.
        if (info) {
          services::ReportComponent::Find().CreateADSReport(services::ReportEventType::Revival, *info);
        }
      }));
}

}  // namespace game

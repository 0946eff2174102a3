/*
 * Plays one cloud animation and uses its time scale as a gate. Two real-time delays start with the
 * opening: one opens the level form at 1 s, the other stops the animation at 2.2 s if the
 * load-success event has not come by then. That event sets `over` and restores the time scale, so
 * that a stopped animation can run on to its completion, which closes the form and starts the
 * reveal.
 */
#include "game/GameLoadingForm.h"

#include "app/events/GameLoadSuccessEventArgs.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tweening.h"
#include "framework/Framework.h"
#include "framework/event/EventComponent.h"
#include "framework/ui/UIComponent.h"
#include "game/GameManager.h"
#include "ui/UIExtension.h"
#include "ui/UIFormId.h"

namespace game {

// <GameLoadingForm fields="varAnimation">
void GameLoadingForm::InitUIProperties() {
  m_Animation = &GetField<engine::SkeletonAnimation>(0);
}

void GameLoadingForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  // A true left from an earlier opening would keep the freeze from working while the new board is
  // still being built.
  over = false;
  WhileOpen(framework::Events().Subscribe<app::GameLoadSuccessEventArgs>(
      [this](const app::GameLoadSuccessEventArgs&) { OnGameLoadSuccess(); }));

  m_Animation->SetTimeScale(1);
  m_Animation->ClearTracks();
  WhileOpen(
      m_Animation->OnComplete([this](const engine::TrackEntry& entry) { AwardAnimatinComplete(entry); }));
  m_Animation->SetAnimation(0, "yun_quan", false);

  engine::DelayedCall(WhileOpen(), kOpenLevelSeconds, [] {
    if (auto* ui = framework::Framework::Find<framework::UIComponent>())
      ui::UIExtension::OpenUIForm(*ui, ui::UIFormId::GameForm);
  }).SetRealTime();
  engine::DelayedCall(WhileOpen(), kFreezeSeconds, [this] {
    // The clouds wait, covering the screen, for a board that takes longer to build.
    if (!over) m_Animation->SetTimeScale(0);
  }).SetRealTime();
}

void GameLoadingForm::OnGameLoadSuccess() {
  over = true;
  m_Animation->SetTimeScale(1);
}

void GameLoadingForm::AwardAnimatinComplete(const engine::TrackEntry& /*entry*/) {
  // Ignores a completion that comes once the form is closed, so that it cannot start another
  // reveal.
  if (!IsOpen()) return;
  Close(true);
  GameManager::Instance().StartReveal();
}

void GameLoadingForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  UGuiForm::OnClose(isShutdown, userData);
}

engine::Task<> GameLoadingForm::WaitGameLoading() {
  while (!over) co_await engine::Delay(waitSeconds);
  m_Animation->ClearTracks();
  m_Animation->SetAnimation(0, "title_out", false);
}

}  // namespace game

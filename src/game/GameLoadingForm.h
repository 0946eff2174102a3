// The way into a level: clouds cover the home screen, the level screen opens behind them and builds its
// board, and the clouds part once the board is ready, which starts its reveal.
#pragma once

#include "engine/scene/Handle.h"
#include "engine/task/Task.h"
#include "ui/UGuiForm.h"

namespace engine {
class SkeletonAnimation;
class TrackEntry;
}  // namespace engine

namespace game {

class GameLoadingForm final : public ui::UGuiForm {
 public:
  static constexpr float kOpenLevelSeconds = 1;
  static constexpr float kFreezeSeconds = 2.2f;
  static constexpr float kWaitStepSeconds = 0.1f;

  bool IsBoardReady() const { return over; }
  /// Waits for the board and then lifts the title away; nothing starts it.
  engine::Task<> WaitGameLoading();

 protected:
  void InitUIProperties() override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

 private:
  void AwardAnimatinComplete(const engine::TrackEntry& entry);
  void OnGameLoadSuccess();

  bool over = false;
  float waitSeconds = kWaitStepSeconds;
  engine::SkeletonAnimation* m_Animation = nullptr;
};

}  // namespace game

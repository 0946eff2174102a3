// The coin reward popup: credits a grant of gold the moment it opens, pops a "+ N", flies a handful of coins
// to the gold icon, counts the gold label up and closes itself. The balloon, the big reward, the wheel and a
// level reward taken home credit their gold through it, and never themselves.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/Decimal.h"
#include "engine/scene/Handle.h"
#include "engine/task/Task.h"
#include "ui/UGuiForm.h"
#include "ui/home/CoinRewardParam.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace ui {

/// One coin of the fly: its picture, and the burst it makes where it lands.
class FlyGoldItem final : public engine::Component {
 public:
  static constexpr float kEffectSeconds = 1.0f;

  /// Hides the coin and plays the burst; after a second the coin is hidden and ready to fly again.
  void ShowEnd();

 private:
  void Bind();

  engine::Handle<engine::SceneObject> m_Icon;
  engine::Handle<engine::SceneObject> m_Effect;
  engine::Lifetime m_Landing;
  bool m_Bound = false;
};

class CoinRewardPopupForm final : public UGuiForm {
 public:
  static constexpr float kPopSeconds = 0.3f;
  static constexpr float kHoldSeconds = 0.5f;
  static constexpr float kShrinkSeconds = 0.5f;
  static constexpr float kFlyDelaySeconds = 0.4f;
  static constexpr float kCloseDelaySeconds = 2.2f;
  static constexpr float kFlySeconds = 0.5f;
  static constexpr float kFlyStagger = 0.1f;
  static constexpr int kCountSteps = 50;
  static constexpr double kCountStepSeconds = 0.014;
  static inline const engine::Vec2 kWheelGoldPosition{-121, -19.4f};
  static inline const engine::Vec2 kGoldPosition{-222, -19.4f};

  /// Opens the popup for a grant. Should the form not open, the gold is credited at once and the callback
  /// runs, so that a grant is never lost.
  static void Show(int type, const core::Decimal& addNum, std::function<void()> callback = {});

  /// Counts the gold label from one amount to the other in fifty steps.
  engine::Task<> ShowGoldAnimator(core::Decimal beforNum, core::Decimal endNum);

  const core::Decimal& AddNum() const { return addNum; }

 protected:
  void InitUIProperties() override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

 private:
  void FlyGold();
  void OnCoinLanded(FlyGoldItem& coin);

  engine::Handle<engine::SceneObject> varGold;
  engine::Handle<engine::SceneObject> varGold_icon;
  engine::Handle<engine::Text> varGold_num;
  engine::Handle<engine::SceneObject> varFly;
  engine::Handle<engine::Text> varAdd_gold_num;
  engine::Handle<engine::CanvasGroup> varShow_gold_tra;

  core::Decimal addNum;
  CoinRewardParam* data = nullptr;
  /// Keeps the parameter while the popup is open.
  framework::UserData m_Param;
  std::vector<engine::Handle<FlyGoldItem>> goldList;
  bool m_Landed = false;
};

}  // namespace ui

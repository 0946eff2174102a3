// The lucky offer's popup: the amount and its method, the time left, the three conditions (a level played,
// then two videos) and Redeem. While it is shown the level's countdown holds still.
#pragma once

#include <vector>

#include "cashout/LuckyWithdrawController.h"
#include "engine/scene/Handle.h"
#include "engine/task/Lifetime.h"
#include "ui/UGuiForm.h"

namespace engine {
class Button;
class Image;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace cashout {

class LuckyWithdrawForm final : public ui::UGuiForm, public LuckyWithdrawPopup {
 public:
  /// The conditions' pictures come in this long after the rays.
  static constexpr float kConditionDelaySeconds = 0.3f;
  /// The rays' loop follows their opening this long after it begins.
  static constexpr float kLoopDelaySeconds = 2;
  static constexpr int kOfferSound = 31;

  void InitUI() override;
  void UpdateConditionState(const std::vector<int>* adSpaceDone) override;
  void UpdateCountDownText(double seconds) override;
  void OnClickClose();

  const engine::Text& CountDownText() const { return *varText_down_count; }

 protected:
  void InitUIProperties() override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

 private:
  void PlayAni();
  static void ShowCondition(engine::Button& button, engine::Text& count, bool isDone);

  engine::Handle<engine::Image> varImg_title;
  engine::Handle<engine::Button> varBtn_close;
  engine::Handle<engine::Text> varText_condition_3_num;
  engine::Handle<engine::Text> varText_condition_3;
  engine::Handle<engine::Button> varBtn_condition_3;
  engine::Handle<engine::Text> varText_condition_2;
  engine::Handle<engine::Button> varBtn_condition_2;
  engine::Handle<engine::Text> varText_condition_2_num;
  engine::Handle<engine::Button> varBtn_redeem;
  engine::Handle<engine::Text> varText_down_count;
  engine::Handle<engine::Text> varText_desc;
  engine::Handle<engine::Image> varWithdraw_method;
  engine::Handle<engine::Text> varText_withdraw_method;
  engine::Handle<engine::Text> varText_withdraw_num;
  engine::Handle<engine::SkeletonAnimation> varBg;
  engine::Handle<engine::Text> varText_btn_redeem;
  engine::Handle<engine::Text> varText_condition_1_num;
  engine::Handle<engine::SkeletonAnimation> varCondition_3_Ani;
  engine::Handle<engine::SkeletonAnimation> varCondition_2_Ani;
  engine::Handle<engine::SkeletonAnimation> varCondition_1_Ani;

  engine::Lifetime m_ConditionsIn;
};

}  // namespace cashout

// The cash-out screen, for the gold or the invitation hearts: the balance and what it is worth, the
// payout methods and the amount tiers of the selected one as two grids of toggles, and withdraw, which
// checks the balance and hands over to the account form. It leads to the records and the rules, and the
// first time it runs a three-step guide over its panels.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "cashout/WithdrawRecords.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Handle.h"
#include "ui/UGuiForm.h"

namespace engine {
class Button;
class ColumnLayout;
class Image;
class ScrollView;
class SizeFitter;
class Text;
}  // namespace engine

namespace cashout {

class WithdrawLevelToggleItem;
class WithdrawMethodToggleItem;
class WithdrawToggleChangeEventArgs;

class WithdrawForm final : public ui::UGuiForm {
 public:
  /// Where the guide's words and button go from the panel a step lifts.
  static constexpr float kGuideGap = 40;
  static constexpr int kGuideId = 201;

  /// Locks or frees the toggles, the records button and the scrolling of both grids.
  void SetClick(bool isClick);
  /// Rebuilds the screen from the model: the configuration's method and its first tier are selected.
  void WithDrawSuccessUpdate();

  bool CanClick() const { return canClick; }
  bool IsGuideing() const { return guideing; }
  const std::vector<engine::Handle<WithdrawMethodToggleItem>>& MethodItems() const {
    return m_MethodToggleItems;
  }
  const std::vector<engine::Handle<WithdrawLevelToggleItem>>& LevelItems() const {
    return m_LevelToggleItems;
  }
  const std::optional<WithdrawLevelInfo>& SelectedLevel() const { return m_CurrentSelectLevelInfo; }

 protected:
  void Load(engine::Properties& properties) override;
  void InitUIProperties() override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  void AddLisenter();
  void RefreshUI();
  void DefaultUI();
  void OnConfig();
  void UpdateWithdrawSelectLevel();
  void MethodItemInit();
  void LevelItemInit();
  void UpdateWithdrawMethod(const WithdrawToggleChangeEventArgs& event);
  void CoinExchange();
  void OnGoldUpdate();
  void OnInviteAmountUpdate();
  void OnWithdrawalsBtnClick();
  bool CheckWithdrawConditions() const;
  void OnRecordBtnClick();
  void OnClickPolicy();
  bool IsAnyGuideRunning() const;

  void StartGuide();
  void GuideClick();
  /// Puts what the guide lifted back in its panel and drops the veil.
  void RestorePanels();
  void PlaceGuide(const engine::SceneObject& target, bool below);

  std::array<std::string, 4> titleSprite;

  engine::Handle<engine::Button> varBack;
  engine::Handle<engine::Text> varText_coin_title;
  engine::Handle<engine::Text> varText_methods;
  engine::Handle<engine::SceneObject> varMethod_item_group;
  engine::Handle<engine::Text> varText_level;
  engine::Handle<engine::SceneObject> varLevel_item_group;
  engine::Handle<engine::Button> varBtn_withdrawal;
  engine::Handle<engine::Text> varText_btn_withdraw;
  engine::Handle<engine::SceneObject> varGold_content;
  engine::Handle<engine::ScrollView> varMethodScroll;
  engine::Handle<engine::ScrollView> varLevelScroll;
  engine::Handle<WithdrawMethodToggleItem> varMethodItem;
  engine::Handle<WithdrawLevelToggleItem> varLevelItem;
  engine::Handle<engine::Text> varText_coin_exchange;
  engine::Handle<engine::Button> varBtn_policy;
  engine::Handle<engine::Text> varBtn_policy_text;
  engine::Handle<engine::Text> varText_money_exchange;
  engine::Handle<engine::Button> varBtn_record;
  engine::Handle<engine::Text> varBtn_record_text;
  engine::Handle<engine::SceneObject> varGoldreward_goldbg;
  engine::Handle<engine::SceneObject> varGuideMask;
  engine::Handle<engine::SceneObject> varGuideTrm_coin;
  engine::Handle<engine::SceneObject> varGuideTrm_other;
  engine::Handle<engine::Text> varGuideTxt;
  engine::Handle<engine::Button> varGuideBtn;
  engine::Handle<engine::Text> varGuideBtnTxt;
  engine::Handle<engine::SceneObject> varCoinExchange;
  engine::Handle<engine::SceneObject> varAdaption;
  engine::Handle<engine::SceneObject> varLevelBg;
  engine::Handle<engine::SceneObject> varMethodBg;
  engine::Handle<engine::SceneObject> varBg_invite;
  engine::Handle<engine::Text> varText_invite_title;
  engine::Handle<engine::Text> varText_invite_exchange;
  engine::Handle<engine::Button> varBtn_invite_record;
  engine::Handle<engine::Text> varInvite_record_text;
  engine::Handle<engine::Text> varInviteTip;
  engine::Handle<engine::Image> varTitle_us;

  std::vector<engine::Handle<WithdrawMethodToggleItem>> m_MethodToggleItems;
  std::vector<engine::Handle<WithdrawLevelToggleItem>> m_LevelToggleItems;
  std::optional<WithdrawInfoData> m_ConfigInfo;
  std::vector<WithdrawLevelInfo> m_LevelItemsInfo;
  std::optional<WithdrawLevelInfo> m_CurrentSelectLevelInfo;
  bool canClick = false;
  int guideIndex = 0;
  bool guideing = false;
  /// Where the level and method panels sit among the content's children.
  std::size_t m_LevelBgIndex = 0;
  std::size_t m_MethodBgIndex = 0;
};

}  // namespace cashout

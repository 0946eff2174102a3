// A row of the records: when, how, to which account, how much, and its state with the reason of a failed
// or pending one. A long account folds to its first characters; the arrow shows it whole and folds it again.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace cashout {

class WithdrawalsRecordItem final : public engine::Component {
 public:
  static constexpr std::size_t max_account_length = 20;
  /// The account text's width, whole or folded beside the arrow.
  static constexpr float kAccountWidth = 410;
  static constexpr float kFoldedAccountWidth = 380;
  /// What the folded account leaves free at its right for the arrow.
  static constexpr float kMoreButtonRoom = 70;

  void SetItemInfo(const std::string& time, const std::string& type, const std::string& account,
                   const std::string& amount, int status, int errorCode);
  /// The arrow: the whole account, or the folded one again.
  void OnClickAccountMore();

  const engine::Text& AccountText() const { return *m_Account; }
  bool IsAccountMoreShown() const;

 protected:
  void OnCreate() override;

 private:
  void AccountContent();
  void FitHeight();

  engine::Handle<engine::Text> m_Time, m_Type, m_Account, m_Amount, m_Error;
  engine::Handle<engine::SceneObject> m_Success, m_Fail, m_UnderReview;
  engine::Handle<engine::Text> m_TypeLabel, m_AccountLabel, m_AmountLabel, m_StatusLabel;
  engine::Handle<engine::Button> m_AccountMore;
  std::string account_str;
  float m_BaseHeight = 0;
  float m_AccountLineHeight = 0;
};

}  // namespace cashout

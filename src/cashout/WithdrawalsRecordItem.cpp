/*
 * Fills one row and fits its height to the account text. OnCreate stores the widgets and the
 * laid-out heights; SetItemInfo sets the texts and the state and lets AccountContent fold the
 * account; a click on the arrow switches between the folded and the whole text. The arrow's
 * vertical scale is the only record of which one is shown: 1 is folded, -1 is whole. Both paths
 * end in FitHeight, which measures the text as it then stands.
 */
#include "cashout/WithdrawalsRecordItem.h"

#include <algorithm>

#include "cashout/InfoItem.h"
#include "cashout/WithdrawRecords.h"
#include "core/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/localization/LocalizationComponent.h"

namespace cashout {
namespace {

constexpr engine::Color kFailColour{255 / 255.f, 59 / 255.f, 49 / 255.f, 1};
constexpr engine::Color kReviewColour{255 / 255.f, 149 / 255.f, 1 / 255.f, 1};

std::string Localize(std::string_view key) {
  return framework::Framework::Get<framework::LocalizationComponent>().GetString(key);
}

}  // namespace

void WithdrawalsRecordItem::OnCreate() {
  engine::SceneObject& row = Object();
  m_Time = &row.Get<engine::Text>("time");
  m_Type = &row.Get<engine::Text>("type_title/type");
  m_Account = &row.Get<engine::Text>("account_panel/account_content");
  m_Amount = &row.Get<engine::Text>("amount_title/amount_content");
  m_Success = &row.At("order_status_title/status_success_text");
  m_Fail = &row.At("order_status_title/status_fail_text");
  m_UnderReview = &row.At("order_status_title/status_under_review_text");
  m_Error = &row.Get<engine::Text>("error");
  m_TypeLabel = &row.Get<engine::Text>("type_title/label");
  m_AccountLabel = &row.Get<engine::Text>("account_panel/account_title");
  m_AmountLabel = &row.Get<engine::Text>("amount_title/label");
  m_StatusLabel = &row.Get<engine::Text>("order_status_title/label");
  m_AccountMore = &row.Get<engine::Button>("account_panel/btn_account_more");
  // Both heights are read before the row is first resized. FitHeight works from them and not from
  // the current size, so repeated fits don't add up.
  m_BaseHeight = row.GetTransform().Size().y;
  m_AccountLineHeight = m_Account->Object().GetTransform().Size().y;
  Life().Hold(m_AccountMore->OnClick([this] { OnClickAccountMore(); }));
}

void WithdrawalsRecordItem::SetItemInfo(const std::string& time, const std::string& type,
                                        const std::string& account, const std::string& amount, int status,
                                        int errorCode) {
  // The text widget may hold only the folded form, so the whole account is kept here for the
  // arrow. It must be set before AccountContent, which reads it.
  account_str = account;
  m_TypeLabel->SetText(Localize("Withdraw.Type"));
  m_AccountLabel->SetText(Localize("Withdraw.Account"));
  m_AmountLabel->SetText(Localize("Withdraw.Amount"));
  m_StatusLabel->SetText(Localize("Withdraw.Order_status"));
  m_Success->Get<engine::Text>("text").SetText(Localize("Withdraw.Success"));
  m_Fail->Get<engine::Text>("text").SetText(Localize("Withdraw.Fail"));
  m_UnderReview->Get<engine::Text>("text").SetText(Localize("Withdraw.Pending_Review"));

  m_Time->SetLiteralText(time);
  m_Type->SetLiteralText(type);
  m_Amount->SetLiteralText(amount);
  AccountContent();

  // A status that is none of the three known values leaves the three state marks and the reason
  // hidden.
  const bool failed = status == static_cast<int>(RecordStatus::Fail);
  const bool review = status == static_cast<int>(RecordStatus::UnderReview);
  // The reason shows for a failed and for a pending record, in different colours; code 3 looks up
  // "Withdraw.ErrorCode.3". On other rows the old text stays but is hidden.
  m_Error->Object().SetActive(failed || review);
  if (failed || review) {
    m_Error->SetColor(failed ? kFailColour : kReviewColour);
    m_Error->SetText(Localize(core::Format("Withdraw.ErrorCode.{0}", errorCode)));
  }
  m_Success->SetActive(status == static_cast<int>(RecordStatus::Success));
  m_Fail->SetActive(failed);
  m_UnderReview->SetActive(review);
}

// Puts the row in its folded state whatever it showed before, since rows are used again for other
// records: arrow hidden, wrapping off, then the layout for a short or a long account.
void WithdrawalsRecordItem::AccountContent() {
  m_AccountMore->Object().SetActive(false);
  engine::Transform& text = m_Account->Object().GetTransform();
  const std::string shown = InfoItem::AccountContent(account_str, max_account_length);
  m_Account->SetWrap(false);
  // An unchanged result means that nothing was shortened, so the text gets the full width and the
  // arrow stays hidden.
  if (shown == account_str) {
    m_Account->SetLiteralText(account_str);
    text.SetSize({kAccountWidth, text.Size().y});
    text.SetAnchoredPosition({0, text.AnchoredPosition().y});
  } else {
    m_Account->SetLiteralText(shown);
    text.SetSize({kFoldedAccountWidth, text.Size().y});
    text.SetAnchoredPosition({-kMoreButtonRoom, text.AnchoredPosition().y});
    m_AccountMore->Object().SetActive(true);
    // OnClickAccountMore reads this scale as its state. A reused row left at -1 would take the
    // next click for a fold.
    m_AccountMore->Object().GetTransform().SetLocalScale({1, 1});
  }
  FitHeight();
}

// Changes the text, the wrapping and the arrow but not the width, so the whole account wraps
// within the folded width beside the arrow.
void WithdrawalsRecordItem::OnClickAccountMore() {
  engine::Transform& arrow = m_AccountMore->Object().GetTransform();
  // Comparing a float exactly works here because the scale is set to 1 and from then on only
  // changes sign.
  const bool folded = arrow.LocalScale().y == 1;
  m_Account->SetLiteralText(folded ? account_str : InfoItem::AccountContent(account_str, max_account_length));
  m_Account->SetWrap(folded);
  arrow.SetLocalScale({1, -arrow.LocalScale().y});
  // Must follow the text and the wrapping, as both decide the preferred height.
  FitHeight();
}

bool WithdrawalsRecordItem::IsAccountMoreShown() const {
  return m_AccountMore && m_AccountMore->Object().IsActiveSelf();
}

void WithdrawalsRecordItem::FitHeight() {
  // A whole long account takes more lines: the row grows by them, and the list follows.
  engine::Transform& text = m_Account->Object().GetTransform();
  // An empty account keeps the height of the laid-out line, and no text makes it lower than that.
  const float needed = m_Account->GetText().empty()
                           ? m_AccountLineHeight
                           : std::max(m_AccountLineHeight, m_Account->PreferredSize().y);
  text.SetSize({text.Size().x, needed});
  engine::Transform& row = Object().GetTransform();
  // With a base of 200, a line of 40 and a needed height of 120 the row becomes 280; folded again,
  // it returns to 200.
  row.SetSize({row.Size().x, m_BaseHeight + needed - m_AccountLineHeight});
}

}  // namespace cashout

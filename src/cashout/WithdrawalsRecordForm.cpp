/*
 * OnInit looks up the widgets; each opening hides the rows, asks WithdrawManager for the records
 * and, when a successful answer arrives, copies them and fills the list. The rows are a pool that
 * only grows: its first entry is the row already in the scene, and UpdateRecord clones that one
 * when there are more records than rows. UpdateRecord only switches rows on, so it relies on
 * OnOpen having hidden them first.
 */
#include "cashout/WithdrawalsRecordForm.h"

#include "cashout/WithdrawManager.h"
#include "cashout/WithdrawalsRecordItem.h"
#include "core/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/localization/LocalizationComponent.h"
#include "ui/UIExtension.h"

namespace cashout {

void WithdrawalsRecordForm::OnInit(const framework::UserData& userData) {
  UGuiForm::OnInit(userData);
  engine::SceneObject& root = Object();
  m_Back = &root.Get<engine::Button>("MainUI/Top/btn_close");
  m_Content = &root.At("MainUI/ScrollView/Viewport/Content_record");
  m_Tips = &root.Get<engine::Text>("MainUI/text_tips");
  m_Title = &root.Get<engine::Text>("MainUI/Top/title");
  m_TitleIconUs = &root.At("MainUI/Top/titleIcon_us");
  m_TitleIconBr = &root.At("MainUI/Top/titleIcon_br");
  m_Empty = &root.At("MainUI/empty");
  // The scene's own row is entry 0. It shows the first record and is the model for each clone, so
  // the list must hold it before UpdateRecord runs.
  list.emplace_back(
      &root.Get<WithdrawalsRecordItem>("MainUI/ScrollView/Viewport/Content_record/Record_item"));
  BaseUIInit();
}

void WithdrawalsRecordForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  BaseUIInit();
  OnClickWhileOpen(*m_Back, [this] { Close(true); });
  // Rows keep the texts of the last opening. Hidden here, they show no old records while the
  // request runs or after it fails.
  for (auto& row : list) {
    if (row) row->Object().SetActive(false);
  }
  // Stays hidden until a successful answer turns out to hold no records, so waiting and failure
  // are not shown as an empty list.
  m_Empty->SetActive(false);
  WithdrawManager::Instance().RequestWithdrawRecordInfo(WhileOpen().Bind([this](bool success) {
    if (!success) return;
    m_WithdrawRecords = WithdrawManager::Instance().Model().WithdrawRecords;
    UpdateRecord();
  }));
}

void WithdrawalsRecordForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  if (ui::UIExtension::IsBackReleasedFor(*this)) {
    // The form may close by other means during the delay, hence the second look at IsOpen before
    // closing.
    engine::DelayedCall(m_BackKey, kBackKeyDelay, [this] {
      if (IsOpen()) Close(true);
    }).SetRealTime();
  }
}

void WithdrawalsRecordForm::BaseUIInit() {
  m_Title->SetText(
      core::Format("<font-weight='500'>{0}</font-weight>", Localize("Withdraw.Withdrawals_record")));
  m_Tips->SetText(core::Format(Localize("Withdraw.Display_only_the_records_of_the_last_7_days"),
                               core::Format("<color=#FFE066>{0}</color>", kDaysKept)));
  // Exactly one of the two icons is on; any language but English gets the second.
  const bool english = IsEnglish();
  m_TitleIconUs->SetActive(english);
  m_TitleIconBr->SetActive(!english);
}

void WithdrawalsRecordForm::UpdateRecord() {
  m_Content->GetTransform().SetAnchoredPosition({0, 0});
  m_Empty->SetActive(m_WithdrawRecords.empty());
  for (std::size_t i = 0; i < m_WithdrawRecords.size(); ++i) {
    // Grows by one row per missing index: with one row and three records, indexes 1 and 2 each add
    // a clone.
    if (i >= list.size()) {
      // Refers to the row component and not to the handle in the vector, so it stays valid when
      // emplace_back moves the handles.
      const WithdrawalsRecordItem& first = *list.front();
      list.emplace_back(&first.Object().Clone(first.Object().Parent()).Get<WithdrawalsRecordItem>());
    }
    WithdrawalsRecordItem& row = *list[i];
    row.Object().SetActive(true);
    const WithdrawRecord& record = m_WithdrawRecords[i];
    row.SetItemInfo(record.payment_time, record.payout_type, record.account,
                    record.currency_type + record.amount.num.ToString(), record.status,
                    record.failure_reason);
  }
}

// Row i holds record i, so walking the pool and skipping the hidden rows gives the records' order.
std::vector<const WithdrawalsRecordItem*> WithdrawalsRecordForm::ShownRows() const {
  std::vector<const WithdrawalsRecordItem*> rows;
  for (const auto& row : list) {
    if (row && row->Object().IsActiveSelf()) rows.push_back(row.Get());
  }
  return rows;
}

}  // namespace cashout

#include "cashout/WithdrawConfirmForm.h"

#include <any>
#include <string>

#include "cashout/InfoItem.h"
#include "cashout/WithdrawManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/ParamArray.h"
#include "ui/UIExtension.h"

namespace cashout {

// <WithdrawConfirmForm fields="Btn_submit Btn_close Text_submit Withdraw_info_item Text_title Info_content">
void WithdrawConfirmForm::InitUIProperties() {
  varBtn_submit = &GetField<engine::Button>(0);
  varBtn_close = &GetField<engine::Button>(1);
  varText_submit = &GetField<engine::Text>(2);
  varWithdraw_info_item = &GetField<InfoItem>(3);
  varText_title = &GetField<engine::Text>(4);
  varInfo_content = &GetFieldObject(5);
}

void WithdrawConfirmForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  WhileOpen(varBtn_submit->OnClick([this] { OnSubmitClick(); }));
  OnClickWhileOpen(*varBtn_close, [this] { Close(true); });
  varText_title->SetText(Localize("CashOut.Second.Title"));
  varText_submit->SetText(Localize("Language.next"));
  ItemInit(userData);
  PopIn(Object().At("panel"));
}

void WithdrawConfirmForm::ItemInit(const framework::UserData& userData) {
  auto* parameters = userData.As<net::ParamArray>();
  if (!parameters) return;
  m_parameters = userData;
  for (const std::any& value : parameters->_parameters) {
    const auto* line = std::any_cast<std::string>(&value);
    if (!line) continue;
    auto& row = varWithdraw_info_item->Object().Clone(varInfo_content.Get()).Get<InfoItem>();
    row.Init(*line);
    m_infoItems.emplace_back(&row);
  }
  // The panel grows with its rows; the title stays at its top and Next at its bottom.
  const float rows = static_cast<float>(m_infoItems.size());
  const float rowHeight = varWithdraw_info_item->Object().GetTransform().Size().y;
  engine::Transform& panel = Object().At("panel").GetTransform();
  panel.SetSize({panel.Size().x, kPanelFrame + rows * (rowHeight + kRowSpacing)});
}

void WithdrawConfirmForm::OnSubmitClick() {
  PlayUISound(1);
  Close(true);
  WithdrawManager::Instance().SubmitWithdrawInfo(nullptr);
}

void WithdrawConfirmForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  if (ui::UIExtension::IsBackReleasedFor(*this)) Close(true);
}

void WithdrawConfirmForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  for (auto& row : m_infoItems) {
    if (row) row->Object().Destroy();
  }
  m_infoItems.clear();
  m_parameters = {};
  UGuiForm::OnClose(isShutdown, userData);
}

}  // namespace cashout

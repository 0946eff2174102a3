/*
 * Builds the item popup's list from the entry's reward params, cloning one row for each reward
 * from a template that stays hidden in the layout. A row becomes visible only when its icon has
 * arrived, so rows may appear at different moments. The confirm button goes through the queue
 * manager, so that the entry's callback and the next popup follow. Closing destroys the cloned
 * rows, and the next opening starts from an empty list.
 */
#include "activities/rewards/ItemRewardPopupForm.h"

#include <string>

#include "activities/rewards/RewardParams.h"
#include "activities/rewards/RewardPopupManager.h"
#include "core/Log.h"
#include "data/ItemConfigManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIExtension.h"

namespace activities {

void ItemRewardPopupForm::OnInit(const framework::UserData& userData) {
  UGuiForm::OnInit(userData);
  m_Panel = Object().Find("panel");
  m_Scroll = Object().At(kScrollPath);
  m_ItemGroup = Object().At(kGroupPath);
  m_Confirm = Object().Get<engine::Button>(kConfirmPath);
  m_PropItem = Object().At(kTemplatePath);
  // The template sits inside the group that receives the rows, so left active it would stand in
  // the list as a row without a reward.
  m_PropItem->SetActive(false);
}

void ItemRewardPopupForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  // The list and the button lie over the panel, and grow in with it.
  for (engine::SceneObject* part : {m_Panel.Get(), m_Scroll.Get(), &m_Confirm->Object()}) {
    if (part) PopIn(*part);
  }
  OnClickWhileOpen(*m_Confirm, [this] {
    RewardPopupManager::Instance().CloseRewardPopup();
    // Opened by other means than the queue, it closes itself.
    if (IsOpen()) Close(true);
  });

  const auto* params = userData.As<RewardParams>();
  if (!params) return;
  for (const data::RewardItem& reward : params->RewardItems) {
    engine::SceneObject& row = m_PropItem->Clone(m_ItemGroup.Get());
    row.GetTransform().SetLocalPosition({0, 0});
    row.GetTransform().SetLocalScale(1);
    row.SetActive(false);
    // Recorded before the item lookup, so that OnClose also destroys a row whose item is unknown
    // and which therefore stays hidden.
    m_Rows.emplace_back(row);

    const data::Item* item = data::ItemConfigManager::Instance().GetItemById(reward.id);
    if (!item) {
      core::Log::Warning("The reward popup has no item {0} to show.", reward.id);
      continue;
    }
    // The row shows once its icon is there.
    ui::UIExtension::SetImageBySpriteUrl(
        row.Get<engine::Image>(), item->image_path,
        [row = engine::Handle<engine::SceneObject>(row), amount = reward.num.Normalized().ToString()] {
          // The icon may arrive after the popup has closed and its rows are destroyed; the handle
          // is empty then.
          if (!row) return;
          row->Get<engine::Text>(kAmountName).SetText("x" + amount);
          row->SetActive(true);
        });
  }
}

void ItemRewardPopupForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  UGuiForm::OnClose(isShutdown, userData);
  for (const auto& row : m_Rows) {
    if (row) row->Destroy();
  }
  m_Rows.clear();
}

}  // namespace activities

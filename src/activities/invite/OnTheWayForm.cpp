/*
 * Lists the pending income and fetches a further page when the player pulls the list beyond its
 * end. OnOpen works out the page size and asks for page 1; Request moves page on, and its callback
 * corrects it and calls ShowRows, which draws from the pages in InviteManager's model. The rows
 * are clones of one hidden template, reused while the form is open and destroyed when it closes.
 */
#include "activities/invite/OnTheWayForm.h"

#include "activities/invite/InviteManager.h"
#include "activities/invite/OnTheWayItem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "ui/UIExtension.h"

namespace activities {

// <OnTheWayForm fields="varBtn_back varText_title varRewards_content varScrollViewRect varRewardItem
//   varScrollView varRefresh varRefresh_icon">
void OnTheWayForm::InitUIProperties() {
  varBtn_back = &GetField<engine::Button>(0);
  varText_title = &GetField<engine::Text>(1);
  varRewards_content = &GetFieldObject(2);
  varScrollViewRect = &GetFieldObject(3);
  varRewardItem = &GetFieldObject(4);
  varScrollView = &GetField<engine::ScrollView>(5);
  varRefresh = &GetFieldObject(6);
  varRefresh_icon = &GetFieldObject(7);
}

void OnTheWayForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  // Found by its path, as it is not among the indexed fields.
  m_Empty = Object().Get<engine::Text>("panel/empty");
  varText_title->SetText(Localize("Invite_37"));
  // The template itself is hidden; ShowRows switches each clone on.
  varRewardItem->SetActive(false);
  OnClickWhileOpen(*varBtn_back, [this] {
    InviteManager::Instance().CloseOnTheWayForm();
    if (IsOpen()) Close(true);
  });
  const float height = varScrollViewRect->GetTransform().Size().y;
  const float rowHeight = varRewardItem->GetTransform().Size().y;
  // The cast rounds down and one row is added, so a full page is longer than the view. For
  // example, a height of 1000 with 190 for a row and its gap gives 5 + 1 = 6.
  m_Capacity = static_cast<int>(height / (rowHeight + kRowGap)) + 1;
  page = 1;
  SetRefreshing(false);
  m_Empty->Object().SetActive(false);
  m_PullEnded = true;
  WhileOpen(varScrollView->OnValueChanged([this](engine::Vec2 position) {
    // One page a pull: the list has to come back within its ends before the next pull counts.
    if (position.y >= 0) m_PullEnded = true;
    // The m_Refreshing test keeps a second pull from moving page on again while a later page is
    // still being fetched.
    if (m_PullEnded && !m_Refreshing && position.y < kPullBeyond) {
      m_PullEnded = false;
      Request(page + 1);
    }
  }));
  Request(1);

  engine::SceneObject& panel = Object().At("panel");
  // An earlier pop-in has to stop before the scale is set, or both would drive the same panel.
  engine::KillTweensOf(panel, true);
  panel.GetTransform().SetLocalScale(0.7f);
  engine::ScaleTo(panel, 1, 0.3f).SetEase(engine::Ease::OutBack);
}

void OnTheWayForm::Request(int pageNumber) {
  const bool more = pageNumber > 1;
  if (more) SetRefreshing(true);
  // Moved on before the reply is in. If page 3 turns out to be empty, the callback steps back to
  // 2, and the next pull asks for 3 again.
  page = pageNumber;
  // The success flag is ignored: after a failure, the pages already stored are still shown.
  InviteManager::Instance().RequestOnTheWay(pageNumber, m_Capacity, WhileOpen().Bind([this, more](bool) {
    const auto& pages = InviteManager::Instance().Model().m_OnTheWayInfosDict();
    // An empty page: there is nothing further, so the list stays on the page before.
    if (more && !pages.contains(page)) --page;
    SetRefreshing(false);
    ShowRows();
  }));
}

void OnTheWayForm::ShowRows() {
  const auto& pages = InviteManager::Instance().Model().m_OnTheWayInfosDict();
  const std::string condition = Localize("Invite_49");
  std::size_t shown = 0;
  for (int number = 1; number <= page; ++number) {
    const auto found = pages.find(number);
    // A page that was not stored is passed over, and the later ones still show.
    if (found == pages.end()) continue;
    for (const on_the_way_reward_item& entry : found->second) {
      // Clones are made just when the rows run out: with 6 rows and 9 entries, 3 are added.
      if (shown == m_Rows.size()) m_Rows.emplace_back(varRewardItem->Clone(varRewards_content.Get()));
      OnTheWayItem& row = m_Rows[shown++];
      row.SetActive(true);
      row.SetData(entry, condition);
    }
  }
  // Rows left over from a longer listing are hidden and kept for reuse.
  for (std::size_t i = shown; i < m_Rows.size(); ++i) m_Rows[i].SetActive(false);
  m_Empty->Object().SetActive(shown == 0);
}

void OnTheWayForm::SetRefreshing(bool refreshing) {
  m_Refreshing = refreshing;
  varRefresh->SetActive(refreshing);
  // Ends the endless turn below, and keeps a restart from stacking a second one on the icon.
  engine::KillTweensOf(*varRefresh_icon);
  if (refreshing) {
    // Starting from zero, a full turn ends where it began, so the loop shows no jump.
    varRefresh_icon->GetTransform().SetLocalRotation(0);
    engine::RotateTo(*varRefresh_icon, -360, kTurnSeconds).SetEase(engine::Ease::Linear).SetLoops(-1);
  }
}

void OnTheWayForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  // Clearing the vector drops the row wrappers, so the cloned objects are destroyed first.
  for (OnTheWayItem& row : m_Rows) row.Destroy();
  m_Rows.clear();
  UGuiForm::OnClose(isShutdown, userData);
}

void OnTheWayForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  if (ui::UIExtension::IsBackReleasedFor(*this)) Close(true);
}

}  // namespace activities

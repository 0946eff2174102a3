/*
 * Keeps step records per guide id and opens the guide overlay for guides that the player data
 * lists as not done. Both Open methods check that state first and then go through PreShowGuide.
 */
#include "game/guide/GuideEvent.h"

#include "data/DataUserInfoManager.h"
#include "framework/Framework.h"
#include "framework/ui/UIComponent.h"
#include "game/guide/GuideConfigInfo.h"
#include "ui/UIExtension.h"

namespace game {

void GuideEvent::Register(int guideId, int step, engine::SceneObject& target) {
  // The first registration creates the guide's list. Records stay in call order, and two targets
  // for one step become two records.
  std::vector<GuideInfo>& steps = m_Guides[guideId];
  GuideInfo info;
  info.step = step;
  info.targets.emplace_back(target);
  steps.push_back(std::move(info));
}

const std::vector<GuideInfo>* GuideEvent::StepsOf(int guideId) const {
  const auto found = m_Guides.find(guideId);
  // A later Register for the same guide can move the records, so don't hold pointers to single
  // ones.
  return found == m_Guides.end() ? nullptr : &found->second;
}

void GuideEvent::PreShowGuide() {
  if (auto* forms = framework::Framework::Find<framework::UIComponent>()) {
    ui::UIExtension::OpenUIForm(*forms, ui::UIFormId::GuideForm, this);
  }
}

bool GuideEvent::CheckGameGuide() const {
  return !data::DataUserInfoManager::Instance().User().IsGuideDone(data::UserInfos::kFirstLevelGuide);
}

void GuideEvent::OpenGameGuide() {
  if (CheckGameGuide()) PreShowGuide();
}

bool GuideEvent::CheckWithdrawGuide() const {
  return !data::DataUserInfoManager::Instance().User().IsGuideDone(data::UserInfos::kWithdrawGuide);
}

void GuideEvent::OpenWithdrawGuide() {
  if (!CheckWithdrawGuide()) return;
  // Set before the overlay opens; OpenGameGuide sets no id.
  data::DataUserInfoManager::Instance().User().SetGuideId(data::UserInfos::kWithdrawGuide);
  PreShowGuide();
}

void GuideEvent::UpLoadGuideRequest(int guideId) {
  GuideConfigInfo::Instance().UpLoadGuideRequest(guideId);
}

}  // namespace game

/*
 * Sweeps a pointer over the multiplier cells and turns the place where it stops into a claim.
 * OnInit gathers the cells, OnOpen resets the state of the opening and lays out the sweep, and
 * OnUpdate then moves the pointer and reselects the cell under it. OnReceive halts the sweep and
 * shows an ad; success passes the cell to BigRewardManager, failure lets the sweep go on. Cells
 * count from 0 in m_Cells, playSoundMarks and m_SelectedCell, but from 1 in CellAt, stopLevel and
 * the claim.
 */
#include "activities/bigreward/BigRewardForm.h"

#include <algorithm>
#include <string>

#include "activities/bigreward/BigRewardManager.h"
#include "activities/bigreward/MultipleItem.h"
#include "core/Format.h"
#include "core/Log.h"
#include "data/DataActivityInfoManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/localization/LocalizationComponent.h"
#include "services/AdMediationComponent.h"
#include "services/InterstitialAdsManager.h"
#include "services/ReportComponent.h"
#include "ui/UIExtension.h"

namespace activities {

// The slope is zero at both ends, so the pointer slows into each turn. At t = 0.25 the result is
// 0.0625 × 2.5 = 0.156; a t past 1 gives exactly 1.
float BigRewardForm::SmoothStep(float t) {
  const float u = std::clamp(t, 0.0f, 1.0f);
  return u * u * (3 - 2 * u);
}

// An x exactly on an edge shared by two cells belongs to neither. With edges {-150, -50} and {-50,
// 50}, x = 0 gives 2 and x = -50 gives 0.
int BigRewardForm::CellAt(const std::vector<std::array<float, 2>>& edges, float x) {
  for (std::size_t i = 0; i < edges.size(); ++i) {
    if (edges[i][0] < x && x < edges[i][1]) return static_cast<int>(i) + 1;
  }
  return 0;
}

void BigRewardForm::OnInit(const framework::UserData& userData) {
  UGuiForm::OnInit(userData);
  engine::SceneObject& root = Object();
  m_Panel = root.At("info");
  btn_close = root.Get<engine::Button>("info/btn_close");
  text_reward_num = root.Get<engine::Text>("info/text_reward_num");
  title_us = root.At("info/title/title_us");
  title_br = root.At("info/title/title_br");
  multiples = root.At("info/multiples");
  point = multiples->At("point");
  btn_receive_ads = root.Get<engine::Button>("info/btn_receive_ads");
  text_btn_name = root.Get<engine::Text>("info/btn_receive_ads/text_btn_name");
  int index = 0;
  // Children without a MultipleItem are passed over. The index is raised before the label is
  // built, so cell 0 reads ×1, the factor SelectCell applies to it.
  for (const auto& child : multiples->Children()) {
    if (auto* cell = child->TryGet<MultipleItem>()) {
      cell->index = index++;
      m_Cells.emplace_back(*cell);
      const std::string label = "×" + std::to_string(index);
      for (const char* look : {"unselect/x", "select/x"}) child->Get<engine::Text>(look).SetText(label);
    }
  }
  for (const auto& child : m_Panel->Children()) {
    if (auto* animation = child->TryGet<engine::SkeletonAnimation>()) m_Animation = *animation;
  }
}

void BigRewardForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  text_btn_name->SetText(Localize("Turntable.Receive"));
  const bool english = IsEnglish();
  title_us->SetActive(english);
  title_br->SetActive(!english);
  isPlayAds = false;
  isClick = false;
  // OnReceive falls back on this value, so a selection from the previous opening must not linger.
  m_SelectedCell = -1;
  for (auto& cell : m_Cells) cell->SetSelected(false);
  SetupSweep();
  WhileOpen(btn_receive_ads->OnClick([this] { OnReceive(); }));
  WhileOpen(btn_close->OnClick([this] { OnCloseButton(); }));

  if (m_Animation) {
    m_Animation->ClearTracks();
    m_Animation->SetAnimation(0, "in", false);
    WhileOpen(m_Animation->OnComplete([this](const engine::TrackEntry& entry) {
      // Only the end of "in" starts the looped animation; the end of another one, such as "out",
      // must not restart it.
      if (entry.Name() != "in") return;
      m_Animation->ClearTracks();
      m_Animation->SetAnimation(0, "animation", true);
    }));
  }
  PopIn(*m_Panel);
}

// Three cells 100 wide centred on -100, 0 and 100 span -150 to 150, so with an inset of 30 the
// pointer turns at -120 and 120. At 0.7 per second one pass takes about 1.4 seconds.
void BigRewardForm::SetupSweep() {
  m_Params.isLoopMoving = true;
  m_Params.speedX = kSweepSpeed;
  m_Params.t = 0;
  m_Params.cacheVector3 = {0, point->GetTransform().LocalPosition().y};
  // The cells and the pointer share the row, so their edges and its x are in the same units.
  m_Params.levelMoveArr.clear();
  for (const auto& cell : m_Cells) {
    const engine::Transform& transform = cell->Object().GetTransform();
    const float x = transform.LocalPosition().x;
    const float half = transform.Size().x / 2;
    m_Params.levelMoveArr.push_back({x - half, x + half});
  }
  playSoundMarks.assign(m_Cells.size(), false);
  // front() and back() below need at least one cell; OnUpdate leaves the pointer alone in the same
  // case.
  if (m_Cells.empty()) return;
  m_Params.startX = m_Params.levelMoveArr.front()[0] + kTurnInset;
  m_Params.endX = m_Params.levelMoveArr.back()[1] - kTurnInset;
}

void BigRewardForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  m_Params.t += elapseSeconds * m_Params.speedX;
  if (m_Params.isLoopMoving && !m_Cells.empty()) MovePointer();
  if (ui::UIExtension::IsBackReleasedFor(*this)) Close(true);
}

void BigRewardForm::MovePointer() {
  // x is worked out before the turn below swaps the ends, so on the last frame of a pass the
  // pointer stands exactly on endX.
  const float s = SmoothStep(m_Params.t);
  const float x = m_Params.startX + (m_Params.endX - m_Params.startX) * s;
  point->GetTransform().SetLocalPosition({x, m_Params.cacheVector3.y});
  if (m_Params.t >= 1) {
    // The cell where the pass turned keeps its mark, so that it does not sound again as the pointer leaves.
    const bool towardsLeft = m_Params.startX > m_Params.endX;
    for (std::size_t i = 0; i < playSoundMarks.size(); ++i) {
      const bool kept = towardsLeft ? i == 0 : i + 1 == playSoundMarks.size();
      if (!kept) playSoundMarks[i] = false;
    }
    std::swap(m_Params.startX, m_Params.endX);
    m_Params.t = 0;
  }
  // Between two cells the result is 0 and the previous cell stays selected, so the reward shown
  // never goes blank in the gap.
  const int cell = CellAt(m_Params.levelMoveArr, x);
  if (cell > 0) SelectCell(static_cast<std::size_t>(cell - 1));
}

// The mark lets a cell sound once per pass, although this runs on each frame the pointer is over
// it. The reward shown is the base times cell + 1: a base of 50 on cell 2 shows 150.
void BigRewardForm::SelectCell(std::size_t cell) {
  if (!playSoundMarks[cell]) {
    PlayUISound(kCellSound);
    playSoundMarks[cell] = true;
  }
  for (std::size_t i = 0; i < m_Cells.size(); ++i) m_Cells[i]->SetSelected(i == cell);
  m_SelectedCell = static_cast<int>(cell);
  const auto& base = data::DataActivityInfoManager::Instance().m_LevelBigPackInfo->BaseRewardValue;
  text_reward_num->SetText("+" + core::ToText(base.num * core::Decimal(static_cast<int>(cell) + 1), "N0"));
}

void BigRewardForm::OnReceive() {
  // The flag also blocks OnCloseButton. It is lifted when the ad fails, but stays set after a
  // success, until the form is opened again.
  if (isClick) return;
  isClick = true;
  PlayUISound(1);
  m_Params.isLoopMoving = false;
  m_Params.curPointPosX = point->GetTransform().LocalPosition().x;
  // A pointer between two cells stops on the one it shows selected.
  int level = CellAt(m_Params.levelMoveArr, m_Params.curPointPosX);
  // In the gap after the second cell m_SelectedCell is 1, so level becomes 2. With nothing
  // selected yet the last stop is used, and at least 1.
  if (level == 0) level = m_SelectedCell >= 0 ? m_SelectedCell + 1 : std::max(1, m_Params.stopLevel);
  m_Params.stopLevel = level;
  services::AdMediationComponent::Instance().ShowMainRewardAD(
      [form = engine::Handle<BigRewardForm>(*this), level](bool success,
                                                           const std::optional<platform::AdInfo>& info) {
        // The ad can outlast the form, so the handle is tested before the form is touched; level
        // was copied into the callback and needs no form.
        const bool open = form && form->IsOpen();
        if (!success) {
          if (open) {
            form->isClick = false;
            form->m_Params.isLoopMoving = true;
          }
          return;
        }
        // The ad was watched: the claim is sent even if the form closed meanwhile, and its manager credits
        // what the backend grants.
        if (open) form->isPlayAds = true;
        BigRewardManager::Instance().BigPackRewardRequest(level);
        if (info)
          services::ReportComponent::Find().CreateADSReport(services::ReportEventType::BigReward, *info);
      });
}

void BigRewardForm::OnCloseButton() {
  if (isClick) return;
  PlayUISound(1);
  if (m_Animation) m_Animation->SetAnimation(0, "out", false);
  const bool watched = isPlayAds;
  Close(true);
  if (!watched) {
    auto& pacing = services::InterstitialAdsManager::Instance();
    // Progress is added before the check, so this closing already counts towards the next
    // interstitial.
    pacing.AddProgress(services::InterstitialAdsNodeType::Bigreward);
    pacing.CheckAndShowInterstitialAds({});
  }
}

}  // namespace activities

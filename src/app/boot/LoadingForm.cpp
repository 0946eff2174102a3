#include "app/boot/LoadingForm.h"

#include <utility>

#include "core/Version.h"
#include "engine/Engine.h"
#include "engine/layout/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/localization/LocalizationComponent.h"

namespace app::boot {

void LoadingForm::Load(engine::Properties& properties) {
  properties.Require("description", m_DescriptionText);
  properties.Require("bar", m_ProgressSlider);
  properties.Require("glow", m_ProgressSliderEFF);
  properties.Require("extraDescription", m_DescriptionExtraText);
  properties.Require("version", m_GameVersionText);
  properties.Require("tip", m_googleText);
  properties.Read("speed", base_speed);
  properties.Read("bob", m_Bobbing);
  properties.Read("drift", m_Drifting);
  properties.Read("breathe", m_Breathing);
}

void LoadingForm::OnStart() {
  m_GameVersionText->SetText(std::string("V ") + core::AppVersion());
  ShowFill(Progress());
  StartIdleMotion();
}

// A hidden view stops filling, as any routine of a hidden object does.
void LoadingForm::OnDisable() {
  StopSimulateProgress();
}

void LoadingForm::SetProgress(float progress, const std::string& text) {
  ShowFill(progress);
  SetDescription(text);
  SetExtraDescription(Localize("UpdateResource.Desc"));
}

void LoadingForm::SimulateProgress(float target, std::function<void()> onComplete) {
  callbackExecuted = false;
  SetDescription(Localize("UpdateResource.DescUp"));
  m_googleText->SetText(Localize("Common_GoogleTip"));
  // One bar has one fill: a new one takes over from the last, which would otherwise fight it.
  simulateRoutine.End();
  m_Simulating = true;
  simulateRoutine.Run(Simulate(target, std::move(onComplete)));
}

void LoadingForm::StopSimulateProgress() {
  simulateRoutine.End();
  m_Simulating = false;
}

bool LoadingForm::IsSimulating() const {
  return m_Simulating;
}

float LoadingForm::Progress() const {
  return m_ProgressSlider->FillAmount();
}

void LoadingForm::SetDescription(const std::string& text) {
  m_DescriptionText->SetText(text);
  // The player may have chosen a language since the tip was shown: it reads as the status line does.
  if (!m_googleText->GetText().empty()) m_googleText->SetText(Localize("Common_GoogleTip"));
}

void LoadingForm::SetExtraDescription(const std::string& text) {
  m_DescriptionExtraText->SetText(text);
}

engine::Task<> LoadingForm::Simulate(float target, std::function<void()> onComplete) {
  float value = Progress();
  while (value < target) {
    value += engine::Time().delta * base_speed;
    ShowFill(value);
    co_await engine::NextFrame();
  }
  ShowFill(target);
  m_Simulating = false;
  if (onComplete && !callbackExecuted) {
    callbackExecuted = true;
    onComplete();
  }
}

// The glow rides on the filled end: the bar's pivot is its left edge, and the glow is its sibling.
void LoadingForm::ShowFill(float amount) {
  m_ProgressSlider->SetFillAmount(amount);
  const engine::Transform& bar = m_ProgressSlider->GetTransform();
  m_ProgressSliderEFF->GetTransform().SetLocalPosition(bar.LocalPosition() +
                                                       engine::Vec2(Progress() * bar.Size().x, 0));
  // An empty bar has no end to shine on.
  m_ProgressSliderEFF->SetActive(Progress() > 0);
}

// Each piece moves at a pace of its own, so that the scene never ticks in step.
void LoadingForm::StartIdleMotion() {
  float stagger = 0;
  const auto sway = [&stagger](engine::SceneObject& object, engine::Vec2 by, float seconds) {
    engine::LocalMoveTo(object, by, seconds + stagger)
        .SetRelative()
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
    stagger += 0.37f;
  };
  for (const auto& object : m_Bobbing) sway(*object, {0, kBobHeight}, kBobSeconds);
  for (const auto& object : m_Drifting) sway(*object, {kDriftWidth, 0}, kDriftSeconds);
  for (const auto& object : m_Breathing) {
    engine::ScaleTo(*object, kBreathScale, kBreathSeconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
}

std::string LoadingForm::Localize(const std::string& key) const {
  return framework::Framework::Get<framework::LocalizationComponent>().GetString(key);
}

}  // namespace app::boot

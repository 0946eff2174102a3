#include "ui/KitShowcase.h"

#include <algorithm>

#include "core/Culture.h"
#include "core/Format.h"
#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/layout/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/Framework.h"
#include "framework/localization/LocalizationComponent.h"

namespace ui {
namespace {

using framework::Language;

/// Where the bake puts a language's merged dictionary.
std::string DictionaryPath(Language language) {
  return core::Format("Assets/Game/Localization/{0}/Dictionaries/Default.xml",
                      std::string(framework::LanguageName(language)));
}

}  // namespace

void KitShowcase::Load(engine::Properties& properties) {
  properties.Require("popup", m_Popup);
  properties.Require("panel", m_Panel);
  properties.Require("bar", m_Bar);
  properties.Require("note", m_Note);
  properties.Require("sound", m_Sound);
  properties.Require("music", m_Music);
  properties.Require("english", m_English);
  properties.Require("portuguese", m_Portuguese);
  properties.Require("play", m_Play);
  properties.Require("claim", m_Claim);
  properties.Require("close", m_Close);
  properties.Read("openers", m_Openers);
  properties.Read("counter", m_Counter);
  properties.Read("loading", m_Loading);
  properties.Read("toast", m_Toast);
  properties.Read("gold", m_Gold);
  properties.Read("goal", m_Goal);
}

void KitShowcase::OnCreate() {
  EnableUpdates();
  m_Localization = framework::Framework::Find<framework::LocalizationComponent>();
  if (!m_Localization.Get()) m_Localization = Object().Add<framework::LocalizationComponent>();
  m_Language = framework::Framework::Options().deviceLanguage.value_or(Language::English);
}

void KitShowcase::OnStart() {
  Connect(*m_Sound);
  Connect(*m_Music);
  Life().Hold(m_English->OnValueChanged([this](bool on) {
    if (on) SetLanguage(Language::English);
  }));
  Life().Hold(m_Portuguese->OnValueChanged([this](bool on) {
    if (on) SetLanguage(Language::PortugueseBrazil);
  }));
  Life().Hold(m_Play->OnClick([this] { AddGold(kPlayGold); }));
  Life().Hold(m_Claim->OnClick([this] { AddGold(kClaimGold); }));
  Life().Hold(m_Close->OnClick([this] { ClosePopup(); }));
  for (const auto& opener : m_Openers) Life().Hold(opener->OnClick([this] { OpenPopup(); }));

  // Every text whose words are a key of the dictionary shows that key's string.
  ShowSwitch(*m_Sound, m_Sound->Value() < 0.5f);
  ShowSwitch(*m_Music, m_Music->Value() < 0.5f);
  SetLanguage(m_Language);
  for (engine::Text* text : Object().AllInChildren<engine::Text>()) {
    if (m_Localization->HasString(text->GetText())) m_Keyed.emplace_back(*text, text->GetText());
  }
  Localize();
  OpenPopup();
  if (m_Loading.Get()) {
    engine::ValueTo(Life(), 0.f, 1.f, kLoadingSeconds, [this](float amount) { ShowLoading(amount); })
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1)
        .SetTarget(*m_Loading);
  }
}

void KitShowcase::OnUpdate() {
  const engine::Input& input = engine::Engine::Current().GetInput();
  if (input.BackReleased() && IsPopupOpen()) ClosePopup();
}

void KitShowcase::SetLanguage(Language language) {
  m_Language = language;
  core::Culture::SetCurrent(language == Language::English ? core::Culture::English()
                                                          : core::Culture::Brazilian());
  m_Localization->SetLanguage(language);
  m_Localization->ParseData(*engine::Engine::Current().GetAssets().LoadText(DictionaryPath(language)));
  m_English->SetOnSilently(language == Language::English);
  m_Portuguese->SetOnSilently(language != Language::English);
  Localize();
}

bool KitShowcase::IsPopupOpen() const {
  return m_Popup->IsActiveSelf() && !m_Closing;
}

void KitShowcase::Localize() {
  for (const auto& [text, key] : m_Keyed) {
    if (text.Get()) text->SetText(m_Localization->GetString(key));
  }
  ShowGold();
  if (m_Toast.Get() && m_Toast->IsActiveSelf()) m_Toast->Get<engine::Text>("text").SetText(GoldToast());
}

void KitShowcase::Connect(engine::Scrollbar& bar) {
  engine::Handle<engine::Scrollbar> handle(bar);
  Life().Hold(bar.Object().Get<engine::PointerTrigger>().OnClick([this, handle] {
    const float to = handle->Value() < 0.5f ? 1 : 0;
    engine::KillTweensOf(handle->Object());
    engine::ValueTo(Life(), handle->Value(), to, kSwitchSeconds, [handle](float value) {
      handle->SetValue(value);
    }).SetTarget(handle->Object());
    ShowSwitch(*handle, to < 0.5f);
  }));
}

void KitShowcase::ShowSwitch(engine::Scrollbar& bar, bool on) {
  engine::SceneObject& object = bar.Object();
  object.At("img_on").SetActive(on);
  object.At("text_on").SetActive(on);
  object.At("text_off").SetActive(!on);
}

void KitShowcase::AddGold(int amount) {
  m_Gold = std::min(m_Gold + amount, m_Goal);
  ShowGold();
  m_ToastGold = amount;
  ShowToast(GoldToast());
}

std::string KitShowcase::GoldToast() const {
  return core::Format(m_Localization->GetString("Kit.GoldAdded"), core::ToText(m_ToastGold, "N0"));
}

void KitShowcase::ShowLoading(float amount) {
  m_Loading->Get<engine::Image>("fill").SetFillAmount(amount);
  const engine::Rect fill = m_Loading->At("fill").GetTransform().WorldRect();
  m_Loading->At("glow").GetTransform().SetWorldPosition(
      {fill.min.x + fill.Width() * amount, fill.Centre().y});
}

void KitShowcase::ShowToast(const std::string& text) {
  if (!m_Toast.Get()) return;
  m_Toast->Get<engine::Text>("text").SetText(text);
  auto& fade = m_Toast->GetOrAdd<engine::CanvasGroup>();
  // A pop still under way ends at its full size; a toast that was fading away is gone, and pops anew.
  engine::KillTweensOf(*m_Toast, /*complete=*/true);
  if (!m_Toast->IsActiveSelf()) {
    // A new toast pops up; a text that replaces the shown one just stays longer.
    m_Toast->SetActive(true);
    fade.SetAlpha(0);
    m_Toast->GetTransform().SetLocalScale(kPopupStartScale);
    engine::ScaleTo(*m_Toast, 1, kPopupSeconds).SetEase(engine::Ease::OutBack);
  }
  engine::FadeTo(fade, 1, kPopupSeconds / 2).SetTarget(*m_Toast).SetRealTime();
  m_ToastClose.Kill();
  m_ToastClose =
      engine::DelayedCall(Life(), kToastSeconds, [this] {
        auto& group = m_Toast->Get<engine::CanvasGroup>();
        engine::FadeTo(group, 0, kPopupSeconds).SetTarget(*m_Toast).SetRealTime().OnComplete([this] {
          m_Toast->SetActive(false);
        });
      }).SetRealTime();
}

void KitShowcase::ShowGold() {
  const auto goal = static_cast<float>(std::max(m_Goal, 1));
  m_Bar->SetValue(static_cast<float>(m_Gold) / goal);
  m_Bar->Object().Get<engine::Text>("label").SetText(core::Format(
      m_Localization->GetString("Kit.Progress"), core::ToText(m_Gold, "N0"), core::ToText(m_Goal, "N0")));
  if (m_Counter.Get()) m_Counter->SetText(core::ToText(m_Gold, "N0"));
  m_Note->SetText(m_Gold >= m_Goal ? m_Localization->GetString("Kit.ReadyToCashOut")
                                   : core::Format(m_Localization->GetString("Kit.MoreToCashOut"),
                                                  core::ToText(m_Goal - m_Gold, "N0")));
}

void KitShowcase::OpenPopup() {
  // Also while it is still closing: it turns round and pops again.
  engine::KillTweensOf(*m_Popup);
  engine::KillTweensOf(*m_Panel);
  m_Closing = false;
  m_Popup->SetActive(true);
  auto& fade = m_Popup->GetOrAdd<engine::CanvasGroup>();
  fade.blocksRaycasts = true;
  fade.SetAlpha(0);
  engine::FadeTo(fade, 1, kPopupSeconds / 2).SetTarget(*m_Popup);
  m_Panel->GetTransform().SetLocalScale(kPopupStartScale);
  engine::ScaleTo(*m_Panel, 1, kPopupSeconds).SetEase(engine::Ease::OutBack);
}

void KitShowcase::ClosePopup() {
  if (m_Closing) return;
  m_Closing = true;
  engine::KillTweensOf(*m_Popup, /*complete=*/true);
  engine::KillTweensOf(*m_Panel, /*complete=*/true);
  // What lies below can be reached at once, while the popup fades away.
  auto& fade = m_Popup->GetOrAdd<engine::CanvasGroup>();
  fade.blocksRaycasts = false;
  engine::ScaleTo(*m_Panel, kPopupEndScale, kCloseSeconds).SetEase(engine::Ease::InQuad);
  engine::FadeTo(fade, 0, kCloseSeconds).SetTarget(*m_Popup).OnComplete([this] {
    m_Popup->SetActive(false);
    m_Closing = false;
  });
}

}  // namespace ui

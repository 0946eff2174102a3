#include "app/boot/LoginForm.h"

#include "engine/layout/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/setting/SettingComponent.h"

namespace app::boot {

void LoginForm::Load(engine::Properties& properties) {
  properties.Require("androidId", m_AndroidIdInput);
  properties.Require("advertisingId", m_AdvertisingIdInput);
  properties.Require("clientId", m_ClientIdInput);
  properties.Require("login", m_LoginButton);
}

void LoginForm::OnCreate() {
  // The boot layer's views have no dictionary keys of their own to replace, so the panel writes its texts.
  if (const auto* localization = framework::Framework::Find<framework::LocalizationComponent>()) {
    const auto localize = [&](engine::Text& text, const char* key) {
      text.SetText(localization->GetString(key));
    };
    if (engine::SceneObject* title = Object().Find("panel/ribbon/title")) {
      if (auto* text = title->TryGet<engine::Text>()) localize(*text, "DevLogin.Title");
    }
    localize(m_AndroidIdInput->Placeholder(), "DevLogin.AndroidId");
    localize(m_AdvertisingIdInput->Placeholder(), "DevLogin.AdvertisingId");
    localize(m_ClientIdInput->Placeholder(), "DevLogin.ClientId");
    if (engine::SceneObject* label = m_LoginButton->Object().Find("label")) {
      if (auto* text = label->TryGet<engine::Text>()) localize(*text, "DevLogin.Button");
    }
  }
  if (const auto* settings = framework::Framework::Find<framework::SettingComponent>()) {
    m_AndroidIdInput->SetValue(settings->GetString(kAndroidIdKey));
    m_AdvertisingIdInput->SetValue(settings->GetString(kAdvertisingIdKey));
  }
  Life().Hold(m_LoginButton->OnClick([this] { OnLoginButtonClick(); }));
  PopIn();
}

// The card grows out of the centre, on real time: the boot layer may have paused the game.
void LoginForm::PopIn() {
  if (engine::SceneObject* panel = Object().Find("panel")) {
    panel->GetTransform().SetLocalScale(kPopStartScale);
    engine::ScaleTo(*panel, 1, kPopSeconds).SetEase(engine::Ease::OutBack).SetRealTime();
  }
}

void LoginForm::OnLoginButtonClick() {
  if (auto* settings = framework::Framework::Find<framework::SettingComponent>()) {
    settings->SetString(kAndroidIdKey, m_AndroidIdInput->Value());
    settings->SetString(kAdvertisingIdKey, m_AdvertisingIdInput->Value());
    settings->Save();
  }
  if (m_OnLogin) m_OnLogin(m_ClientIdInput->Value());
}

}  // namespace app::boot

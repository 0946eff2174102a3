#include "app/boot/LoginForm.h"

#include "engine/layout/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "framework/Framework.h"
#include "framework/setting/SettingComponent.h"

namespace app::boot {

void LoginForm::Load(engine::Properties& properties) {
  properties.Require("androidId", m_AndroidIdInput);
  properties.Require("advertisingId", m_AdvertisingIdInput);
  properties.Require("clientId", m_ClientIdInput);
  properties.Require("login", m_LoginButton);
}

void LoginForm::OnCreate() {
  if (const auto* settings = framework::Framework::Find<framework::SettingComponent>()) {
    m_AndroidIdInput->SetValue(settings->GetString(kAndroidIdKey));
    m_AdvertisingIdInput->SetValue(settings->GetString(kAdvertisingIdKey));
  }
  Life().Hold(m_LoginButton->OnClick([this] { OnLoginButtonClick(); }));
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

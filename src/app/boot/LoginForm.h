// A developer's login panel for the boot layer: it takes an Android id, an advertising id and a client id,
// remembers the first two in the settings, and hands the client id on. Nothing in a release puts it up.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/boot/Constant.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace app::boot {

class LoginForm final : public engine::Component {
 public:
  static constexpr std::string_view kAndroidIdKey = Constant::Setting::DEV_AND_ID;
  static constexpr std::string_view kAdvertisingIdKey = Constant::Setting::DEV_GAID;
  static constexpr float kPopSeconds = 0.3f;
  static constexpr float kPopStartScale = 0.8f;

  void SetOnLogin(std::function<void(const std::string& clientId)> onLogin) {
    m_OnLogin = std::move(onLogin);
  }

 protected:
  void Load(engine::Properties& properties) override;
  void OnCreate() override;

 private:
  void OnLoginButtonClick();
  void PopIn();

  engine::Handle<engine::InputField> m_AndroidIdInput;
  engine::Handle<engine::InputField> m_AdvertisingIdInput;
  engine::Handle<engine::InputField> m_ClientIdInput;
  engine::Handle<engine::Button> m_LoginButton;
  std::function<void(const std::string& clientId)> m_OnLogin;
};

}  // namespace app::boot

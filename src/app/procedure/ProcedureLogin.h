// The device login. Its reply fills the player data; a refusal stops start-up with the backend's message.
#pragma once

#include <string>

#include "framework/procedure/Procedure.h"

namespace net {
class InternalWebRequestSuccessEventArgs;
}

namespace app {

struct UserData;

class ProcedureLogin final : public framework::Procedure {
 public:
  static constexpr const char* kPath = "login/device_login";
  /// The backend asks for the login again at once.
  static constexpr int kLoginAgainCode = 61008;

  /// Sends the device login again; nothing calls it, since the pipeline retries by itself.
  void CheckLoginRequest() { RequestLogin(); }

  /// A new device id each call: 32 lowercase hexadecimal digits of secure chance, stored nowhere. The login
  /// sends the stored one of WebUtility::RandomGenerateDeviceID instead.
  static std::string GenerateDeviceId();

 protected:
  void OnEnter(framework::StateMachine& owner) override;
  void OnUpdate(framework::StateMachine& owner, float elapseSeconds, float realElapseSeconds) override;

 private:
  void RequestLogin();
  void OnLoginReply(const net::InternalWebRequestSuccessEventArgs& event);
  /// Hands the reply to the player data and the services, in the order that they read one another.
  static void Distribute(const UserData& user);

  bool isLogin = false;
};

}  // namespace app

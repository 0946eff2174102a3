// Holds the player and the login state for the run. Nothing of it is kept on the device: the device login
// fills it on every start, and a soft restart drops it.
#pragma once

#include <memory>

#include "app/Singleton.h"
#include "data/ConfigInfos.h"
#include "data/UserInfos.h"

namespace data {

class DataUserInfoManager final : public app::Singleton<DataUserInfoManager> {
 public:
  /// The player; after OnLeave, an empty one in place of the dropped record.
  UserInfos& User() {
    if (!m_UserInfo) m_UserInfo = std::make_unique<UserInfos>();
    return *m_UserInfo;
  }
  /// The player of the run, or null while there is no player data: for the services that may run before
  /// it exists, which then report user 0 and offer no review.
  static UserInfos* FindUser() { return HasInstance() ? Instance().m_UserInfo.get() : nullptr; }
  static int CurrentUserId() {
    const UserInfos* user = FindUser();
    return user ? user->UserID : 0;
  }
  ConfigInfos& Config() {
    if (!m_ConfigInfo) m_ConfigInfo = std::make_unique<ConfigInfos>();
    return *m_ConfigInfo;
  }

  /// Drops both records, so that the next reader starts from empty ones; the soft restart destroys the
  /// manager instead.
  void OnLeave();
  void Destroy() override;

  std::unique_ptr<UserInfos> m_UserInfo = std::make_unique<UserInfos>();
  std::unique_ptr<ConfigInfos> m_ConfigInfo = std::make_unique<ConfigInfos>();

 private:
  friend class app::Singleton<DataUserInfoManager>;
  DataUserInfoManager() = default;
};

}  // namespace data

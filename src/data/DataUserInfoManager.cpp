#include "data/DataUserInfoManager.h"

#include "app/Constant.h"
#include "services/PlayerLink.h"

namespace data {

DataUserInfoManager::DataUserInfoManager() {
  app::Constant::SetUserIdSource([]() -> std::int64_t {
    if (!HasInstance()) return 0;
    const UserInfos* user = Instance().m_UserInfo.get();
    return user ? user->UserID : 0;
  });
  const auto user = []() -> UserInfos* { return HasInstance() ? Instance().m_UserInfo.get() : nullptr; };
  services::PlayerLink::Set({
      .userId = [user] { return user() ? user()->UserID : 0; },
      .isReviewed = [user] { return user() && user()->IsReviewed; },
      .setReviewed =
          [user](bool reviewed) {
            if (UserInfos* player = user()) player->IsReviewed = reviewed;
          },
  });
}

void DataUserInfoManager::OnLeave() {
  m_UserInfo.reset();
  m_ConfigInfo.reset();
}

void DataUserInfoManager::Destroy() {
  // The push channel's client goes with the login state; it stops its own threads as it goes.
  m_ConfigInfo.reset();
  m_UserInfo.reset();
  Singleton::Destroy();
}

}  // namespace data

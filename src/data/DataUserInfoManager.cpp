#include "data/DataUserInfoManager.h"

#include "app/Constant.h"

namespace data {

DataUserInfoManager::DataUserInfoManager() {
  app::Constant::SetUserIdSource([]() -> std::int64_t { return CurrentUserId(); });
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

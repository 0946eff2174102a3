#include "data/DataUserInfoManager.h"

namespace data {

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

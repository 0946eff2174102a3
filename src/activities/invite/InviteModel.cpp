/*
 * Holds the latest invitation replies and settles which balance counts: the player's own amount if
 * there is one, else the last reply's.
 */
#include "activities/invite/InviteModel.h"

#include "data/DataUserInfoManager.h"

namespace activities {

const std::string& InviteModel::ISCLICKEDFILLINVITIONCODE() {
  // The first call fixes the key for the rest of the run, so the player's id must be known by
  // then.
  static const std::string key =
      "ISCLICKEDFILLINVITIONCODE" + std::to_string(data::DataUserInfoManager::Instance().User().UserID);
  return key;
}

core::Decimal InviteModel::Balance() const {
  const auto& amount = data::DataUserInfoManager::Instance().User().InviteWithdrawAmount;
  if (amount) return amount->num;
  return m_User ? m_User->balance.num : core::Decimal();
}

void InviteModel::UpdateUserInfo(InviteUserInfo info) {
  // Has to come before the move, which empties info.
  data::DataUserInfoManager::Instance().User().SetInviteWithdrawAmount(info.balance);
  m_User = std::move(info);
}

void InviteModel::UpdateOnTheWayInfo(OnTheWayInfo info) {
  // Erasing first leaves an empty page without a key, which OnTheWayForm takes as the end of the
  // list.
  m_OnTheWay.erase(info.page);
  if (!info.income_list.empty()) m_OnTheWay[info.page] = std::move(info.income_list);
}

void InviteModel::Clear() {
  m_OnTheWay.clear();
}

}  // namespace activities

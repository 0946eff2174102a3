// What the invitation replies said: the configuration, the player's balance and friends, and the pending
// income page by page.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "activities/invite/InviteRecords.h"

namespace activities {

class InviteModel {
 public:
  /// The settings key, "ISCLICKEDFILLINVITIONCODE" and the player's id, formed on first use.
  static const std::string& ISCLICKEDFILLINVITIONCODE();

  const std::optional<InviteConfig>& m_ConfigInfo() const { return m_Config; }
  const std::optional<InviteUserInfo>& m_UserInfo() const { return m_User; }
  const std::map<int, std::vector<on_the_way_reward_item>>& m_OnTheWayInfosDict() const { return m_OnTheWay; }

  /// The invitation balance. The player's amount is the same record: pushes that add to it raise this too.
  core::Decimal Balance() const;

  void UpdateConfig(InviteConfig config) { m_Config = std::move(config); }
  /// Stores the reply and makes its balance the player's invitation amount.
  void UpdateUserInfo(InviteUserInfo info);
  /// Replaces the page that the reply carries; an empty page is dropped.
  void UpdateOnTheWayInfo(OnTheWayInfo info);
  void Clear();

 private:
  std::optional<InviteConfig> m_Config;
  std::optional<InviteUserInfo> m_User;
  std::map<int, std::vector<on_the_way_reward_item>> m_OnTheWay;
};

}  // namespace activities

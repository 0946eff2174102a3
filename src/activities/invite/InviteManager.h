// The invitations: the player's own code, the friends invited and the invitation balance they earned, a
// friend's code entered once, and the forms that show them. Its start is the configuration, which
// start-up waits for.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "activities/invite/InviteModel.h"
#include "activities/invite/InviteRecords.h"
#include "app/SceneSingleton.h"
#include "engine/task/Lifetime.h"
#include "framework/UserData.h"

namespace activities {

/// The invitation forms, rows of the form table.
enum class InviteUIFormId : int {
  InviteForm = 151,
  OnTheWayForm = 152,
  InviteRuleForm = 153,
  InviteBindForm = 154,
  HeartRuleForm = 155,
};

class InviteManager final : public app::SceneSingleton<InviteManager> {
 public:
  static constexpr const char* kPath = "invite/config";
  static constexpr const char* kUserInfoPath = "invite/user_info";
  static constexpr const char* kBindPath = "invite/accept_invite";
  static constexpr const char* kOnTheWayPath = "invite/on_the_way";
  /// The home screen's Invite tab.
  static constexpr int kInviteTab = 2;

  /// Asks for the configuration; `callback` hears true once an accepted reply is stored, false for a
  /// refusal, whose message is toasted, or a transport failure.
  void RequestInviteConfig(std::function<void(bool)> callback);
  /// The player's balance and friends; a refusal's message is toasted after the callback heard false.
  void RequestInviteUserInfo(std::function<void(bool)> callback);
  /// Binds a friend's code; the callback hears the backend's or the transport's message on failure.
  void RequestBindInviteCode(const std::string& code, std::function<void(bool, const std::string&)> callback);
  /// One page of the pending income; a refusal is ignored.
  void RequestOnTheWay(int page, int page_size, std::function<void(bool)> callback);

  /// Opens the Invite tab while the home screen's tab is the Invite tab, then runs the action.
  void OpenInviteForm(std::function<void()> action);
  void OpenBindForm();
  void OpenRuleForm();
  void OpenHeartRuleForm();
  void OpenOnTheWayForm();
  void CloseInviteForm();
  void CloseHeartRuleForm();
  void CloseInviteRuleForm();
  void CloseBindCodeForm();
  void CloseOnTheWayForm();
  /// Shares the invitation text, as the Invite tab's button does.
  void OpenInviteUrl();

  InviteModel& Model() { return m_InviteModel; }

  /// The message of the last refusal; empty when none came.
  const std::string& RefusalMessage() const { return m_RefusalMessage; }

  /// The balance's whole hearts when the tab last showed them.
  int heartNum = 0;
  /// The tab has shown the balance once in this run.
  bool isGetHeart = false;
  /// The heart button's red dot is due.
  bool isHeartRed = false;

 private:
  std::optional<int> Open(InviteUIFormId id, framework::UserData userData);
  static void CloseBySerialId(std::optional<int>& serialId);

  InviteModel m_InviteModel;
  std::string m_RefusalMessage;
  engine::Lifetime m_Request;
  engine::Lifetime m_UserInfoRequest;
  engine::Lifetime m_BindRequest;
  engine::Lifetime m_OnTheWayRequest;

  std::optional<int> m_InviteFormSerialId;
  std::optional<int> m_OnTheWayFormSerialId;
  std::optional<int> m_InviteRuleFormSerualId;
  std::optional<int> m_InviteBindCodeFormSerualId;
  std::optional<int> m_HeartRuleFormSerualId;
};

}  // namespace activities

#include "backend/Resends.h"

#include <array>
#include <string>

namespace backend {
namespace {

// The wheel and the level report tell a resend by their own params as well; the nonce covers a client
// that counts differently.
constexpr std::array<std::string_view, 12> kClaimPaths = {
    "balloon/get_balloons_rewards",
    "game/roulette_report",
    "wheel/report_wheel_reward",
    "task/daily_task_award",
    "task/daily_box_award",
    "webview/report_webview_award",
    "webview/report_webview_time",
    "invite/accept_invite",
    "card/collection",
    "prop/report",
    "withdrawal/create_order",
    "invite/withdrawal_create_order",
};

/// A request without a nonce cannot be told from a new one.
const core::Json* NonceOf(const core::Json& body) {
  const core::Json& nonce = body["public"]["nonce"];
  return nonce.IsString() && !nonce.AsString().empty() ? &nonce : nullptr;
}

}  // namespace

bool AnswersResendsAlike(std::string_view path) {
  for (const std::string_view claim : kClaimPaths) {
    if (claim == path) return true;
  }
  return false;
}

std::optional<ApiReply> AnswerOfResend(const Player& player, std::string_view path, const core::Json& body) {
  const core::Json* nonce = NonceOf(body);
  if (!nonce) return std::nullopt;
  const auto last = player.answered.find(std::string(path));
  if (last == player.answered.end()) return std::nullopt;
  const AnsweredRequest& answered = last->second;
  if (answered.nonce != nonce->AsString() || !(answered.params == body["params"])) return std::nullopt;
  return ApiReply{.data = answered.data};
}

void RememberAnswer(Player& player, std::string_view path, const core::Json& body, const core::Json& data) {
  const core::Json* nonce = NonceOf(body);
  if (!nonce) return;
  player.answered[std::string(path)] = {.nonce = nonce->AsString(), .params = body["params"], .data = data};
}

}  // namespace backend

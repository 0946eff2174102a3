// Requests that arrive twice. The client sends a request again when its answer does not come back, and the
// first may well have been carried out, its answer lost on the way. A resend carries the nonce of the first
// attempt, so for the paths where a second run would pay, spend or refuse again, the backend keeps the last
// accepted request and its answer, and answers that request alike when it comes again.
#pragma once

#include <optional>
#include <string_view>

#include "backend/Api.h"
#include "backend/Player.h"
#include "core/Json.h"

namespace backend {

/// The paths whose every accepted request changes the player: claims, spendings and orders.
bool AnswersResendsAlike(std::string_view path);

/// The answer that the request had when it came first, when `body` is the path's last accepted request
/// again: the same nonce and the same params.
std::optional<ApiReply> AnswerOfResend(const Player& player, std::string_view path, const core::Json& body);

/// Keeps an accepted request and its answer's data as the path's last one.
void RememberAnswer(Player& player, std::string_view path, const core::Json& body, const core::Json& data);

}  // namespace backend

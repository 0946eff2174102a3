// Login tokens and signing secrets. A token is handed out once, at login, and only its hash is kept. The
// secrets that the push channel delivers are worked out from the token and a salt, so none is stored: a
// request shows its token in "authorization", and the backend works out the secrets it may be signed with.
#pragma once

#include <cstdint>
#include <string>

#include "backend/Player.h"
#include "core/Json.h"

namespace backend {

/// How long an older secret is still taken once the client has signed with a newer one.
inline constexpr std::int64_t kOldSecretSeconds = 60;
/// The most secrets in force at once; the oldest go first.
inline constexpr std::size_t kMostSecrets = 8;

std::string NewToken();
std::string TokenHash(const std::string& token);

/// Opens a new session for the token: only the fallback secret is in force.
void StartSession(Player& player, const std::string& token);
/// Puts a new secret in force and answers it.
std::string AddSecret(Player& player, const std::string& token);

/// Whether the body is signed with a secret in force for this token. A match with a secret retires the
/// older ones after kOldSecretSeconds; the player changes then.
bool CheckSignature(Player& player, const std::string& token, const std::string& fallbackSecret,
                    const core::Json& body, std::int64_t now);

}  // namespace backend

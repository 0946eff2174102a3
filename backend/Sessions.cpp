#include "backend/Sessions.h"

#include <algorithm>

#include "backend/Signature.h"
#include "core/Digest.h"
#include "core/SecureRandom.h"

namespace backend {
namespace {

std::string SecretOf(const std::string& token, const std::string& salt) {
  return core::Sha256Hex(token + ":" + salt).substr(0, 32);
}

}  // namespace

std::string NewToken() {
  return core::ToHex(core::SecureRandomBytes(24));
}

std::string TokenHash(const std::string& token) {
  return core::Sha256Hex(token);
}

void StartSession(Player& player, const std::string& token) {
  player.session = {.tokenHash = TokenHash(token), .secrets = {SecretSalt{}}};
}

std::string AddSecret(Player& player, const std::string& token) {
  std::vector<SecretSalt>& secrets = player.session.secrets;
  secrets.push_back({.salt = core::ToHex(core::SecureRandomBytes(16))});
  if (secrets.size() > kMostSecrets) secrets.erase(secrets.begin(), secrets.end() - kMostSecrets);
  return SecretOf(token, secrets.back().salt);
}

bool CheckSignature(Player& player, const std::string& token, const std::string& fallbackSecret,
                    const core::Json& body, std::int64_t now) {
  std::vector<SecretSalt>& secrets = player.session.secrets;
  std::erase_if(secrets,
                [now](const SecretSalt& secret) { return secret.expiresAt && *secret.expiresAt <= now; });
  for (std::size_t i = secrets.size(); i-- > 0;) {
    const std::string secret = secrets[i].salt.empty() ? fallbackSecret : SecretOf(token, secrets[i].salt);
    if (!SignedWith(body, secret)) continue;
    for (std::size_t older = 0; older < i; ++older) {
      if (!secrets[older].expiresAt) secrets[older].expiresAt = now + kOldSecretSeconds;
    }
    return true;
  }
  return false;
}

}  // namespace backend

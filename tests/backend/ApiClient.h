// Talks to the backend's API as the game does: a signed body, and the token once logged in.
#pragma once

#include <string>
#include <vector>

#include "core/Json.h"

namespace tests {

/// The public block that a phone sends, `sig` still null.
core::Json PhonePublicBlock();

/// An object's member names in their order.
std::vector<std::string> MemberNames(const core::Json& object);

class ApiClient {
 public:
  ApiClient(std::string address, std::string secret)
      : m_Address(std::move(address)), m_Secret(std::move(secret)) {}

  /// The reply's envelope; a reply that is no JSON fails the test and answers null.
  core::Json Call(const std::string& path, const core::Json& params);
  /// Sends the body as it stands, with the token when there is one.
  core::Json Send(const std::string& path, const std::string& body);
  /// A body with the public block and a nonce not used before, signed with the secret.
  std::string SignedBody(const core::Json& params) const;

  /// Logs the device in and keeps the token; answers the reply's data.
  core::Json Login(const std::string& device);

  /// The one authority that https trusts.
  void SetAuthority(std::string caFile) { m_CaFile = std::move(caFile); }
  void SetSecret(std::string secret) { m_Secret = std::move(secret); }
  void SetToken(std::string token) { m_Token = std::move(token); }
  const std::string& Token() const { return m_Token; }
  int UserId() const { return m_UserId; }

 private:
  std::string m_Address;
  std::string m_Secret;
  std::string m_Token;
  std::string m_CaFile;
  int m_UserId = 0;
};

}  // namespace tests

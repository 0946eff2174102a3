/*
 * Plays the game's side of the backend protocol for tests: it wraps the parameters in a signed
 * body, posts it and hands back the parsed reply. Call joins SignedBody and Send, and Login goes
 * through Call and then stores the token that Send attaches to later requests.
 */
#include "tests/backend/ApiClient.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "backend/Signature.h"
#include "tests/backend/Http.h"

namespace tests {

// The sig and nonce values here only hold their places, as SignedBody replaces both for each
// request.
core::Json PhonePublicBlock() {
  return core::Json::Object({
      {"version", "1.0.3"},
      {"lang", "pt"},
      {"sig", nullptr},
      {"channel", "GooglePlay"},
      {"system_model", "Pixel 7"},
      {"system_os", "Android OS 14 / API-34"},
      {"system_version", "1.0.3"},
      {"app_version", "1.0.3"},
      {"system_supported_abis", "Android OS 14 / API-34"},
      {"network_type", "ReachableViaLocalAreaNetwork"},
      {"device_brand_name", "Pixel 7"},
      {"package_name", "com.goldlink.game"},
      {"android_id", "a1b2c3"},
      {"gaid", "gaid-9"},
      {"is_vpn", 0},
      {"is_simulator", 0},
      {"is_sim", 1},
      {"is_cloudphone", 0},
      {"nonce", "1767000000000"},
  });
}

std::vector<std::string> MemberNames(const core::Json& object) {
  std::vector<std::string> names;
  for (const core::JsonMember& member : object.Members()) names.push_back(member.name);
  return names;
}

std::string ApiClient::SignedBody(const core::Json& params) const {
  core::Json block = PhonePublicBlock();
  // A new request has a nonce of its own, as the game's are the time they were made; copies of a client
  // count on together.
  static std::int64_t nonce = 1767000000000;
  block.Set("nonce", std::to_string(nonce++));
  // The nonce has to be set before this line because the signature is computed over the block. The
  // sig member is still null while that happens.
  block.Set("sig", backend::Signature(block, params, m_Secret));
  return core::Json::Object({{"public", std::move(block)}, {"params", params}}).Dump();
}

core::Json ApiClient::Send(const std::string& path, const std::string& body) {
  FetchOptions options{
      .method = "POST", .body = body, .headers = {{"Content-Type", "application/json"}}, .caFile = m_CaFile};
  if (!m_Token.empty()) options.headers["authorization"] = m_Token;
  const Fetched fetched = Fetch(m_Address + "/" + path, options);
  // Failures are recorded without stopping, since this function must return a value; a reply that
  // cannot be parsed becomes a default Json.
  EXPECT_EQ(fetched.status, 200) << path << ": " << fetched.error << fetched.body;
  const auto reply = core::Json::TryParse(fetched.body);
  EXPECT_TRUE(reply) << fetched.body;
  return reply ? *reply : core::Json();
}

core::Json ApiClient::Call(const std::string& path, const core::Json& params) {
  return Send(path, SignedBody(params));
}

core::Json ApiClient::Login(const std::string& device) {
  const std::string token = m_Token;
  m_Token.clear();  // the login goes without one, as the game sends it
  const core::Json reply = Call("login/device_login", core::Json::Object({{"client_id", device}}));
  // The old token is put back before the reply is examined, so a refused login leaves the client
  // as it was. Only a reply with a text token replaces the token and the user id.
  m_Token = token;
  EXPECT_EQ(reply["code"].ToText(), "0") << reply;
  if (reply["data"]["token"].IsString()) {
    m_Token = reply["data"]["token"].AsString();
    m_UserId = reply["data"]["user_id"].AsInt();
  }
  return reply["data"];
}

}  // namespace tests

#include <string>

#include <gtest/gtest.h>

#include "backend/Signature.h"
#include "core/Json.h"
#include "tests/backend/ApiClient.h"

namespace backend {
namespace {

// Each digest was worked out with md5sum over the text beside it.

constexpr const char* kPhonePublicText =
    "android_id=a1b2c3&app_version=1.0.3&channel=GooglePlay&device_brand_name=Pixel 7&gaid=gaid-9"
    "&is_cloudphone=0&is_sim=1&is_simulator=0&is_vpn=0&lang=pt&network_type=ReachableViaLocalAreaNetwork"
    "&nonce=1767000000000&package_name=com.goldlink.game&system_model=Pixel 7"
    "&system_os=Android OS 14 / API-34&system_supported_abis=Android OS 14 / API-34&system_version=1.0.3"
    "&version=1.0.3";

TEST(SignatureTest, RebuildsTheTextThatThePhoneSigned) {
  struct Case {
    core::Json publicBlock;
    const char* params;
    const char* secret;
    std::string text;
    const char* md5;
  };
  core::Json signedBlock = tests::PhonePublicBlock();
  signedBlock.Set("sig", "0123456789abcdef0123456789abcdef");  // takes no part in its own signature
  const Case cases[] = {
      {tests::PhonePublicBlock(), R"({"user_id":42,"card_id":3,"consume_star_count":-2})", "s3cr3t",
       std::string(kPhonePublicText) + "&card_id=3&consume_star_count=-2&user_id=42s3cr3t",
       "a7df1fb3c86b17dbd09044728dc2ce58"},
      // No params: the separator stays, right before the secret.
      {signedBlock, "{}", "fallback-key", std::string(kPhonePublicText) + "&fallback-key",
       "1488ca330e6743fbdcc90498454917cb"},
      // An object's members in name order, its numbers with their own digits.
      {core::Json::Object(),
       R"({"user_id":42,"report_params":{"revenue":0.10,"ad_space":"main"},"report_type":5})", "k",
       R"(&report_params={"ad_space":"main","revenue":0.10}&report_type=5&user_id=42k)",
       "43314a5e2025d344258282a07894b548"},
      // Booleans as the phone writes them, nulls left out with their separator.
      {core::Json::Object({{"x", 1}, {"client_id", "dev"}, {"none", nullptr}}), R"({"flag":true})",
       "goldlink-local", "client_id=dev&x=1&flag=Truegoldlink-local", "10f3a5a388fc71d558b4f6f8fbdb75a3"},
      // A nested record, a quote in a text, and an "&" that ends the last value, which goes.
      {core::Json::Object({{"b", "x"}, {"a", 1}}),
       R"({"user_id":7,"name":"O'Brien","amount":{"id":10001,"num":0.10,"type":1},"zz":"&"})", "S",
       R"(a=1&b=x&amount={"id":10001,"num":0.10,"type":1}&name=O'Brien&user_id=7&zz=S)",
       "97e9aa708c9ac613b1d33af2a7e6d42e"},
  };
  for (const Case& c : cases) {
    const core::Json params = core::Json::Parse(c.params);
    EXPECT_EQ(SigningText(c.publicBlock, params, c.secret), c.text);
    EXPECT_EQ(Signature(c.publicBlock, params, c.secret), c.md5) << c.text;
  }
}

TEST(SignatureTest, ABodyIsSignedWithOneSecretAndNoOther) {
  core::Json block = tests::PhonePublicBlock();
  const core::Json params = core::Json::Object({{"client_id", "dev"}});
  block.Set("sig", Signature(block, params, "right"));
  const core::Json body = core::Json::Object({{"public", block}, {"params", params}});
  EXPECT_TRUE(SignedWith(body, "right"));
  EXPECT_FALSE(SignedWith(body, "wrong"));
  EXPECT_FALSE(
      SignedWith(core::Json::Object({{"public", core::Json::Object()}, {"params", params}}), "right"));
}

}  // namespace
}  // namespace backend

// The client's signing and the local backend's check are written apart; a body that one signs the other
// must take, whatever kinds of values its params hold.
#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "backend/Signature.h"
#include "core/Record.h"
#include "net/ParamsDictionary.h"
#include "net/RequestPublicData.h"
#include "net/WebUtility.h"

namespace net {
namespace {

struct Amount {
  int id = 0;
  core::Decimal num;
  int type = 0;
};
// The macro lists the members by hand; one left out would be invisible to code that walks the
// described members.
BOOST_DESCRIBE_STRUCT(Amount, (), (id, num, type))

struct EveryKind {
  int user_id = 0;
  std::optional<std::string> name;
  bool flag = false;
  // Set below to 2^53 + 1, which a double cannot hold: it would round to 9007199254740992 and
  // change the signed text.
  std::int64_t big = 0;
  Amount amount;
  ParamsDictionary report_params;
  std::optional<std::string> tail;
};
// Covers plain numbers, a flag, text that may be null, a nested struct and a dictionary in one
// body.
BOOST_DESCRIBE_STRUCT(EveryKind, (), (user_id, name, flag, big, amount, report_params, tail))

struct NoParams {};
BOOST_DESCRIBE_STRUCT(NoParams, (), ())

RequestPublicData Phone() {
  RequestPublicData block;
  block.version = block.system_version = block.app_version = "1.0.3";
  block.lang = "pt";
  block.channel = "GooglePlay";
  block.system_model = block.device_brand_name = "Pixel 7";
  block.system_os = block.system_supported_abis = "Android OS 14 / API-34";
  block.network_type = "ReachableViaLocalAreaNetwork";
  block.android_id = "a1b2c3";
  block.is_vpn = 1;
  block.nonce = "1767000000000";
  return block;  // package_name and gaid stay null
}

/// The body as the pipeline sends it.
template <class Params>
core::Json SignedBody(const Params& params, const std::string& secret) {
  RequestPublicData block = Phone();
  // The dictionary is taken while sig is still unset, so the signature does not cover itself.
  block.sig = WebUtility::MakeSign(WebUtility::ObjectToDictionary(&block),
                                   WebUtility::ObjectToDictionary(&params), true, secret);
  // Dumps and parses again, so the backend works on values read from text, as it would from a real
  // request, and not on the client's own objects.
  return core::Json::Parse(
      core::Json::Object({{"public", core::ToJson(block)}, {"params", core::ToJson(params)}}).Dump());
}

TEST(SignatureAgreementTest, TheBackendTakesWhatTheClientSigns) {
  // The name mixes an accent, an apostrophe, spaces and an ampersand, and the amount ends in a
  // zero, so both sides must write such values alike.
  const EveryKind full{.user_id = 42,
                       .name = "Ana Luísa O'Brien & co",
                       .flag = true,
                       .big = 9007199254740993,
                       .amount = {.id = 10001, .num = core::Decimal("0.10"), .type = 1},
                       .report_params = {{"revenue", "9.99E-05"}, {"ad_space", 1003}},
                       .tail = "x&"};
  // Here name and tail are null and the dictionary is empty.
  const EveryKind empty{};
  for (const core::Json& body : {SignedBody(full, "s3cr3t"), SignedBody(empty, "s3cr3t")}) {
    EXPECT_TRUE(backend::SignedWith(body, "s3cr3t")) << body;
    // One changed letter in the secret must be enough to refuse; without this a check that accepts
    // everything would pass.
    EXPECT_FALSE(backend::SignedWith(body, "s3cr3u"));
  }
  EXPECT_TRUE(backend::SignedWith(SignedBody(NoParams{}, "fallback"), "fallback"));
}

}  // namespace
}  // namespace net

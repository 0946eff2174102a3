#include <string>

#include <gmock/gmock.h>

#include "backend/LocalBackend.h"
#include "core/File.h"
#include "core/Json.h"
#include "tests/backend/Http.h"
#include "tests/framework/support/TestHttpServer.h"
#include "tests/support/TempDir.h"

namespace backend {
namespace {

TEST(HttpsTest, SpeaksTlsWithItsCertificateAndNothingElse) {
  tests::TempDir folder;
  const auto certificate = tests::TestCertificate::Make("IP:127.0.0.1");
  core::WriteFileAtomically(folder / "certificate.pem", certificate.certificatePem);
  core::WriteFileAtomically(folder / "key.pem", certificate.privateKeyPem);
  LocalBackend server({.certificateFile = folder / "certificate.pem", .keyFile = folder / "key.pem"});
  ASSERT_EQ(server.Address(), "https://127.0.0.1:" + std::to_string(server.Port()));

  const std::string body = R"({"public":{},"params":{}})";
  const tests::Fetched fetched =
      tests::Fetch(server.Address() + "/version/check", {.method = "POST",
                                                         .body = body,
                                                         .headers = {{"Content-Type", "application/json"}},
                                                         .caFile = folder / "certificate.pem"});
  ASSERT_EQ(fetched.status, 200) << fetched.error;
  const core::Json reply = core::Json::Parse(fetched.body);
  EXPECT_EQ(reply["code"].AsInt(), 0);
  EXPECT_EQ(reply["data"]["hot_update"]["UpdatePrefixUri"].AsString(), server.Address() + "/resources/");

  EXPECT_EQ(tests::Fetch(server.Address() + "/version/check", {.method = "POST", .body = body}).status, 0)
      << "an authority it does not know";
  EXPECT_EQ(tests::Fetch("http://127.0.0.1:" + std::to_string(server.Port()) + "/version/check",
                         {.method = "POST", .body = body, .timeoutMilliseconds = 2000})
                .status,
            0)
      << "plain http";
}

TEST(HttpsTest, AnUnusablePortOrCertificateThrows) {
  LocalBackend first;
  EXPECT_ANY_THROW(LocalBackend({.port = first.Port()}));
  EXPECT_ANY_THROW(LocalBackend({.certificateFile = "/nonexistent.pem", .keyFile = "/nonexistent.pem"}));
}

}  // namespace
}  // namespace backend

#include <string>

#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <gmock/gmock.h>

#include "backend/LocalBackend.h"
#include "core/File.h"
#include "core/Json.h"
#include "tests/backend/ApiClient.h"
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

TEST(HttpsTest, ThePushChannelSpeaksTlsBesideTheApi) {
  namespace asio = boost::asio;
  namespace beast = boost::beast;
  tests::TempDir folder;
  const auto certificate = tests::TestCertificate::Make("IP:127.0.0.1");
  core::WriteFileAtomically(folder / "certificate.pem", certificate.certificatePem);
  core::WriteFileAtomically(folder / "key.pem", certificate.privateKeyPem);
  LocalBackend server({.certificateFile = folder / "certificate.pem", .keyFile = folder / "key.pem"});
  tests::ApiClient client(server.Address(), Options().fallbackSecret);
  client.SetAuthority(folder / "certificate.pem");
  const core::Json login = client.Login("device-1");
  ASSERT_EQ(login["ws"].AsString(), "wss://127.0.0.1:" + std::to_string(server.Port()) + "/socket");

  asio::io_context io;
  asio::ssl::context tls(asio::ssl::context::tls_client);
  tls.load_verify_file(folder / "certificate.pem");
  tls.set_verify_mode(asio::ssl::verify_peer);
  beast::websocket::stream<beast::ssl_stream<asio::ip::tcp::socket>> socket(io, tls);
  beast::get_lowest_layer(socket).connect(
      {asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(server.Port())});
  socket.next_layer().handshake(asio::ssl::stream_base::client);
  socket.handshake("127.0.0.1", "/socket");
  socket.write(asio::buffer(core::Json::Object({{"type", 1000},
                                                {"user_id", client.UserId()},
                                                {"data", core::Json::Object({{"android_id", "a"}})},
                                                {"token", client.Token()}})
                                .Dump()));
  beast::flat_buffer buffer;
  socket.read(buffer);
  const core::Json reply = core::Json::Parse(beast::buffers_to_string(buffer.data()));
  EXPECT_EQ(reply["code"].AsInt(), 0);
  EXPECT_EQ(reply["data"]["secret_key"].AsString().size(), 32u);
  socket.close(beast::websocket::close_code::normal);
}

TEST(HttpsTest, AnUnusablePortOrCertificateThrows) {
  LocalBackend first;
  EXPECT_ANY_THROW(LocalBackend({.port = first.Port()}));
  EXPECT_ANY_THROW(LocalBackend({.certificateFile = "/nonexistent.pem", .keyFile = "/nonexistent.pem"}));
}

}  // namespace
}  // namespace backend

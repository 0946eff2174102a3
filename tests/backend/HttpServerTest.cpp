#include <string>

#include <gmock/gmock.h>

#include "backend/LocalBackend.h"
#include "core/Json.h"
#include "tests/backend/Http.h"

namespace backend {
namespace {

/// What the game's client does on the wire, beyond one plain request a connection.
TEST(HttpServerTest, KeepsConnectionsOpenAnswersExpectAndRefusesHugeBodies) {
  LocalBackend server;
  const std::string url = server.Address() + "/version/check";
  const std::string padding(5000, 'x');
  const std::string body = R"({"public":{"pad":")" + padding + R"("},"params":{}})";
  tests::FetchOptions post{.method = "POST", .body = body, .headers = {{"Content-Type", "application/json"}}};

  tests::HttpClient client;
  ASSERT_EQ(client.Fetch(url, post).status, 200);
  EXPECT_EQ(client.NewConnections(), 1);
  const tests::Fetched again = client.Fetch(url, post);
  ASSERT_EQ(again.status, 200);
  EXPECT_EQ(client.NewConnections(), 0) << "the second request went on the first connection";
  EXPECT_EQ(core::Json::Parse(again.body)["code"].AsInt(), 0);

  post.headers["Expect"] = "100-continue";
  const tests::Fetched expecting = tests::Fetch(url, post);
  ASSERT_EQ(expecting.status, 200) << expecting.error;
  EXPECT_EQ(core::Json::Parse(expecting.body)["code"].AsInt(), 0);

  post.body = std::string(2 << 20, ' ');
  EXPECT_EQ(tests::Fetch(url, post).status, 413);
  EXPECT_EQ(server.Requests().size(), 3u);
}

}  // namespace
}  // namespace backend

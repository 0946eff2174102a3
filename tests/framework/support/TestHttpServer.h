// A small HTTP/1.1 server on 127.0.0.1 for the tests, plain or over TLS, on a thread of its own. It answers
// every request with the reply that was set last for its path, or else for all, and records what it received.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tests {

/// A self-signed certificate that is its own authority, made anew for each test.
struct TestCertificate {
  std::string certificatePem;
  std::string privateKeyPem;

  /// `subjectAltName` as OpenSSL writes it: "IP:127.0.0.1" or "DNS:example.test".
  static TestCertificate Make(const std::string& subjectAltName);
};

struct ReceivedRequest {
  std::string method;
  std::string target;
  std::map<std::string, std::string> headers;  ///< Names in lower case.
  std::string body;
};

struct TestReply {
  int status = 200;
  std::string body;
  bool hang = false;  ///< Never answer; the connection stays open until the server ends.
};

class TestHttpServer {
 public:
  explicit TestHttpServer(std::optional<TestCertificate> certificate = std::nullopt);
  ~TestHttpServer();
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  void SetReply(TestReply reply);
  /// The reply to requests for that path (as in Url), over the one set for all.
  void SetReply(std::string_view path, TestReply reply);
  /// "http://127.0.0.1:port/path", or https.
  std::string Url(std::string_view path = "") const;
  std::vector<ReceivedRequest> Requests() const;

  struct State;

 private:
  std::unique_ptr<State> m_State;
};

}  // namespace tests

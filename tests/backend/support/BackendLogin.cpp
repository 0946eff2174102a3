#include "tests/backend/support/BackendLogin.h"

#include <boost/asio.hpp>

#include "backend/Options.h"
#include "backend/Signature.h"

namespace tests {

core::Json PostSigned(int port, const std::string& path, const core::Json& params, const std::string& token,
                      const std::string& secret) {
  namespace asio = boost::asio;
  core::Json block = core::Json::Object({{"version", "1.0.0"}, {"lang", "en"}, {"sig", nullptr}});
  block.Set("sig", backend::Signature(block, params, secret));
  const std::string body = core::Json::Object({{"public", block}, {"params", params}}).Dump();
  asio::io_context io;
  asio::ip::tcp::socket socket(io);
  socket.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)});
  std::string request = "POST /" + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                        "\r\nConnection: close\r\nContent-Type: application/json\r\n";
  if (!token.empty()) request += "authorization: " + token + "\r\n";
  request += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  asio::write(socket, asio::buffer(request));
  std::string reply;
  boost::system::error_code ended;
  asio::read(socket, asio::dynamic_buffer(reply), ended);
  const auto start = reply.find("\r\n\r\n");
  return start == std::string::npos ? core::Json() : core::Json::Parse(reply.substr(start + 4));
}

core::Json LoginOverHttp(int port, const std::string& device) {
  return PostSigned(port, "login/device_login", core::Json::Object({{"client_id", device}}), {},
                    backend::Options().fallbackSecret)["data"];
}

}  // namespace tests

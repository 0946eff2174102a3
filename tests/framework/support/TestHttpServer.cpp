/*
 * Serves canned replies over HTTP/1.1 on the loopback address, with TLS if a certificate is given.
 * Accept starts a session for each connection and then waits for the next. A session reads the
 * head and the body, records the request, picks its reply and shuts the connection down after
 * sending it. All network work runs on one background thread, so the replies and recorded requests
 * that it shares with the test's thread are guarded by a mutex.
 */
#include "tests/framework/support/TestHttpServer.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <istream>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <utility>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace tests {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using TlsStream = asio::ssl::stream<tcp::socket>;

std::string ReadBio(BIO* bio) {
  char* data = nullptr;
  // The pointer leads into the memory of the BIO, so the bytes are copied here and the BIO may be
  // freed afterwards.
  const long length = BIO_get_mem_data(bio, &data);
  return std::string(data, static_cast<std::size_t>(length));
}

std::string Lower(std::string text) {
  // Takes an unsigned char because std::tolower is undefined for negative values other than EOF.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

// Makes a certificate signed with its own key, which serves as authority and as server certificate
// at once. A client that trusts it can thus verify the server for the names in subjectAltName.
TestCertificate TestCertificate::Make(const std::string& subjectAltName) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* certificate = X509_new();
  if (!key || !certificate) throw std::runtime_error("OpenSSL cannot make a key.");
  // The field counts from zero, so 2 means version 3, the one that allows extensions.
  X509_set_version(certificate, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
  // Valid from an hour ago until a day from now, in seconds, so a slightly slow clock does not
  // reject it.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 86400);
  X509_set_pubkey(certificate, key);
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("Test authority"), -1, -1, 0);
  X509_set_issuer_name(certificate, name);

  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  // The certificate is passed as both issuer and subject, since it signs itself.
  X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
  const std::pair<int, std::string> extensions[] = {
      {NID_basic_constraints, "critical,CA:TRUE"},
      {NID_key_usage, "critical,digitalSignature,keyCertSign"},
      {NID_subject_alt_name, subjectAltName},
  };
  for (const auto& [nid, value] : extensions) {
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    // OpenSSL returns null for a value it cannot parse, such as a malformed subjectAltName.
    if (!extension) throw std::runtime_error("OpenSSL refuses a certificate extension.");
    X509_add_ext(certificate, extension, -1);
    // X509_add_ext has added a copy, so this one still has to be freed.
    X509_EXTENSION_free(extension);
  }
  // Comes after all fields and extensions are set, because the signature covers them.
  if (!X509_sign(certificate, key, EVP_sha256())) throw std::runtime_error("OpenSSL cannot sign.");

  TestCertificate made;
  BIO* bio = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(bio, certificate);
  made.certificatePem = ReadBio(bio);
  BIO_free(bio);
  bio = BIO_new(BIO_s_mem());
  // No cipher is given, so the key is written unencrypted and can be loaded without a password.
  PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
  made.privateKeyPem = ReadBio(bio);
  BIO_free(bio);
  X509_free(certificate);
  EVP_PKEY_free(key);
  return made;
}

// Destroyed in reverse: the thread first, the TLS context last.
struct TestHttpServer::State {
  // Set before the thread starts and not changed afterwards, so it is read without the mutex.
  std::optional<asio::ssl::context> tls;
  asio::io_context io;
  tcp::acceptor acceptor{io};
  // Guards reply, replies and requests, which both threads use.
  std::mutex mutex;
  TestReply reply;
  std::map<std::string, TestReply, std::less<>> replies;  ///< By target.
  std::vector<ReceivedRequest> requests;
  // Owns the sessions that were told not to answer, so their sockets stay open. The pointers are
  // untyped because plain and TLS sessions are different types.
  std::vector<std::shared_ptr<void>> hanging;
  std::thread thread;

  void Accept();
};

namespace {

// Handles a single request on either a plain or a TLS stream. Each pending operation holds a
// shared pointer to the session; when an error leaves no operation pending, the session is
// destroyed and its socket closes.
template <class Stream>
class Session : public std::enable_shared_from_this<Session<Stream>> {
 public:
  template <class... Args>
  Session(TestHttpServer::State& state, Args&&... args)
      : m_State(state), m_Stream(std::forward<Args>(args)...) {}

  void Start() {
    auto self = this->shared_from_this();
    if constexpr (std::is_same_v<Stream, TlsStream>) {
      m_Stream.async_handshake(asio::ssl::stream_base::server, [self](boost::system::error_code error) {
        if (!error) self->ReadHead();
      });
    } else {
      ReadHead();
    }
  }

 private:
  void ReadHead() {
    auto self = this->shared_from_this();
    // May read past the blank line. What lies beyond it stays in the buffer and is the beginning
    // of the body.
    asio::async_read_until(m_Stream, m_Buffer, "\r\n\r\n",
                           [self](boost::system::error_code error, std::size_t) {
                             if (!error) self->ParseHead();
                           });
  }

  void ParseHead() {
    std::istream in(&m_Buffer);
    std::string line;
    std::getline(in, line);
    const std::size_t space = line.find(' ');
    m_Request.method = line.substr(0, space);
    // For "GET /x HTTP/1.1" the spaces are at 3 and 6, so the target starts at 4 and has 6 - 3 - 1
    // = 2 characters.
    m_Request.target = line.substr(space + 1, line.find(' ', space + 1) - space - 1);
    std::size_t contentLength = 0;
    // The lines are split at the line feed, so the blank line that ends the head still holds a
    // carriage return.
    while (std::getline(in, line) && line != "\r") {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const std::size_t colon = line.find(':');
      if (colon == std::string::npos) continue;
      std::string value = line.substr(colon + 1);
      value.erase(0, value.find_first_not_of(' '));
      // Header names ignore case, so they are stored in lower case. If a name is repeated, the
      // last value stays.
      const std::string name = Lower(line.substr(0, colon));
      if (name == "content-length") contentLength = std::stoul(value);
      m_Request.headers[name] = value;
    }
    // The head has been consumed by now, so this counts only bytes of the body. Without a content
    // length the answer follows at once.
    const std::size_t buffered = m_Buffer.size();
    if (buffered >= contentLength) {
      Respond();
      return;
    }
    auto self = this->shared_from_this();
    asio::async_read(m_Stream, m_Buffer, asio::transfer_exactly(contentLength - buffered),
                     [self](boost::system::error_code error, std::size_t) {
                       if (!error) self->Respond();
                     });
  }

  void Respond() {
    m_Request.body.assign(asio::buffers_begin(m_Buffer.data()), asio::buffers_end(m_Buffer.data()));
    TestReply reply;
    {
      const std::lock_guard lock(m_State.mutex);
      m_State.requests.push_back(m_Request);
      // The target includes the leading slash and any query, and must match a registered path
      // exactly; otherwise the general reply applies.
      const auto own = m_State.replies.find(m_Request.target);
      reply = own != m_State.replies.end() ? own->second : m_State.reply;
      if (reply.hang) {
        // The request is already recorded at this point, so a test can see it even though no
        // answer goes out.
        m_State.hanging.push_back(this->shared_from_this());
        return;
      }
    }
    // Kept in a member, because the asynchronous write uses these bytes after this method has
    // returned.
    m_Reply = fmt::format(
        "HTTP/1.1 {} Test\r\nContent-Type: application/json\r\nContent-Length: {}\r\n"
        "Connection: close\r\n\r\n{}",
        reply.status, reply.body.size(), reply.body);
    auto self = this->shared_from_this();
    asio::async_write(m_Stream, asio::buffer(m_Reply), [self](boost::system::error_code, std::size_t) {
      boost::system::error_code ignored;
      // Acts on the TCP socket beneath, also under TLS, and whether or not the write succeeded.
      self->m_Stream.lowest_layer().shutdown(tcp::socket::shutdown_both, ignored);
    });
  }

  TestHttpServer::State& m_State;
  Stream m_Stream;
  asio::streambuf m_Buffer;
  ReceivedRequest m_Request;
  std::string m_Reply;
};

}  // namespace

void TestHttpServer::State::Accept() {
  acceptor.async_accept([this](boost::system::error_code error, tcp::socket socket) {
    if (error) return;
    if (tls) {
      std::make_shared<Session<TlsStream>>(*this, std::move(socket), *tls)->Start();
    } else {
      std::make_shared<Session<tcp::socket>>(*this, std::move(socket))->Start();
    }
    // Each accept covers one connection, so the next has to be asked for here.
    Accept();
  });
}

TestHttpServer::TestHttpServer(std::optional<TestCertificate> certificate)
    : m_State(std::make_unique<State>()) {
  State& state = *m_State;
  if (certificate) {
    state.tls.emplace(asio::ssl::context::tls_server);
    state.tls->use_certificate_chain(asio::buffer(certificate->certificatePem));
    state.tls->use_private_key(asio::buffer(certificate->privateKeyPem), asio::ssl::context::pem);
  }
  // Port 0 lets the system choose a free port, so servers can run side by side; Url asks the
  // acceptor which one it got.
  const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
  state.acceptor.open(endpoint.protocol());
  state.acceptor.bind(endpoint);
  state.acceptor.listen();
  // Must come before the thread starts: without pending work io.run would return at once and
  // nothing would be served.
  state.Accept();
  state.thread = std::thread([&state] { state.io.run(); });
}

TestHttpServer::~TestHttpServer() {
  m_State->io.stop();
  // The thread must be gone before hanging is cleared, as Respond adds to it from there. The
  // sessions are then released while the state they refer to still exists.
  m_State->thread.join();
  m_State->hanging.clear();
}

void TestHttpServer::SetReply(TestReply reply) {
  const std::lock_guard lock(m_State->mutex);
  m_State->reply = std::move(reply);
}

void TestHttpServer::SetReply(std::string_view path, TestReply reply) {
  const std::lock_guard lock(m_State->mutex);
  // Adds the slash with which a request's target begins, so callers pass the path without it, as
  // for Url.
  m_State->replies["/" + std::string(path)] = std::move(reply);
}

std::string TestHttpServer::Url(std::string_view path) const {
  return fmt::format("{}://127.0.0.1:{}/{}", m_State->tls ? "https" : "http",
                     m_State->acceptor.local_endpoint().port(), path);
}

std::vector<ReceivedRequest> TestHttpServer::Requests() const {
  const std::lock_guard lock(m_State->mutex);
  // Returns a copy made under the lock, which the caller can read while further requests come in.
  return m_State->requests;
}

}  // namespace tests

#include "backend/LocalBackend.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "backend/BackendTime.h"
#include "backend/Envelope.h"
#include "backend/Faults.h"
#include "backend/HttpServer.h"
#include "backend/ResourceFiles.h"
#include "backend/Traffic.h"
#include "backend/VersionCheck.h"
#include "core/Clock.h"
#include "core/File.h"

namespace backend {
namespace {

/// "/version/check?x=1" is the path "version/check".
std::string PathOf(const std::string& target) {
  std::string path = target.substr(0, target.find_first_of("?#"));
  path.erase(0, path.find_first_not_of('/'));
  return path;
}

HttpReply JsonReply(const core::Json& body) {
  return {.body = body.Dump()};
}

HttpReply TextReply(int status, std::string text) {
  return {.status = status, .contentType = "text/plain", .body = std::move(text)};
}

/// A Host header that names a host and port and nothing else.
bool IsPlainHost(const std::string& host) {
  if (host.empty() || host.size() > 255) return false;
  for (const char c : host) {
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                         c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
    if (!allowed) return false;
  }
  return true;
}

std::logic_error NotKept(const char* what) {
  return std::logic_error(fmt::format("The local backend keeps no {0} yet.", what));
}

}  // namespace

core::Json ReceivedRequest::Params() const {
  const auto json = core::Json::TryParse(body);
  if (!json) return {};
  return (*json)["params"];
}

struct LocalBackend::State {
  /// A reply that waits for ReleaseHeld.
  struct Held {
    std::shared_ptr<HttpExchange> exchange;
    HttpReply reply;
    std::uint64_t number = 0;
  };

  explicit State(Options givenOptions)
      : options(std::move(givenOptions)),
        time(options.clock ? *options.clock : systemClock),
        traffic(options.recordTraffic) {}

  void Handle(HttpRequest request, const std::shared_ptr<HttpExchange>& exchange);
  HttpReply Serve(const HttpRequest& request, const std::string& path);
  std::string Scheme() const { return secure ? "https" : "http"; }
  std::string UpdatePrefixUri(const HttpRequest& request) const;

  const Options options;
  const core::SystemClock systemClock;

  mutable std::mutex mutex;
  BackendTime time;
  FaultTable faults;
  Traffic traffic;
  AppUpdate appUpdate;
  std::vector<std::shared_ptr<HttpExchange>> stalled;
  std::vector<Held> held;

  /// Changed only by Start and Stop, which the same caller makes.
  std::unique_ptr<HttpServer> server;
  int port = 0;
  bool secure = false;
};

void LocalBackend::State::Handle(HttpRequest request, const std::shared_ptr<HttpExchange>& exchange) {
  const std::string path = PathOf(request.target);
  const std::lock_guard lock(mutex);
  const std::uint64_t number = traffic.Arrived(path, request.headers, request.body);
  const auto answer = [&](HttpReply reply) {
    traffic.Answered(number, reply.body);
    exchange->Answer(std::move(reply));
  };

  const std::optional<Fault> fault = faults.Take(path);
  if (fault && !fault->CarriesOut()) {
    switch (fault->kind) {
      case Fault::Kind::Refuse:
        answer(JsonReply(Envelope(fault->code, nullptr, fault->text, time.Now())));
        break;
      case Fault::Kind::Fail: answer(TextReply(500, "Failed on purpose.\n")); break;
      case Fault::Kind::Stall: stalled.push_back(exchange); break;
      case Fault::Kind::Answer: answer({.body = fault->text}); break;
      default: break;  // the others carry the request out first
    }
    return;
  }

  HttpReply reply = Serve(request, path);
  if (!fault) {
    answer(std::move(reply));
    return;
  }
  switch (fault->kind) {
    case Fault::Kind::Rewrite:
      if (auto json = core::Json::TryParse(reply.body); json && reply.contentType == "application/json") {
        fault->edit(*json);
        reply.body = json->Dump();
      }
      answer(std::move(reply));
      break;
    case Fault::Kind::LoseReply: answer(TextReply(500, "Lost on purpose.\n")); break;
    case Fault::Kind::Delay:
      traffic.Answered(number, reply.body);
      exchange->Answer(std::move(reply), std::chrono::milliseconds(fault->milliseconds));
      break;
    case Fault::Kind::Hold: held.push_back({exchange, std::move(reply), number}); break;
    default: break;
  }
}

HttpReply LocalBackend::State::Serve(const HttpRequest& request, const std::string& path) {
  if (path.starts_with(kResourcesPath)) {
    if (request.method != "GET") return TextReply(405, "Files are read with GET.\n");
    const auto file =
        FindResourceFile(options.resourceFolder, std::string_view(path).substr(kResourcesPath.size()));
    if (!file) return TextReply(404, "No such file.\n");
    const auto bytes = core::TryReadFile(*file);
    if (!bytes) return TextReply(404, "No such file.\n");
    return {.contentType = "application/octet-stream", .body = *bytes};
  }
  if (path == kVersionCheckPath) {
    if (request.method != "POST") return TextReply(405, "The API takes POST.\n");
    if (!ReadRequestBody(request.body)) {
      return JsonReply(Envelope(kUnreadableRequest, nullptr, "The request is not readable.", time.Now()));
    }
    return JsonReply(Envelope(
        kAccepted, VersionInfo(options.resourceFolder, UpdatePrefixUri(request), appUpdate), "", time.Now()));
  }
  return TextReply(404, "No such path.\n");
}

std::string LocalBackend::State::UpdatePrefixUri(const HttpRequest& request) const {
  // The address that the client reached, which holds also where the backend listens on every interface.
  const auto host = request.headers.find("host");
  if (host != request.headers.end() && IsPlainHost(host->second)) {
    return fmt::format("{0}://{1}/{2}", Scheme(), host->second, kResourcesPath);
  }
  return fmt::format("{0}://127.0.0.1:{1}/{2}", Scheme(), port, kResourcesPath);
}

LocalBackend::LocalBackend(Options options) : m_State(std::make_unique<State>(std::move(options))) {
  if (!m_State->options.dataDir.empty()) std::filesystem::create_directories(m_State->options.dataDir);
  Start();
}

LocalBackend::~LocalBackend() {
  Stop();
}

void LocalBackend::Start() {
  State& state = *m_State;
  if (state.server) return;
  const HttpEndpoint endpoint{
      .host = state.options.host,
      .port = state.port != 0 ? state.port : state.options.port,
      .certificateFile = state.options.certificateFile,
      .keyFile = state.options.keyFile,
  };
  state.server = std::make_unique<HttpServer>(
      endpoint, [&state](HttpRequest request, std::shared_ptr<HttpExchange> exchange) {
        state.Handle(std::move(request), exchange);
      });
  state.port = state.server->Port();
  state.secure = state.server->Secure();
}

void LocalBackend::Stop() {
  State& state = *m_State;
  if (!state.server) return;
  state.server->Stop();
  {
    // The server's thread has ended, so no exchange is added any more; they go while the server stands.
    const std::lock_guard lock(state.mutex);
    state.stalled.clear();
    state.held.clear();
  }
  state.server.reset();
}

int LocalBackend::Port() const {
  return m_State->port;
}

std::string LocalBackend::Address() const {
  const std::string& host = m_State->options.host;
  const bool v6 = host.find(':') != std::string::npos;
  return fmt::format("{0}://{1}{2}{3}:{4}", m_State->Scheme(), v6 ? "[" : "", host, v6 ? "]" : "", Port());
}

std::int64_t LocalBackend::Now() const {
  const std::lock_guard lock(m_State->mutex);
  return m_State->time.Now();
}

void LocalBackend::SetTime(std::int64_t unixSeconds) {
  const std::lock_guard lock(m_State->mutex);
  m_State->time.Set(unixSeconds);
}

void LocalBackend::AdvanceTime(std::int64_t seconds) {
  const std::lock_guard lock(m_State->mutex);
  m_State->time.Advance(seconds);
}

void LocalBackend::SetSecondsLeftToday(int seconds) {
  const std::lock_guard lock(m_State->mutex);
  m_State->time.SetSecondsLeftToday(seconds);
}

void LocalBackend::Refuse(const std::string& path, int code, const std::string& message, int times) {
  const std::lock_guard lock(m_State->mutex);
  m_State->faults.Add(path, {.kind = Fault::Kind::Refuse, .times = times, .code = code, .text = message});
}

void LocalBackend::Fail(const std::string& path, int times) {
  const std::lock_guard lock(m_State->mutex);
  m_State->faults.Add(path, {.kind = Fault::Kind::Fail, .times = times});
}

void LocalBackend::Stall(const std::string& path, int times) {
  const std::lock_guard lock(m_State->mutex);
  m_State->faults.Add(path, {.kind = Fault::Kind::Stall, .times = times});
}

void LocalBackend::Answer(const std::string& path, const std::string& body, int times) {
  const std::lock_guard lock(m_State->mutex);
  m_State->faults.Add(path, {.kind = Fault::Kind::Answer, .times = times, .text = body});
}

void LocalBackend::Rewrite(const std::string& path, std::function<void(core::Json& reply)> edit, int times) {
  const std::lock_guard lock(m_State->mutex);
  m_State->faults.Add(path, {.kind = Fault::Kind::Rewrite, .times = times, .edit = std::move(edit)});
}

void LocalBackend::LoseReply(const std::string& path, int times) {
  const std::lock_guard lock(m_State->mutex);
  m_State->faults.Add(path, {.kind = Fault::Kind::LoseReply, .times = times});
}

void LocalBackend::Delay(const std::string& path, int milliseconds, int times) {
  const std::lock_guard lock(m_State->mutex);
  m_State->faults.Add(path, {.kind = Fault::Kind::Delay, .times = times, .milliseconds = milliseconds});
}

void LocalBackend::Hold(const std::string& path, int times) {
  const std::lock_guard lock(m_State->mutex);
  m_State->faults.Add(path, {.kind = Fault::Kind::Hold, .times = times});
}

void LocalBackend::ReleaseHeld() {
  const std::lock_guard lock(m_State->mutex);
  for (State::Held& waiting : m_State->held) {
    m_State->traffic.Answered(waiting.number, waiting.reply.body);
    waiting.exchange->Answer(std::move(waiting.reply));
  }
  m_State->held.clear();
}

void LocalBackend::ClearFaults() {
  const std::lock_guard lock(m_State->mutex);
  m_State->faults.Clear();
}

// The push channel and the players come with the paths that use them; until then these refuse.

void LocalBackend::Push(int /*notifyType*/, const core::Json& /*extraParams*/, int /*userId*/) {
  throw NotKept("push channel");
}

void LocalBackend::SendToSockets(const std::string& /*text*/) {
  throw NotKept("push channel");
}

void LocalBackend::CutSockets() {
  throw NotKept("push channel");
}

int LocalBackend::SocketCount() const {
  return 0;
}

std::vector<ReceivedRequest> LocalBackend::Requests(const std::string& path) const {
  const std::lock_guard lock(m_State->mutex);
  return m_State->traffic.Requests(path);
}

std::vector<std::string> LocalBackend::SocketMessages() const {
  return {};
}

void LocalBackend::ForgetTraffic() {
  const std::lock_guard lock(m_State->mutex);
  m_State->traffic.Forget();
}

Player LocalBackend::GetPlayer(int /*userId*/) const {
  throw NotKept("players");
}

void LocalBackend::EditPlayer(const std::function<void(Player&)>& /*edit*/, int /*userId*/) {
  throw NotKept("players");
}

void LocalBackend::PresetNewPlayers(std::function<void(Player&)> /*edit*/) {
  throw NotKept("players");
}

Player LocalBackend::AddPlayer() {
  throw NotKept("players");
}

void LocalBackend::AddFriend(int /*userId*/) {
  throw NotKept("players");
}

void LocalBackend::GrantGold(int /*amount*/, int /*userId*/) {
  throw NotKept("players");
}

void LocalBackend::GrantInviteBalance(int /*amount*/, int /*userId*/) {
  throw NotKept("players");
}

void LocalBackend::OfferLuckyWithdraw(int /*userId*/) {
  throw NotKept("players");
}

void LocalBackend::ForceWheelSlot(int /*slot*/) {
  throw NotKept("wheel");
}

void LocalBackend::OfferAppUpdate(int types, const std::string& content, const std::string& downloadUrl) {
  const std::lock_guard lock(m_State->mutex);
  m_State->appUpdate = {types, content, downloadUrl};
}

}  // namespace backend

/*
 * Runs a whole game backend inside the process and lets its owner steer the time, the players, the
 * pushes and the failures. A request comes in on the server's thread to Handle, which logs it and
 * applies a planned fault; Serve then picks by path, and API calls go through CallApi, which wraps
 * them in a store transaction. One mutex guards the store, time, faults, traffic and push channel:
 * public methods and server callbacks that touch these take it, and the State methods that use
 * them expect it to be held already. The constructor starts the server and the destructor stops
 * it, while the State that the callbacks refer to still exists.
 */
#include "backend/LocalBackend.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "backend/Api.h"
#include "backend/BackendTime.h"
#include "backend/Chance.h"
#include "backend/DayRollover.h"
#include "backend/Economy.h"
#include "backend/Envelope.h"
#include "backend/Faults.h"
#include "backend/HttpServer.h"
#include "backend/PlayerStore.h"
#include "backend/PushChannel.h"
#include "backend/Resends.h"
#include "backend/ResourceFiles.h"
#include "backend/Sessions.h"
#include "backend/Signature.h"
#include "backend/Traffic.h"
#include "backend/VersionCheck.h"
#include "core/Clock.h"
#include "core/File.h"

namespace backend {
namespace {

/// "/version/check?x=1" is the path "version/check".
std::string PathOf(const std::string& target) {
  std::string path = target.substr(0, target.find_first_of("?#"));
  // All leading slashes go, so "//login" and "login" are the same path, and "/" alone becomes
  // empty, which Serve answers with 404.
  path.erase(0, path.find_first_not_of('/'));
  return path;
}

// The HTTP status stays 200 even when the API refuses; the refusal's code is inside the envelope.
// TextReply serves the failures of HTTP itself.
HttpReply JsonReply(const core::Json& body) {
  return {.body = body.Dump()};
}

HttpReply TextReply(int status, std::string text) {
  return {.status = status, .contentType = "text/plain", .body = std::move(text)};
}

/// A Host header that names a host and port and nothing else.
bool IsPlainHost(const std::string& host) {
  // Authority puts the header into addresses handed back to the client, so a character such as
  // "/", "@" or a space, which would change an address's meaning, rules it out. Colons and
  // brackets are let through for ports and IPv6 hosts.
  if (host.empty() || host.size() > 255) return false;
  for (const char c : host) {
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                         c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
    if (!allowed) return false;
  }
  return true;
}

}  // namespace

core::Json ReceivedRequest::Params() const {
  // A body that does not parse gives an empty Json instead of an exception.
  const auto json = core::Json::TryParse(body);
  if (!json) return {};
  return (*json)["params"];
}

struct LocalBackend::State {
  /// A reply that waits for ReleaseHeld.
  struct Held {
    std::shared_ptr<HttpExchange> exchange;
    HttpReply reply;
    // The number that Traffic gave the request on arrival, so that the late reply is logged
    // against the right one.
    std::uint64_t number = 0;
  };

  // The initializers lean on the order in which the members are declared: economy reads options,
  // and time may take systemClock, so both sources must stay declared first.
  explicit State(Options givenOptions)
      : options(std::move(givenOptions)),
        economy(LoadEconomy(options.economy)),
        time(options.clock ? *options.clock : systemClock),
        traffic(options.recordTraffic),
        push(options.recordTraffic) {
    if (!options.dataDir.empty()) std::filesystem::create_directories(options.dataDir);
    // Made here and not in the initializer list because the data folder has to exist first.
    store = std::make_unique<PlayerStore>(options.dataDir);
  }

  void Handle(HttpRequest request, const std::shared_ptr<HttpExchange>& exchange);
  HttpReply Serve(const HttpRequest& request, const std::string& path);
  /// One request to the API, in a transaction of its own that lands only when the request is accepted.
  core::Json CallApi(const HttpRequest& request, const std::string& path);
  // Needs an open transaction, which CallApi provides, and a path that is in SignedPaths.
  ApiReply CallSignedPath(const HttpRequest& request, const std::string& path, const core::Json& body);
  std::string Scheme() const { return secure ? "https" : "http"; }
  /// The address that the client reached, which holds also where the backend listens on every interface.
  std::string Authority(const HttpRequest& request) const;
  std::string UpdatePrefixUri(const HttpRequest& request) const;
  int PlayerId(int userId) const;
  Player LoadPlayer(int userId) const;
  void EditPlayer(const std::function<void(Player&)>& edit, int userId);

  const Options options;
  const core::Json economy;
  const core::SystemClock systemClock;

  // Mutable so that const methods such as Now and GetPlayer can lock it. It is not recursive: code
  // that runs under it must not call a LocalBackend method that locks.
  mutable std::mutex mutex;
  BackendTime time;
  FaultTable faults;
  Traffic traffic;
  AppUpdate appUpdate;
  std::unique_ptr<PlayerStore> store;
  PushChannel push;
  Chance chance{options.seed};
  std::function<void(Player&)> preset;
  /// The player who logged in last; 0 until someone has.
  int latestLogin = 0;
  // Exchanges that get no answer. Holding them is what keeps their connections open; Stop drops
  // them.
  std::vector<std::shared_ptr<HttpExchange>> stalled;
  std::vector<Held> held;

  /// Changed only by Start and Stop, which the same caller makes.
  std::unique_ptr<HttpServer> server;
  // Survives Stop, so a later Start comes back on the port that clients already know.
  int port = 0;
  bool secure = false;
};

// Holds the lock for the whole request, so requests are served one after another and the owner's
// calls never see one half done.
void LocalBackend::State::Handle(HttpRequest request, const std::shared_ptr<HttpExchange>& exchange) {
  const std::string path = PathOf(request.target);
  const std::lock_guard lock(mutex);
  const std::uint64_t number = traffic.Arrived(path, request.headers, request.body);
  // Logs before answering because the reply, body included, is moved away by the answer.
  const auto answer = [&](HttpReply reply) {
    traffic.Answered(number, reply.body);
    exchange->Answer(std::move(reply));
  };

  const std::optional<Fault> fault = faults.Take(path);
  // These faults replace the request altogether: Serve does not run, so the store stays as it was.
  if (fault && !fault->CarriesOut()) {
    switch (fault->kind) {
      case Fault::Kind::Refuse:
        answer(JsonReply(Envelope(fault->code, nullptr, fault->text, time.Now())));
        break;
      case Fault::Kind::Fail: answer(TextReply(500, "Failed on purpose.\n")); break;
      // Without this reference the exchange would be dropped on return, and the connection would
      // close instead of hanging.
      case Fault::Kind::Stall: stalled.push_back(exchange); break;
      // The text goes out as it is, with status 200 and the JSON content type, so it can also be a
      // broken or unexpected body.
      case Fault::Kind::Answer: answer({.body = fault->text}); break;
      default: break;  // the others carry the request out first
    }
    return;
  }

  // Whatever the request changes is committed when this returns. The faults below alter only what
  // the client gets to see.
  HttpReply reply = Serve(request, path);
  if (!fault) {
    answer(std::move(reply));
    return;
  }
  switch (fault->kind) {
    case Fault::Kind::Rewrite:
      // A reply that is not JSON, such as a 405 text or a resource file, goes out unedited.
      if (auto json = core::Json::TryParse(reply.body); json && reply.contentType == "application/json") {
        fault->edit(*json);
        reply.body = json->Dump();
      }
      answer(std::move(reply));
      break;
    // The work is done but the client sees a failure, which is the case that makes it send a
    // request again.
    case Fault::Kind::LoseReply: answer(TextReply(500, "Lost on purpose.\n")); break;
    case Fault::Kind::Delay:
      // Logged now, though the client gets it later. The server does the waiting, so the lock is
      // not held for the delay.
      traffic.Answered(number, reply.body);
      exchange->Answer(std::move(reply), std::chrono::milliseconds(fault->milliseconds));
      break;
    // Stays out of the log as answered until ReleaseHeld sends it.
    case Fault::Kind::Hold: held.push_back({exchange, std::move(reply), number}); break;
    default: break;
  }
}

HttpReply LocalBackend::State::Serve(const HttpRequest& request, const std::string& path) {
  // Resources match by prefix and the rest of the path names the file; the API and page paths
  // below must match in full.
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
    // This check needs neither a token nor a player, so it bypasses CallApi and its transaction;
    // the body must merely be readable.
    if (!ReadRequestBody(request.body)) {
      return JsonReply(Envelope(kUnreadableRequest, nullptr, "The request is not readable.", time.Now()));
    }
    return JsonReply(Envelope(
        kAccepted, VersionInfo(options.resourceFolder, UpdatePrefixUri(request), appUpdate), "", time.Now()));
  }
  if (path == kMiniGamePagePath) {
    if (request.method != "GET") return TextReply(405, "The page is read with GET.\n");
    return {.contentType = "text/html; charset=utf-8", .body = MiniGamePage()};
  }
  // The test against SignedPaths is what lets CallSignedPath use its lookup without checking for a
  // miss.
  if (path == kLoginPath || SignedPaths().contains(path)) {
    if (request.method != "POST") return TextReply(405, "The API takes POST.\n");
    return JsonReply(CallApi(request, path));
  }
  return TextReply(404, "No such path.\n");
}

core::Json LocalBackend::State::CallApi(const HttpRequest& request, const std::string& path) {
  const std::int64_t now = time.Now();
  const auto body = ReadRequestBody(request.body);
  if (!body) {
    return Envelope(
        kUnreadableRequest, nullptr,
        "The request is not readable: a JSON object with \"public\" and \"params\" objects is expected.",
        now);
  }
  ApiReply reply;
  // From here each way out must end in Commit or Rollback. An unreadable body has already returned
  // above, before there was anything to undo.
  store->Begin();
  try {
    if (path == kLoginPath) {
      // A login has no token yet, so it is checked against the fallback secret alone.
      if (SignedWith(*body, options.fallbackSecret)) {
        const LoginSetting setting{.now = now,
                                   .economy = economy,
                                   .socketAddress = fmt::format("{0}://{1}/{2}", secure ? "wss" : "ws",
                                                                Authority(request), kSocketPath),
                                   .preset = preset};
        int userId = 0;
        reply = DeviceLogin((*body)["params"], *store, setting, userId);
        // From now on, kLatestPlayer in the owner's calls means this player.
        latestLogin = userId;
      } else {
        reply = {.code = kBadSignature, .msg = "The request's signature does not match its content."};
      }
    } else {
      reply = CallSignedPath(request, path, *body);
    }
  } catch (const WrongParams& wrong) {
    // Bad parameters are an ordinary refusal: the code is not kAccepted, so the branch below rolls
    // back.
    reply = {.code = kWrongParams, .msg = wrong.what()};
  } catch (...) {
    // Any other exception undoes the transaction and travels on to the server, which answers with
    // status 500.
    store->Rollback();
    throw;
  }
  if (reply.code == kAccepted) {
    store->Commit();
    // Notices go out only after the commit, so a client is not told of a change that was then
    // rolled back.
    for (const ApiPush& notice : reply.pushes)
      push.Notify(notice.userId, notice.notifyType, notice.extraParams, now);
  } else {
    store->Rollback();
  }
  return Envelope(reply.code, std::move(reply.data), reply.msg, now);
}

ApiReply LocalBackend::State::CallSignedPath(const HttpRequest& request, const std::string& path,
                                             const core::Json& body) {
  const std::int64_t now = time.Now();
  const auto header = request.headers.find("authorization");
  if (header == request.headers.end() || header->second.empty()) {
    return {.code = kNotLoggedIn, .msg = "The request carries no token: log in first."};
  }
  const std::string& token = header->second;
  // The result is a copy of the record: changes to it, by this function or the called method,
  // count only once Save is called.
  std::optional<Player> player = store->FindByTokenHash(TokenHash(token));
  if (!player) return {.code = kNotLoggedIn, .msg = "The token is not in force: log in again."};
  if (!CheckSignature(*player, token, options.fallbackSecret, body, now)) {
    return {.code = kBadSignature, .msg = "The request's signature does not match its content."};
  }
  // Comes before the resend check and the call, so both work with today's counters. When the call
  // is refused, the rollover is not saved and the next request does it again.
  RollOverDay(*player, now);
  ApiCall call{
      .params = body["params"], .player = *player, .now = now, .economy = economy, .store = store.get()};
  call.chance = &chance;
  call.origin = fmt::format("{0}://{1}", Scheme(), Authority(request));
  const bool answersResends = AnswersResendsAlike(path);
  if (answersResends) {
    // A recognised resend gets its earlier answer and the method does not run twice. The save
    // keeps the day's rollover.
    if (std::optional<ApiReply> again = AnswerOfResend(*player, path, body)) {
      store->Save(*player);
      return std::move(*again);
    }
  }
  ApiReply reply = SignedPaths().find(path)->second(call);
  if (reply.code == kAccepted) {
    // Must come before Save, so that the remembered answer is stored together with the changes it
    // reports.
    if (answersResends) RememberAnswer(*player, path, body, reply.data);
    store->Save(*player);
  }
  return reply;
}

std::string LocalBackend::State::Authority(const HttpRequest& request) const {
  const auto host = request.headers.find("host");
  // A missing or odd Host header falls back to the loopback address with the current port.
  if (host != request.headers.end() && IsPlainHost(host->second)) return host->second;
  return fmt::format("127.0.0.1:{0}", port);
}

std::string LocalBackend::State::UpdatePrefixUri(const HttpRequest& request) const {
  return fmt::format("{0}://{1}/{2}", Scheme(), Authority(request), kResourcesPath);
}

int LocalBackend::State::PlayerId(int userId) const {
  if (userId != kLatestPlayer) return userId;
  // Until someone has logged in, the store's latest player stands in, for example one made by
  // AddPlayer. An explicit id passes through unchecked; LoadPlayer finds out whether it exists.
  return latestLogin != 0 ? latestLogin : store->LatestId();
}

Player LocalBackend::State::LoadPlayer(int userId) const {
  const int id = PlayerId(userId);
  std::optional<Player> player = store->Find(id);
  if (!player) throw std::invalid_argument(fmt::format("The local backend has no player {0}.", id));
  return std::move(*player);
}

void LocalBackend::State::EditPlayer(const std::function<void(Player&)>& edit, int userId) {
  Player player = LoadPlayer(userId);
  const int id = player.id;
  edit(player);
  // Puts the id back in case the edit changed it, which would save the data under another player.
  player.id = id;
  // The transaction opens only after the edit, so an edit that throws leaves nothing to roll back.
  store->Begin();
  store->Save(player);
  store->Commit();
}

LocalBackend::LocalBackend(Options options) : m_State(std::make_unique<State>(std::move(options))) {
  Start();
}

LocalBackend::~LocalBackend() {
  Stop();
}

// Calling it while the server runs does nothing. It takes no lock, so Start and Stop must not run
// at the same time as each other.
void LocalBackend::Start() {
  State& state = *m_State;
  if (state.server) return;
  const HttpEndpoint endpoint{
      .host = state.options.host,
      .port = state.port != 0 ? state.port : state.options.port,
      .certificateFile = state.options.certificateFile,
      .keyFile = state.options.keyFile,
  };
  SocketHandlers sockets{
      .path = fmt::format("/{0}", kSocketPath),
      .opened =
          [&state](const std::shared_ptr<PushSocket>& socket) {
            // The three socket callbacks run on the server's thread and lock for themselves, just
            // as Handle does for requests.
            const std::lock_guard lock(state.mutex);
            state.push.Opened(socket);
          },
      .received =
          [&state](const std::shared_ptr<PushSocket>& socket, const std::string& text) {
            const std::lock_guard lock(state.mutex);
            state.push.Received(socket, text, *state.store, state.time.Now());
          },
      .closed =
          [&state](const std::shared_ptr<PushSocket>& socket) {
            const std::lock_guard lock(state.mutex);
            state.push.Closed(socket);
          },
  };
  state.server = std::make_unique<HttpServer>(
      endpoint,
      [&state](HttpRequest request, std::shared_ptr<HttpExchange> exchange) {
        state.Handle(std::move(request), exchange);
      },
      std::move(sockets));
  // With a configured port of 0 this is where the real one becomes known.
  state.port = state.server->Port();
  state.secure = state.server->Secure();
}

void LocalBackend::Stop() {
  State& state = *m_State;
  if (!state.server) return;
  // Called without the lock: the server's thread may be waiting for it inside Handle or a socket
  // callback, and holding it here could keep that thread from ending.
  state.server->Stop();
  {
    // The server's thread has ended, so no exchange is added any more; they go while the server stands.
    const std::lock_guard lock(state.mutex);
    state.stalled.clear();
    state.held.clear();
    state.push.Clear();
  }
  // An empty pointer also marks the backend as stopped, so a second Stop returns early and Start
  // may run again.
  state.server.reset();
}

int LocalBackend::Port() const {
  return m_State->port;
}

std::string LocalBackend::Address() const {
  const std::string& host = m_State->options.host;
  // An IPv6 host needs brackets to keep its colons apart from the port's: "::1" becomes "[::1]".
  // This uses the configured host, whereas Authority uses the one the client named.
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

// The client gets a normal envelope with this code, and the request itself is not carried out.
void LocalBackend::Refuse(const std::string& path, int code, const std::string& message, int times) {
  const std::lock_guard lock(m_State->mutex);
  m_State->faults.Add(path, {.kind = Fault::Kind::Refuse, .times = times, .code = code, .text = message});
}

// Status 500 with nothing done; LoseReply gives the same status after the request has taken
// effect.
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

// The edit runs later, on the server's thread and under the lock, so it must not call a
// LocalBackend method that locks, and what it captures must live until then.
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

// Sends the replies in the order their requests came. Each was worked out on arrival, so it shows
// the state of that moment and not of now.
void LocalBackend::ReleaseHeld() {
  const std::lock_guard lock(m_State->mutex);
  for (State::Held& waiting : m_State->held) {
    m_State->traffic.Answered(waiting.number, waiting.reply.body);
    waiting.exchange->Answer(std::move(waiting.reply));
  }
  m_State->held.clear();
}

// Drops planned faults only. Replies already held still wait for ReleaseHeld, and stalled requests
// stay open.
void LocalBackend::ClearFaults() {
  const std::lock_guard lock(m_State->mutex);
  m_State->faults.Clear();
}

// Sends the notice alone and changes no player; GrantGold and its kind do both.
void LocalBackend::Push(int notifyType, const core::Json& extraParams, int userId) {
  const std::lock_guard lock(m_State->mutex);
  m_State->push.Notify(m_State->PlayerId(userId), notifyType, extraParams, m_State->time.Now());
}

void LocalBackend::SendToSockets(const std::string& text) {
  const std::lock_guard lock(m_State->mutex);
  m_State->push.SendToAll(text);
}

void LocalBackend::CutSockets() {
  const std::lock_guard lock(m_State->mutex);
  m_State->push.CutAll();
}

int LocalBackend::SocketCount() const {
  const std::lock_guard lock(m_State->mutex);
  return m_State->push.Count();
}

std::vector<ReceivedRequest> LocalBackend::Requests(const std::string& path) const {
  const std::lock_guard lock(m_State->mutex);
  return m_State->traffic.Requests(path);
}

std::vector<std::string> LocalBackend::SocketMessages() const {
  const std::lock_guard lock(m_State->mutex);
  return m_State->push.Messages();
}

// Clears the logged requests and the socket messages together; players, faults and open sockets
// stay.
void LocalBackend::ForgetTraffic() {
  const std::lock_guard lock(m_State->mutex);
  m_State->traffic.Forget();
  m_State->push.Forget();
}

// Returns a copy, so changing it has no effect on the backend; EditPlayer is the way to do that.
// Throws std::invalid_argument when there is no such player.
Player LocalBackend::GetPlayer(int userId) const {
  const std::lock_guard lock(m_State->mutex);
  return m_State->LoadPlayer(userId);
}

// The edit runs under the lock, so it must work on the player it is given and not call back into
// the backend.
void LocalBackend::EditPlayer(const std::function<void(Player&)>& edit, int userId) {
  const std::lock_guard lock(m_State->mutex);
  m_State->EditPlayer(edit, userId);
}

// Takes effect through the login settings; AddPlayer and AddFriend do not use it.
void LocalBackend::PresetNewPlayers(std::function<void(Player&)> edit) {
  const std::lock_guard lock(m_State->mutex);
  m_State->preset = std::move(edit);
}

Player LocalBackend::AddPlayer() {
  const std::lock_guard lock(m_State->mutex);
  State& state = *m_State;
  state.store->Begin();
  Player player = state.store->Create(NewPlayer({}, state.economy));
  // The name contains the id, which exists only after Create, hence the second write by Save.
  player.name = fmt::format("Player {0}", player.id);
  RollOverDay(player, state.time.Now());
  state.store->Save(player);
  state.store->Commit();
  return player;
}

void LocalBackend::AddFriend(int userId) {
  const std::lock_guard lock(m_State->mutex);
  State& state = *m_State;
  const std::int64_t now = state.time.Now();
  // Loaded before the transaction opens, so an unknown player throws with nothing to undo.
  Player inviter = state.LoadPlayer(userId);
  RollOverDay(inviter, now);
  state.store->Begin();
  Player friendPlayer = state.store->Create(NewPlayer({}, state.economy));
  friendPlayer.name = fmt::format("Player {0}", friendPlayer.id);
  RollOverDay(friendPlayer, now);
  const core::Decimal before = inviter.inviteBalance;
  // The same rules as for a real code apply, the daily limit included. On refusal the rollback
  // also removes the friend just created.
  if (const auto refusal = BindInvitation(friendPlayer, inviter, now, state.economy)) {
    state.store->Rollback();
    throw std::invalid_argument(*refusal);
  }
  state.store->Save(friendPlayer);
  state.store->Save(inviter);
  state.store->Commit();
  state.push.Notify(inviter.id, kInviteBalanceNotice,
                    core::Json::Object({{"banknote", inviter.inviteBalance - before}}), now);
}

void LocalBackend::GrantGold(int amount, int userId) {
  const std::lock_guard lock(m_State->mutex);
  State& state = *m_State;
  // Throws for an unknown player, so the notice below goes out only once the gold is saved.
  state.EditPlayer([amount](Player& player) { player.gold += amount; }, userId);
  state.push.Notify(state.PlayerId(userId), kGoldNotice, core::Json::Object({{"award_amount", amount}}),
                    state.time.Now());
}

void LocalBackend::GrantInviteBalance(int amount, int userId) {
  const std::lock_guard lock(m_State->mutex);
  State& state = *m_State;
  state.EditPlayer([amount](Player& player) { player.inviteBalance += amount; }, userId);
  state.push.Notify(state.PlayerId(userId), kInviteBalanceNotice, core::Json::Object({{"banknote", amount}}),
                    state.time.Now());
}

void LocalBackend::OfferLuckyWithdraw(int userId) {
  const std::lock_guard lock(m_State->mutex);
  State& state = *m_State;
  const std::int64_t now = state.time.Now();
  ApiPush push;
  // The edit fills in the notice while it starts the offer, and the push follows after the player
  // is saved.
  state.EditPlayer([&](Player& player) { push = StartLuckyOffer(player, now); }, userId);
  state.push.Notify(push.userId, push.notifyType, push.extraParams, now);
}

void LocalBackend::ForceWheelSlot(int slot) {
  const std::lock_guard lock(m_State->mutex);
  m_State->chance.ForceWheelSlot(slot);
}

void LocalBackend::OfferAppUpdate(int types, const std::string& content, const std::string& downloadUrl) {
  const std::lock_guard lock(m_State->mutex);
  m_State->appUpdate = {types, content, downloadUrl};
}

}  // namespace backend

/*
 * Plays a random run while single fields of the backend's replies and push notices are changed,
 * and checks the client's gold and props after every action. The random player drives it all: its
 * hook before an action arms rewrites and may send a changed notice, and its hook after the action
 * compares client and backend. A rewrite waits until its path is next answered, so a change may
 * strike some actions after it was armed. Each path and notice type walks through its possible
 * changes in turn, and one lock guards the records that the hooks and the rewrites share.
 */
#include "tools/mutate/ReplyMutations.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <sstream>
#include <utility>

#include <fmt/core.h>

#include "backend/Api.h"
#include "backend/LocalBackend.h"
#include "core/Decimal.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/Random.h"
#include "data/DataUserInfoManager.h"
#include "tools/changes/FieldChanges.h"

namespace mutate {

using core::Decimal;
using core::Json;

// The balances may go uncompared when the run's last state has no gold or no player exists. That
// is told here, since the run would otherwise look like one whose gold agreed.
std::string MutationResult::Summary() const {
  std::ostringstream out;
  out << fmt::format("{0} replies and {1} notices changed, {2} distinct changes, {3} warnings logged; ",
                     replies, pushes, changes.size(), logged);
  out << "by path:";
  for (const auto& [path, count] : byPath) out << ' ' << path << ' ' << count;
  out << "\n" << run.Summary();
  if (!run.goldCompared) out << "\n  the balances were not compared at the end";
  if (!Good()) {
    out << "\n  the latest changes:";
    for (const std::string& change : latest) out << "\n    " << change;
  }
  return out.str();
}

namespace {

// The login replaces the client's balance with the one it carries.
constexpr const char* kLoginPath = "login/device_login";
constexpr const char* kVersionPath = "version/check";

struct Notice {
  int type;
  const char* params;
};
// Gold, invitation balance and the lucky-withdraw offer; the amounts are what the backend credits first.
constexpr std::array kNotices = {Notice{1, R"({"award_amount":250})"}, Notice{3, R"({"banknote":"1.50"})"},
                                 Notice{6, R"({"is_display":true})"}};

// No value means that the state carries no gold at all, which the checks must not take for a
// balance of zero.
std::optional<Decimal> ClientGold(const Json& state) {
  if (!state.Has("gold")) return std::nullopt;
  return Decimal::Parse(state["gold"].AsString());
}

// Asking for the player throws until one has logged in; that becomes no value, so that the checks
// needing the backend's side are skipped.
std::optional<Decimal> BackendGold(backend::LocalBackend& backend) {
  try {
    return backend.GetPlayer().gold;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

constexpr std::size_t kRemembered = 60;

class Mutation {
 public:
  explicit Mutation(const MutationOptions& options) : m_Options(options) {}

  MutationResult Run() {
    // The listener counts entries of level Warning and above. It holds this object's address, so
    // it is taken off again after the play, before the object goes.
    core::Log::SetListener([this](core::LogLevel level, std::string_view) {
      if (level >= core::LogLevel::Warning) ++m_Logged;
    });
    monkey::RunOptions run;
    run.seed = m_Options.seed;
    run.actions = m_Options.actions;
    run.dataDir = m_Options.dataDir;
    run.faults = monkey::Faults::Lossless();
    // A changed reply can leave the client behind the backend. The new start logs in again and
    // brings the balance afresh, so a difference that remains at the end is a real one.
    run.newStartToCompare = true;
    run.beforeAction = [this](backend::LocalBackend& backend, core::Random& random) {
      Before(backend, random);
    };
    run.afterAction = [this](const Json& state, backend::LocalBackend& backend) {
      return After(state, backend);
    };
    m_Result.run = monkey::Play(run);
    core::Log::SetListener({});
    std::lock_guard lock(m_Mutex);
    m_Result.logged = m_Logged;
    return std::move(m_Result);
  }

 private:
  void Before(backend::LocalBackend& backend, core::Random& random) {
    ++m_Action;
    // Taken before the action, so that After can tell from a differing count whether a login was
    // requested during it.
    m_LoginsBefore = backend.Requests(kLoginPath).size();
    // Every path that the backend answers, for many are called only once in a start.
    std::set<std::string> paths{kVersionPath, kLoginPath};
    for (const auto& [path, answer] : backend::SignedPaths()) paths.insert(path);

    for (const std::string& path : paths) {
      // The number is drawn before looking whether the path is armed, so a rewrite still waiting
      // does not shift the random sequence that the player's actions also draw from.
      if (random.Real() >= m_Options.replyChance) continue;
      {
        std::lock_guard lock(m_Mutex);
        // A path stays armed until ChangeReply runs for it. Without this, rewrites would pile up
        // on a path that is seldom called, and several would change one reply.
        if (!m_Armed.insert(path).second) continue;
      }
      backend.Rewrite(
          path, [this, path](Json& reply) { ChangeReply(path, reply); }, 1);
    }
    if (random.Real() < m_Options.pushChance && backend.SocketCount() > 0) Push(backend, random);
  }

  void ChangeReply(const std::string& path, Json& reply) {
    std::lock_guard lock(m_Mutex);
    m_Armed.erase(path);
    const std::vector<FieldChange> changes = ChangesOf(reply);
    if (changes.empty()) return;
    // The counter is kept per path and wraps around the changes this reply allows: at 5 with four
    // changes it takes index 1. It moves on even when the change cannot be applied, so the next
    // reply tries another one.
    const FieldChange& change = changes[m_NextChange[path]++ % changes.size()];
    if (!Apply(reply, change)) return;
    ++m_Result.replies;
    ++m_Result.byPath[path];
    Remember(path + ' ' + change.Describe());
  }

  // A notice as the backend would send it, after the backend has credited what it tells, then changed.
  void Push(backend::LocalBackend& backend, core::Random& random) {
    const Notice& notice = kNotices[random.Index(kNotices.size())];
    Json message = Json::Object(
        {{"code", 0},
         {"msg_type", 2000},
         {"data", Json::Object({{"extra_params", Json::Parse(notice.params)}, {"notify_type", notice.type}})},
         {"msg", ""},
         {"curr_timestamp", backend.Now()},
         {"zero_timestamp", backend.Now() - backend.Now() % 86400}});
    const std::vector<FieldChange> changes = ChangesOf(message);
    const std::string key = fmt::format("push {0}", notice.type);
    FieldChange change;
    {
      std::lock_guard lock(m_Mutex);
      change = changes[m_NextChange[key]++ % changes.size()];
    }
    Apply(message, change);
    // The credit comes before the sending, or the client could add the gold first and seem to hold
    // more than the backend. Without a player nothing is sent or counted.
    try {
      if (notice.type == 1) backend.EditPlayer([](backend::Player& player) { player.gold += Decimal(250); });
      if (notice.type == 3)
        backend.EditPlayer([](backend::Player& player) { player.inviteBalance += Decimal("1.50"); });
    } catch (const std::exception&) {
      return;  // no player yet
    }
    backend.SendToSockets(message.Dump());
    std::lock_guard lock(m_Mutex);
    ++m_Result.pushes;
    ++m_Result.byPath[key];
    Remember(key + ' ' + change.Describe());
  }

  // Under the lock.
  void Remember(const std::string& change) {
    m_Result.changes.insert(change);
    m_Result.latest.push_back(fmt::format("before action {0}: {1}", m_Action.load(), change));
    // The oldest entry goes once there are more than 60, while the set of distinct changes keeps
    // growing for the whole run.
    if (m_Result.latest.size() > kRemembered) m_Result.latest.erase(m_Result.latest.begin());
  }

  // Returns the problem's text, or an empty string when all is well. Being behind the backend is
  // allowed here, since a changed reply may hide a credit; being ahead of it, or below zero, is
  // not.
  std::string After(const Json& state, backend::LocalBackend& backend) {
    const data::UserInfos* user = data::DataUserInfoManager::FindUser();
    // Before a login the client holds no balance of its own yet.
    const std::optional<Decimal> client = user && user->UserID != 0 ? ClientGold(state) : std::nullopt;
    const std::optional<Decimal> held = BackendGold(backend);
    const bool loggedIn = backend.Requests(kLoginPath).size() != m_LoginsBefore;
    std::string problem;
    if (client && *client < Decimal()) {
      problem = fmt::format("the client's gold is negative: {0}", client->ToString());
    } else if (client && held && *client > *held) {
      problem = fmt::format("the client shows {0} gold, more than the backend's {1}", client->ToString(),
                            held->ToString());
    } else if (client && m_LastClient && *client < *m_LastClient && !loggedIn && held && m_LastHeld &&
               !(*held < *m_LastHeld)) {
      problem = fmt::format("the client's gold fell from {0} to {1} without a login",
                            m_LastClient->ToString(), client->ToString());
    }
    // Also cleared when the client has no balance, so no fall is measured across a time without a
    // login. The backend's last known value is kept instead.
    m_LastClient = client;
    if (held) m_LastHeld = held;
    if (user && problem.empty()) {
      for (const auto& [id, count] : user->PropDictionary) {
        // Zero is a valid count. With several negative props the last one visited is told.
        if (count < 0) problem = fmt::format("prop {0} counts {1}", id, count);
      }
    }
    return problem;
  }

  const MutationOptions& m_Options;
  MutationResult m_Result;
  std::mutex m_Mutex;
  std::set<std::string> m_Armed;
  std::map<std::string, std::size_t> m_NextChange;
  std::atomic<int> m_Logged = 0;
  std::size_t m_LoginsBefore = 0;
  std::atomic<int> m_Action = 0;
  std::optional<Decimal> m_LastClient;
  std::optional<Decimal> m_LastHeld;
};

}  // namespace

MutationResult MutateRepliesAndPushes(const MutationOptions& options) {
  return Mutation(options).Run();
}

}  // namespace mutate

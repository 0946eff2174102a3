// A player who knows nothing of the game: taps whatever can be tapped, drags, types and presses back at
// random, while the backend delays, refuses and drops replies, the ads fail, the push channel is cut and the
// app restarts softly. What it may never meet is a crash, a hang, or a screen without a way out; and when no
// reply was refused or lost, the client's gold must end equal to the backend's.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace backend {
class LocalBackend;
}
namespace core {
class Json;
class Random;
}  // namespace core

namespace monkey {

/// What goes wrong around the player. Delays, ad failures and soft restarts lose nothing; refused and lost
/// replies may leave the client's gold behind the backend's until the next start.
struct Faults {
  bool delayedReplies = false;
  bool refusedReplies = false;
  bool lostReplies = false;
  bool failingAds = false;
  bool cutSockets = false;
  bool softRestarts = false;
  bool dayChanges = false;

  static Faults None() { return {}; }
  /// Everything but what loses a reply, so that the gold can be compared at the end.
  static Faults Lossless();
  static Faults All();
  bool LosesReplies() const { return refusedReplies || lostReplies; }
};

struct RunOptions {
  std::uint64_t seed = 1;
  int actions = 1000;
  Faults faults = Faults::Lossless();
  /// The game's data folder; the backend keeps its players in memory.
  std::string dataDir;
  /// Steps with no way out before the run counts the screen as a dead end.
  int patienceSeconds = 40;
  /// Where the backend keeps its database; empty keeps the players in memory.
  std::string backendDataDir;

  /// A harness's own faults, laid on the backend before every action.
  std::function<void(backend::LocalBackend&, core::Random&)> beforeAction;
  /// A harness's own check after every action, of the driver's state; a problem's text, or empty.
  std::function<std::string(const core::Json& state, backend::LocalBackend&)> afterAction;
  /// Starts the game afresh before the balances are compared, for faults that may leave the client behind
  /// the backend until its next login.
  bool newStartToCompare = false;
};

struct RunResult {
  int actions = 0;
  /// What went wrong, each with the action's number and the forms that were open. Empty for a good run.
  std::vector<std::string> problems;
  /// How often each kind of action and fault happened.
  std::map<std::string, int> counts;
  /// Both as decimal text; the backend's is empty when no player logged in.
  std::string clientGold;
  std::string backendGold;
  bool goldCompared = false;
  /// The backend's count of the player's won levels at the end.
  int levelsWon = 0;
  /// The forms each screen showed, and how often: which parts of the game the run reached.
  std::map<std::string, int> screens;
  /// The action after which the backend first held each guide done; both behind the player is the tutorial
  /// passed. A guide that was done before the run began is done at action 0.
  std::map<int, int> guidesDoneAt;
  /// Every form that was open in some frame, by class name.
  std::set<std::string> forms;
  /// The forms of the game's form table, by name, as the run found it at its end.
  std::set<std::string> formTable;
  /// Real time spent in each driver command.
  std::map<std::string, double> seconds;

  bool Good() const { return problems.empty(); }
  std::string Summary() const;
};

/// One seeded run of the real game through the driver, against a local backend of its own.
RunResult Play(const RunOptions& options);

}  // namespace monkey

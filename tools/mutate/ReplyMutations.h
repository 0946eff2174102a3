// The random player again, but now the backend's replies and pushes come back changed: every path that the
// backend answers has its next reply rewritten with one member removed, nulled, mistyped, emptied, zeroed,
// made huge or negative, walking all of them in turn, and the push channel carries notices changed the same
// way. Whatever the game reads, it must not crash, and it must not lose the player's gold or make any up:
//
// - the client's gold is never negative and never above the backend's, which credits before it tells;
// - it falls only when a login replaces it or the backend's falls: a reward or a notice never takes gold;
// - once the changes stop and the game starts afresh, it equals the backend's again.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/monkey/RandomPlayer.h"

namespace mutate {

struct MutationOptions {
  std::uint64_t seed = 1;
  int actions = 400;
  /// The game's data folder.
  std::string dataDir;
  /// How likely each path is to have its next reply changed, before each action.
  float replyChance = 0.1f;
  /// How likely a changed notice is to be pushed before each action.
  float pushChance = 0.08f;
};

struct MutationResult {
  monkey::RunResult run;
  /// How many replies and notices were changed, and the distinct changes ("path /data/gold huge").
  int replies = 0;
  int pushes = 0;
  std::set<std::string> changes;
  /// Changed replies by path, and notices by type ("push 1").
  std::map<std::string, int> byPath;
  /// Warnings and errors that the game logged: the clear errors that the changes should give.
  int logged = 0;
  /// The latest changes, with the number of the action before which they were laid, for a run with problems.
  std::vector<std::string> latest;

  bool Good() const { return run.Good() && run.goldCompared; }
  std::string Summary() const;
};

/// One seeded run against a local backend of its own.
MutationResult MutateRepliesAndPushes(const MutationOptions& options);

}  // namespace mutate

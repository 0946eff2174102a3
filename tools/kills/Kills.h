// The game and its local backend killed at random moments: a child process plays at random against a
// backend that keeps its players in SQLite, and is killed without warning, again and again over the same
// data folders. After every kill the device id, the settings and the backend's database must be whole: each
// file reads, the device id is the one of the first run, the database passes its integrity check, the
// device's player is there, and no gold it held is gone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kills {

struct KillOptions {
  std::uint64_t seed = 1;
  int kills = 100;
  /// Holds the game's data folder and the backend's.
  std::string dataDir;
  /// A kill comes so long after the start of its run, at random.
  int shortestMilliseconds = 300;
  int longestMilliseconds = 9000;
};

struct KillResult {
  int kills = 0;
  /// Kills after which the device already had a player in the database.
  int withPlayer = 0;
  std::vector<std::string> problems;

  bool Good() const { return problems.empty(); }
  std::string Summary() const;
};

/// Forks for each run; call it from a process that runs no other threads.
KillResult KillRepeatedly(const KillOptions& options);

}  // namespace kills

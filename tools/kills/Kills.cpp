/*
 * Starts the game in a child process again and again, kills it after a random delay, and checks
 * that what it saved is still whole. All runs share one game folder and one backend folder, so
 * each child continues from what the killed one left behind. After each kill the parent reads the
 * JSON stores first and the player database second, since the device id found in the preferences
 * is the key to the player. Device id, player and gold are remembered between runs, and a later
 * check that loses them becomes a problem in the result.
 */
#include "tools/kills/Kills.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "backend/PlayerStore.h"
#include "core/Decimal.h"
#include "core/File.h"
#include "core/Json.h"
#include "core/Log.h"
#include "tools/monkey/RandomPlayer.h"

namespace kills {

namespace fs = std::filesystem;

std::string KillResult::Summary() const {
  std::ostringstream out;
  out << fmt::format("{0} kills, {1} with the device's player in the database", kills, withPlayer);
  for (const std::string& problem : problems) out << "\n  " << problem;
  return out.str();
}

namespace {

// The preference that holds the device id, and the files that a store sets aside when it cannot read them.
constexpr std::string_view kDeviceIdKey = "DeviceIDGoldlink";
// Looked for anywhere in a file name, so a suffix after it does not hide the file.
constexpr std::string_view kUnreadable = ".unreadable";

// Runs in the forked child and must not return, or the child would carry on with the parent's
// loop. Adding the run to the seed gives each run its own play that can be repeated: seed 7 plays
// run 3 with 10. If the actions run out first, _exit ends the child without running the exit
// handlers it inherited from the parent.
[[noreturn]] void PlayUntilKilled(const KillOptions& options, const fs::path& game, const fs::path& backend,
                                  int run) {
  core::Log::SetLevel(core::LogLevel::Error);
  monkey::RunOptions play;
  play.seed = options.seed + static_cast<std::uint64_t>(run);
  play.actions = 1'000'000;
  play.faults = monkey::Faults::Lossless();
  play.dataDir = game.string();
  play.backendDataDir = backend.string();
  monkey::Play(play);
  _exit(0);
}

/// The text of a store's file, which must be one JSON object; empty when there is no file yet.
std::optional<core::Json> ReadStore(const fs::path& path, std::vector<std::string>& problems) {
  // A kill may come before the first save, so a missing file is no problem.
  if (!fs::exists(path)) return std::nullopt;
  auto read = core::Json::TryParse(core::ReadFile(path.string()));
  if (!read || !read->IsObject()) {
    problems.push_back(path.filename().string() + " is not one JSON object");
    return std::nullopt;
  }
  return read;
}

// Keeps a reference to the options, which must outlive it. Good for one Run, which moves the
// result out.
class Killer {
 public:
  explicit Killer(const KillOptions& options)
      : m_Options(options),
        m_Game(fs::path(options.dataDir) / "game"),
        m_Backend(fs::path(options.dataDir) / "backend"),
        m_Random(options.seed) {}

  KillResult Run() {
    fs::create_directories(m_Game);
    fs::create_directories(m_Backend);
    for (int run = 0; run < m_Options.kills; ++run) {
      // Without a child there is nothing to check; the kills made so far are still reported.
      if (!KillOnce(run)) break;
      Check(run);
    }
    return std::move(m_Result);
  }

 private:
  bool KillOnce(int run) {
    const pid_t child = fork();
    if (child < 0) {
      m_Result.problems.push_back("fork failed");
      return false;
    }
    if (child == 0) PlayUntilKilled(m_Options, m_Game, m_Backend, run);
    // Both bounds are included, and the shortest must not exceed the longest. The seed fixes the
    // delays, but not how far the child gets in them.
    const int wait = std::uniform_int_distribution(m_Options.shortestMilliseconds,
                                                   m_Options.longestMilliseconds)(m_Random);
    std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    // SIGKILL cannot be caught, so the child gets no chance to save or close anything. Waiting for
    // it then makes sure that it is gone before its files are read.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ++m_Result.kills;
    // A child that ended before the signal keeps its own exit status, which shows here. Its run
    // still counts as a kill and its files are still checked.
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
      m_Result.problems.push_back(fmt::format("run {0} ended by itself, with status {1}", run, status));
    }
    return true;
  }

  void Problem(int run, const std::string& what) {
    m_Result.problems.push_back(fmt::format("after kill {0}: {1}", run, what));
  }

  void Check(int run) {
    std::vector<std::string> problems;
    for (const fs::path& folder : {m_Game, m_Backend}) {
      for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().find(kUnreadable) != std::string::npos)
          problems.push_back(entry.path().filename().string() + " was set aside as unreadable");
      }
    }
    ReadStore(m_Game / "settings.json", problems);
    if (const auto preferences = ReadStore(m_Game / "preferences.json", problems)) {
      const core::Json& id = (*preferences)[kDeviceIdKey];
      if (id.IsString()) {
        // The first id seen becomes the one that all later runs must show. Until then a missing id
        // is accepted.
        if (!m_DeviceId) m_DeviceId = id.AsString();
        if (id.AsString() != *m_DeviceId)
          problems.push_back(
              fmt::format("the device id changed from {0} to {1}", *m_DeviceId, id.AsString()));
      } else if (m_DeviceId) {
        problems.push_back("the device id is gone");
      }
    }
    CheckDatabase(problems);
    for (const std::string& problem : problems) Problem(run, problem);
  }

  void CheckDatabase(std::vector<std::string>& problems) {
    const fs::path file = m_Backend / "players.sqlite";
    if (!fs::exists(file)) return;
    try {
      {
        // Opened for writing because SQLite may have to roll back a transaction that the kill cut
        // short. The inner block closes this connection before the store opens the same folder.
        SQLite::Database database(file.string(), SQLite::OPEN_READWRITE);
        const std::string integrity = database.execAndGet("PRAGMA integrity_check").getString();
        if (integrity != "ok") problems.push_back("the database fails its integrity check: " + integrity);
      }
      const backend::PlayerStore store(m_Backend.string());
      if (!m_DeviceId) return;
      const std::optional<backend::Player> player = store.FindByDevice(*m_DeviceId);
      if (!player) {
        // A player not found is a problem only after an earlier check has found one; the first
        // kills may come before it is created.
        if (m_HadPlayer) problems.push_back("the device's player is gone");
        return;
      }
      m_HadPlayer = true;
      ++m_Result.withPlayer;
      // Gold may stay or rise between checks. The new amount is kept even after a fall, so 500,
      // 300, 300 gives one problem, not two.
      if (m_Gold && player->gold < *m_Gold) {
        problems.push_back(fmt::format("the player's gold fell from {0} to {1}", m_Gold->ToString(),
                                       player->gold.ToString()));
      }
      m_Gold = player->gold;
    } catch (const std::exception& error) {
      problems.push_back(std::string("the database cannot be read: ") + error.what());
    }
  }

  const KillOptions& m_Options;
  const fs::path m_Game;
  const fs::path m_Backend;
  std::mt19937_64 m_Random;
  KillResult m_Result;
  std::optional<std::string> m_DeviceId;
  bool m_HadPlayer = false;
  std::optional<core::Decimal> m_Gold;
};

}  // namespace

KillResult KillRepeatedly(const KillOptions& options) {
  return Killer(options).Run();
}

}  // namespace kills

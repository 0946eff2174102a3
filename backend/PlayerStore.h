// Where the players are kept: an SQLite database in the data folder, or one in memory. Each player is one
// row, found by id, device, token or invitation code; the record itself is JSON.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/Player.h"

namespace backend {

/// Not locked: the backend holds its own lock around it.
class PlayerStore {
 public:
  /// An empty folder keeps the players in memory. Throws std::exception when the database is unusable.
  explicit PlayerStore(const std::string& dataDir);
  ~PlayerStore();
  PlayerStore(const PlayerStore&) = delete;
  PlayerStore& operator=(const PlayerStore&) = delete;

  std::optional<Player> Find(int id) const;
  std::optional<Player> FindByDevice(const std::string& device) const;
  std::optional<Player> FindByTokenHash(const std::string& tokenHash) const;
  std::optional<Player> FindByInviteCode(const std::string& code) const;
  /// The newest id, or 0 when there is no player.
  int LatestId() const;

  /// A new row, with its id and an unused invitation code filled in.
  Player Create(Player player);
  void Save(const Player& player);

  /// What happens between Begin and Commit lands whole or not at all; a Begin without Commit is undone
  /// by the next Begin or Rollback.
  void Begin();
  void Commit();
  void Rollback();

 private:
  struct Database;

  std::unique_ptr<Database> m_Database;
};

}  // namespace backend

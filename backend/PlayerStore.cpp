/*
 * Keeps each player as a row whose record column holds the whole player as JSON, with the device,
 * token hash and invitation code repeated in columns for lookup. Finds parse only the record, so
 * Save writes the columns and the record together. Create inserts a row to obtain an id and then
 * goes through Save. Everything runs on one connection, which holds at most one open transaction.
 */
#include "backend/PlayerStore.h"

#include <filesystem>
#include <optional>

#include <SQLiteCpp/SQLiteCpp.h>

#include "backend/PlayerRecord.h"
#include "core/Record.h"
#include "core/SecureRandom.h"

namespace backend {
namespace {

// Runs at every opening and leaves an existing table as it is, so a column added here doesn't
// reach a database already made. UNIQUE admits many NULLs, which BindText relies on.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS players (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  device TEXT UNIQUE,
  token_hash TEXT,
  invite_code TEXT UNIQUE NOT NULL,
  record TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS players_by_token ON players (token_hash);
)";

constexpr std::string_view kCodeLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr int kCodeLength = 7;

std::string NewInviteCode() {
  const std::string bytes = core::SecureRandomBytes(kCodeLength);
  std::string code;
  // The alphabet has 32 letters and 256 is a multiple of 32, so each letter is equally likely.
  // Byte 200 gives index 8, "J".
  for (const char byte : bytes) code += kCodeLetters[static_cast<unsigned char>(byte) % kCodeLetters.size()];
  return code;
}

/// A NULL for an empty text, so that players without a device or token don't collide.
void BindText(SQLite::Statement& statement, int index, const std::string& text) {
  if (text.empty()) {
    statement.bind(index);
  } else {
    statement.bind(index, text);
  }
}

}  // namespace

struct PlayerStore::Database {
  explicit Database(const std::string& file)
      : db(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_FULLMUTEX) {}

  /// The player whose record the query (one bound parameter) finds, if any.
  template <class Value>
  std::optional<Player> One(const char* sql, const Value& value) {
    SQLite::Statement query(db, sql);
    query.bind(1, value);
    if (!query.executeStep()) return std::nullopt;
    return core::FromJsonText<Player>(query.getColumn(0).getString());
  }

  SQLite::Database db;
  // Declared after `db` so that it is destroyed first: an unfinished transaction rolls back while
  // the connection is still open.
  std::optional<SQLite::Transaction> transaction;
};

PlayerStore::PlayerStore(const std::string& dataDir) {
  // SQLite creates the file but not its folder, which must exist.
  const std::string file = dataDir.empty() ? std::string(":memory:")
                                           : (std::filesystem::path(dataDir) / "players.sqlite").string();
  m_Database = std::make_unique<Database>(file);
  m_Database->db.exec("PRAGMA journal_mode = WAL");
  m_Database->db.exec(kSchema);
}

// Defined here because the unique_ptr needs the complete Database to delete it.
PlayerStore::~PlayerStore() = default;

std::optional<Player> PlayerStore::Find(int id) const {
  return m_Database->One("SELECT record FROM players WHERE id = ?", id);
}

std::optional<Player> PlayerStore::FindByDevice(const std::string& device) const {
  return m_Database->One("SELECT record FROM players WHERE device = ?", device);
}

std::optional<Player> PlayerStore::FindByTokenHash(const std::string& tokenHash) const {
  return m_Database->One("SELECT record FROM players WHERE token_hash = ?", tokenHash);
}

std::optional<Player> PlayerStore::FindByInviteCode(const std::string& code) const {
  return m_Database->One("SELECT record FROM players WHERE invite_code = ?", code);
}

int PlayerStore::LatestId() const {
  // MAX over no rows is NULL, which COALESCE turns into 0.
  SQLite::Statement query(m_Database->db, "SELECT COALESCE(MAX(id), 0) FROM players");
  query.executeStep();
  return query.getColumn(0).getInt();
}

Player PlayerStore::Create(Player player) {
  do {
    player.inviteCode = NewInviteCode();
  } while (FindByInviteCode(player.inviteCode));
  // The record contains the id, which is unknown until the insert, so "{}" fills the NOT NULL
  // column until Save. A device that already has a row makes the insert throw.
  SQLite::Statement insert(
      m_Database->db, "INSERT INTO players (device, token_hash, invite_code, record) VALUES (?, ?, ?, '{}')");
  BindText(insert, 1, player.device);
  BindText(insert, 2, player.session.tokenHash);
  insert.bind(3, player.inviteCode);
  insert.exec();
  player.id = static_cast<int>(m_Database->db.getLastInsertRowid());
  Save(player);
  return player;
}

// Only updates: an id without a row matches nothing and adds none.
void PlayerStore::Save(const Player& player) {
  SQLite::Statement update(
      m_Database->db,
      "UPDATE players SET device = ?, token_hash = ?, invite_code = ?, record = ? WHERE id = ?");
  BindText(update, 1, player.device);
  BindText(update, 2, player.session.tokenHash);
  update.bind(3, player.inviteCode);
  update.bind(4, core::ToJsonText(player));
  update.bind(5, player.id);
  update.exec();
}

void PlayerStore::Begin() {
  m_Database->transaction.reset();
  m_Database->transaction.emplace(m_Database->db);
}

void PlayerStore::Commit() {
  // If commit throws, the transaction stays held until the next Begin or Rollback undoes it.
  if (m_Database->transaction) m_Database->transaction->commit();
  m_Database->transaction.reset();
}

void PlayerStore::Rollback() {
  // Destroying an uncommitted transaction rolls it back; with none open this does nothing.
  m_Database->transaction.reset();
}

}  // namespace backend

// The level table: every level's board size, kinds, slide direction and countdown. Levels past the end of
// the table cycle through its later part, so the game never runs out of levels.
#pragma once

#include <map>
#include <string>

#include "app/Singleton.h"
#include "engine/task/Lifetime.h"
#include "game/rules/levelData.h"

namespace data {

class DataLevelInfoManager final : public app::Singleton<DataLevelInfoManager> {
 public:
  static constexpr std::string_view kLevelTableName = "level_data";
  /// Levels past the table repeat from this one on.
  static constexpr int kFirstRepeatedLevel = 51;

  /// Starts loading the table; nothing waits for it. A failure is logged and keeps the table held; a row
  /// that cannot be played is left out with an error that names it.
  void Init();
  /// The record of that level, or of the level it cycles to; throws std::out_of_range, naming the level,
  /// when the table has neither.
  const game::levelData& GetLevelData(int level) const;
  std::size_t Count() const { return m_levelConfigDict.size(); }

  void Destroy() override;

  std::map<int, game::levelData> m_levelConfigDict;

 private:
  friend class app::Singleton<DataLevelInfoManager>;
  DataLevelInfoManager() = default;

  void OnLoaded(const std::string& text);

  engine::Lifetime m_Load;
};

}  // namespace data

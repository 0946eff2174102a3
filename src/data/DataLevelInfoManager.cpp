#include "data/DataLevelInfoManager.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <vector>

#include "app/Constant.h"
#include "core/Format.h"
#include "core/Log.h"
#include "core/Record.h"
#include "data/AssetUtility.h"
#include "framework/Framework.h"
#include "framework/resource/ResourceComponent.h"

namespace data {

void DataLevelInfoManager::Init() {
  m_Load.End();
  framework::Framework::Get<framework::ResourceComponent>().LoadAsset<std::string>(
      m_Load, AssetUtility::GetDataTableAsset(kLevelTableName, false),
      app::Constant::AssetPriority::DataTableAsset,
      [this](std::shared_ptr<const std::string> text) { OnLoaded(*text); },
      [](const std::string& errorMessage) {
        core::Log::Error("Load leveldata failure, errorMessage: {0}", errorMessage);
      });
}

void DataLevelInfoManager::OnLoaded(const std::string& text) {
  std::vector<game::levelData> records;
  try {
    records = core::FromJsonText<std::vector<game::levelData>>(text);
  } catch (const std::exception& error) {
    core::Log::Error("Load leveldata failure, errorMessage: {0}", error.what());
    return;
  }
  m_levelConfigDict.clear();
  for (game::levelData& record : records) {
    const int level = record.level;
    // A row that cannot be won would leave its board unplayable, or the shuffle without a pair to find.
    try {
      game::ValidateLevel(record);
    } catch (const std::invalid_argument& error) {
      core::Log::Error("Load leveldata failure, errorMessage: {0}", error.what());
      continue;
    }
    if (!m_levelConfigDict.emplace(level, std::move(record)).second) {
      core::Log::Warning("WordLevelData id {0} is duplicate", level);
    }
  }
}

const game::levelData& DataLevelInfoManager::GetLevelData(int level) const {
  if (const auto found = m_levelConfigDict.find(level); found != m_levelConfigDict.end())
    return found->second;
  const int count = static_cast<int>(m_levelConfigDict.size());
  if (count > kFirstRepeatedLevel - 1) {
    // The remainder takes the sign of the dividend, so a level below the table finds nothing either.
    const int cycled =
        kFirstRepeatedLevel + (level - kFirstRepeatedLevel) % (count - (kFirstRepeatedLevel - 1));
    if (const auto found = m_levelConfigDict.find(cycled); found != m_levelConfigDict.end())
      return found->second;
  }
  throw std::out_of_range(core::Format("The level table holds no record for level {0}", level));
}

void DataLevelInfoManager::Destroy() {
  m_Load.End();
  Singleton::Destroy();
}

}  // namespace data

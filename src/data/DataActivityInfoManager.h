// The per-activity counters of the run: the balloon, the spin wheel, the big reward and photo colouring.
// The login fills them and each activity's replies keep them; a soft restart drops them.
#pragma once

#include <memory>

#include "app/Singleton.h"
#include "data/BalloonInfo.h"
#include "data/CardInfo.h"
#include "data/LevelBigPackInfo.h"
#include "data/TurntableInfo.h"

namespace data {

class DataActivityInfoManager final : public app::Singleton<DataActivityInfoManager> {
 public:
  std::unique_ptr<BalloonInfo> m_BalloonInfo = std::make_unique<BalloonInfo>();
  std::unique_ptr<TurntableInfo> m_TurntableInfo = std::make_unique<TurntableInfo>();
  std::unique_ptr<LevelBigPackInfo> m_LevelBigPackInfo = std::make_unique<LevelBigPackInfo>();
  std::unique_ptr<CardInfo> m_cardInfo = std::make_unique<CardInfo>();

 private:
  friend class app::Singleton<DataActivityInfoManager>;
  DataActivityInfoManager() = default;
};

}  // namespace data

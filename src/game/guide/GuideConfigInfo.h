// The guide table, and the guides' progress: which steps there are, whether the overlay is up, and the report
// of a completed guide to the backend.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "app/Singleton.h"
#include "engine/task/Lifetime.h"
#include "game/guide/GuideConfig.h"
#include "game/guide/GuideInfo.h"

namespace game {

class GuideConfigInfo final : public app::Singleton<GuideConfigInfo> {
 public:
  static constexpr std::string_view kGuideTableName = "guide_dtguide";
  /// The attribution event of a player who has completed every guide.
  static constexpr const char* kAllGuidesCompleteToken = "k2vd8r";
  /// The first step of the first level's tutorial.
  static constexpr int kFirstLevelStep = 101;
  /// A step that keeps the overlay open at the end of its chain.
  static constexpr int kStayOpenStep = 201;

  /// Loads the table unless it holds rows.
  void Init();
  /// Reads the table's text; its rows replace those held. Errors are logged and keep them.
  void LoadConfig(std::string_view json);
  /// The step, or null.
  const GuideConfig* GetGuideConfig(int id) const;
  /// The richer step record, which the table does not fill: an empty one.
  static GuideInfo GetGuideInfo() { return {}; }
  /// Posts the completed guide for the player.
  void UpLoadGuideRequest(int guideId);
  /// Sends the all-guides-complete event when no guide is pending.
  void AllGuideComp();
  /// Whether every guide of the player data is done.
  static bool AreAllGuidesComplete();

  void Destroy() override;

  std::map<int, GuideConfig> m_GuideConfigDict;
  /// The overlay is up: tiles and the withdraw screen behave accordingly.
  bool isGuide = false;
  /// A tile has been tapped since the last step moved on.
  bool isGetItem = false;

 private:
  friend class app::Singleton<GuideConfigInfo>;
  GuideConfigInfo();

  engine::Lifetime m_Loads;
  engine::Lifetime m_Requests;
};

}  // namespace game

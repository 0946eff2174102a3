// Guides described by GuideInfo records, keyed by guide id, with the ways in to the first level's tutorial
// and the withdraw screen's guide. The game opens its guides from the guide table instead and makes none of
// these.
#pragma once

#include <map>
#include <vector>

#include "app/SceneSingleton.h"
#include "engine/task/Lifetime.h"
#include "game/guide/GuideInfo.h"

namespace game {

class GuideEvent final : public app::SceneSingleton<GuideEvent> {
 public:
  /// A target of the guide, at its step.
  void Register(int guideId, int step, engine::SceneObject& target);
  const std::vector<GuideInfo>* StepsOf(int guideId) const;

  /// Opens the guide overlay with this object as its user data.
  void PreShowGuide();
  /// Whether the first level's tutorial is pending, and opening it.
  bool CheckGameGuide() const;
  void OpenGameGuide();
  /// Whether the withdraw screen's guide is pending, and opening it.
  bool CheckWithdrawGuide() const;
  void OpenWithdrawGuide();
  /// Tells the backend that the guide is complete.
  void UpLoadGuideRequest(int guideId);

 private:
  std::map<int, std::vector<GuideInfo>> m_Guides;
  engine::Lifetime m_Requests;
};

}  // namespace game

// An effect that hides itself when its life time is over. Its params may carry "LIFE_TIME" (a float of
// seconds, 2 when absent; 0 or less keeps it until it is hidden otherwise) and "SORT_LAYER" (an int: the
// sorting order of every canvas of the effect, hidden ones included).
#pragma once

#include "app/entity/EntityBase.h"

namespace app {

class ParticleEntity final : public EntityBase {
 public:
  static constexpr const char* kLifeTimeKey = "LIFE_TIME";
  static constexpr const char* kSortLayerKey = "SORT_LAYER";
  static constexpr float kDefaultLifeTime = 2;

  float LifeTime() const { return m_LifeTime; }

 protected:
  void OnShow(const framework::UserData& userData) override;
  void OnStep(float elapseSeconds, float realElapseSeconds) override;

 private:
  float m_LifeTime = kDefaultLifeTime;
  int m_LifeMilliseconds = 0;
  double m_ShownMilliseconds = 0;
};

}  // namespace app

/*
 * Counts the shown time of an effect in milliseconds and hides it once its life is used up. OnShow
 * sets the limit from the params, and OnStep adds up the scaled time against it.
 */
#include "app/entity/ParticleEntity.h"

#include <cmath>

#include "app/entity/EntityExtension.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "framework/Framework.h"
#include "framework/entity/EntityComponent.h"

namespace app {

void ParticleEntity::OnShow(const framework::UserData& userData) {
  EntityBase::OnShow(userData);
  // A kept instance still has the values of its last showing.
  m_LifeTime = kDefaultLifeTime;
  m_ShownMilliseconds = 0;
  if (Params) {
    if (auto lifeTime = Params->Get<float>(kLifeTimeKey)) m_LifeTime = lifeTime->value;
    if (auto sortLayer = Params->Get<int>(kSortLayerKey)) {
      for (engine::Canvas* canvas : Object().AllInChildren<engine::Canvas>()) {
        canvas->sortingOrder = sortLayer->value;
      }
    }
  }
  // 1.5 seconds become 1500; 0 means no limit, which also covers a life under half a millisecond.
  m_LifeMilliseconds = m_LifeTime > 0 ? static_cast<int>(std::lround(m_LifeTime * 1000)) : 0;
}

void ParticleEntity::OnStep(float elapseSeconds, float realElapseSeconds) {
  EntityBase::OnStep(elapseSeconds, realElapseSeconds);
  if (m_LifeMilliseconds <= 0) return;
  m_ShownMilliseconds += static_cast<double>(elapseSeconds) * 1000;
  if (m_ShownMilliseconds < m_LifeMilliseconds) return;
  // Cleared before hiding, so that a further step can't ask again.
  m_LifeMilliseconds = 0;
  EntityExtension::HideEntitySafe(framework::Framework::Get<framework::EntityComponent>(), this);
}

}  // namespace app

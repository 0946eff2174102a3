// A value in a range, shown by a fill and a handle. Locked, it serves as a progress bar.
#pragma once

#include "engine/ui/Track.h"

namespace engine {

class Slider : public Track {
 public:
  void SetRange(float min, float max);

 protected:
  void Load(Properties& properties) override;
  void ShowValue() override;
  float PlaceAt(Vec2 worldPoint) const override;

 private:
  Handle<SceneObject> m_Fill;
  Handle<SceneObject> m_Handle;
};

}  // namespace engine

// A value from 0 to 1, shown by a handle that covers a share of the track. Also the knob of an on/off switch.
#pragma once

#include "engine/ui/Track.h"

namespace engine {

class Scrollbar : public Track {
 public:
  float HandleShare() const { return m_Share; }
  void SetHandleShare(float share);

  void OnPointerDown(const PointerEvent& event) override;

 protected:
  void Load(Properties& properties) override;
  void ShowValue() override;
  float PlaceAt(Vec2 worldPoint) const override;

 private:
  Handle<SceneObject> m_Handle;
  float m_Share = 0.2f;
  float m_Grip = 0.5f;  ///< Where on the handle the pointer holds it, 0 to 1.
};

}  // namespace engine

// Fades an object with all its children, or takes them out of the pointer's reach.
#pragma once

#include "engine/ui/DrawOrder.h"

namespace engine {

class CanvasGroup : public DrawModifier {
 public:
  float Alpha() const { return m_Alpha; }
  void SetAlpha(float alpha) { m_Alpha = alpha; }

  /// False: the controls below stop the pointer but do not react.
  bool interactable = true;
  /// False: the pointer passes through everything below.
  bool blocksRaycasts = true;

  void Modify(DrawState& state) const override;

 protected:
  void Load(Properties& properties) override;

 private:
  float m_Alpha = 1;
};

}  // namespace engine

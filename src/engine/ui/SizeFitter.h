// Gives its object the size that the content needs: the text on it, or the children that its layout places.
#pragma once

#include <array>

#include "engine/ui/Arranger.h"

namespace engine {

class SizeFitter : public Arranger {
 protected:
  void Load(Properties& properties) override;
  void Arrange(Axis axis) override;
  bool SizesOwnObject() const override { return true; }

 private:
  std::array<bool, 2> m_Fits{false, true};
};

}  // namespace engine

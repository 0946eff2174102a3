// Keeps at most one of its toggles on.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  /// The toggle that is on, or null.
  Toggle* Chosen() const;
  /// Whether a tap on the chosen toggle switches it off.
  bool AllowsNone() const { return m_AllowNone; }

 protected:
  void Load(Properties& properties) override;

 private:
  friend class Toggle;

  Handle<Toggle> m_Chosen;
  bool m_AllowNone = false;
};

}  // namespace engine

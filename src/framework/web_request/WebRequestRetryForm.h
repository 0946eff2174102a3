// The panel that offers a restart when the backend cannot be reached. It lies hidden in the launcher scene
// and has the children "text_content", "btn_refresh" and "btn_refresh/Text".
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace framework {

class WebRequestRetryForm final : public engine::Component {
 public:
  /// Fills its texts the first time. Nothing hides it again; its button fires ShutDownEventArgs.
  void Show();
  bool IsShown() const { return m_Shown; }

  /// How a retry card comes in, this one and any other of the same kind: its dim fades in and the rest
  /// grows about the centre, on real time, since the game may be paused meanwhile.
  static void PopIn(engine::SceneObject& card);

 private:
  bool m_Shown = false;
};

}  // namespace framework

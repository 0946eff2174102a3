// The panel that offers a restart when the backend cannot be reached. It lies hidden in the launcher scene
// and has the children "text_content", "btn_refresh" and "btn_refresh/Text".
#pragma once

#include "engine/scene/Component.h"

namespace framework {

class WebRequestRetryForm final : public engine::Component {
 public:
  /// Fills its texts the first time. Nothing hides it again; its button fires ShutDownEventArgs.
  void Show();
  bool IsShown() const { return m_Shown; }

 private:
  void PopIn();

  bool m_Shown = false;
};

}  // namespace framework

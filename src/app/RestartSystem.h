// The soft restart: tears the run down to the point where the launcher scene starts again, in the same
// process, so that the whole start-up chain runs anew.
#pragma once

#include "app/Singleton.h"

namespace app {

class RestartSystem final : public Singleton<RestartSystem> {
 public:
  static constexpr const char* kExtensionTag = "UGFExtension";
  static constexpr const char* kAdvertisementTag = "Adverties";

  /// Destroys the extension and advertisement objects, sets the UI camera back to a base camera, cuts the
  /// push channel, shuts the framework down for a restart and destroys every singleton. Steps that find
  /// nothing are skipped.
  void Restart();

  /// Not used by the restart, which lets the launcher scene's reload do this.
  void UnloadAllScenes();
  void CloseAllUIForms();
  void HideAllEntities();

  bool m_IsRestart = false;

 private:
  friend class Singleton<RestartSystem>;
  RestartSystem() = default;

  void InitCamera();
};

}  // namespace app

// Where the game layer takes over from the boot layer.
#pragma once

namespace app {

class GameHotfixEntry {
 public:
  /// Closes the boot dialog for good and replaces the boot procedures by the game layer's, from the preload
  /// to the main procedure.
  static void Start();
};

}  // namespace app

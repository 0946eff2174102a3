// Where the game layer takes over from the boot layer.
#pragma once

#include <string_view>

namespace app {

class GameHotfixEntry {
 public:
  /// What the hand-over shows until the game layer's own procedures exist: the kit's demo.
  static constexpr std::string_view kStandInScene = "Assets/Game/Scenes/KitDemo.scene";

  /// Closes the boot dialog for good and replaces the boot procedures by the game layer.
  static void Start();
};

}  // namespace app

// Where the game layer takes over from the boot layer.
#pragma once

#include <array>
#include <string_view>

namespace app {

class GameHotfixEntry {
 public:
  /// Closes the boot dialog for good and replaces the boot procedures by the game layer's, from the preload
  /// to the main procedure.
  static void Start();

  /// The shared libraries of the platform that a downloaded build of the game layer expects the process to
  /// hold already.
  static constexpr std::array<std::string_view, 8> kPlatformLibraries = {
      "libSDL2-2.0.so.0",     "libSDL2_image-2.0.so.0",
      "libSDL2_ttf-2.0.so.0", "libSDL2_mixer-2.0.so.0",
      "libcurl.so.4",         "libssl.so.3",
      "libcrypto.so.3",       "libz.so.1"};
};

}  // namespace app

/// Start under the name by which the boot layer finds it in a build of the game layer that came with the
/// resource packs.
extern "C" void GameHotfixEntry_Start();

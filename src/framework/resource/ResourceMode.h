// Where the game's resources come from.
#pragma once

namespace framework {

enum class ResourceMode {
  Package,    ///< All of them ship with the app.
  Updatable,  ///< Downloaded packs replace the files that shipped.
};

}  // namespace framework

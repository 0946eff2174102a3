// Writes text files of the app's own.
#pragma once

#include <filesystem>
#include <string_view>

namespace app::boot {

class IOUtility {
 public:
  /// Makes the directory, with its parents, when it is not there.
  static void CreateDirectoryIfNotExists(const std::filesystem::path& directory);
  /// Writes the text as UTF-8 without a byte-order mark, replacing the file whole and making the directory.
  /// Throws std::system_error, and then leaves the old file as it was.
  static void SaveFileSafe(const std::filesystem::path& directory, std::string_view fileName,
                           std::string_view text);
};

}  // namespace app::boot

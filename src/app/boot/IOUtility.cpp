#include "app/boot/IOUtility.h"

#include <string>

#include "core/File.h"

namespace app::boot {

void IOUtility::CreateDirectoryIfNotExists(const std::filesystem::path& directory) {
  if (!std::filesystem::exists(directory)) std::filesystem::create_directories(directory);
}

void IOUtility::SaveFileSafe(const std::filesystem::path& directory, std::string_view fileName,
                             std::string_view text) {
  CreateDirectoryIfNotExists(directory);
  // A file cut short by a crash would be worse than the old one, so the new text replaces it whole.
  core::WriteFileAtomically((directory / fileName).string(), text);
}

}  // namespace app::boot

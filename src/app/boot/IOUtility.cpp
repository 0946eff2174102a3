#include "app/boot/IOUtility.h"

#include <fstream>
#include <stdexcept>

#include "core/Format.h"

namespace app::boot {

void IOUtility::CreateDirectoryIfNotExists(const std::filesystem::path& directory) {
  if (!std::filesystem::exists(directory)) std::filesystem::create_directories(directory);
}

void IOUtility::SaveFileSafe(const std::filesystem::path& directory, std::string_view fileName,
                             std::string_view text) {
  CreateDirectoryIfNotExists(directory);
  const std::filesystem::path path = directory / fileName;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!out) throw std::runtime_error(core::Format("Can not write file '{0}'.", path.string()));
}

}  // namespace app::boot

#include "backend/ResourceFiles.h"

#include <charconv>
#include <filesystem>
#include <system_error>

#include "core/File.h"

namespace backend {

namespace fs = std::filesystem;

std::optional<std::string> DecodePercent(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      decoded += text[i];
      continue;
    }
    unsigned value = 0;
    const char* first = text.data() + i + 1;
    if (text.size() - i < 3) return std::nullopt;
    const auto [end, error] = std::from_chars(first, first + 2, value, 16);
    if (error != std::errc() || end != first + 2 || value == 0) return std::nullopt;
    decoded += static_cast<char>(value);
    i += 2;
  }
  return decoded;
}

std::optional<std::string> FindResourceFile(const std::string& folder, std::string_view encodedName) {
  if (folder.empty()) return std::nullopt;
  const auto name = DecodePercent(encodedName);
  if (!name || name->empty() || name->front() == '.' || name->find('/') != std::string::npos ||
      !core::IsSafeRelativePath(*name)) {
    return std::nullopt;
  }
  const fs::path file = fs::path(folder) / *name;
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  return file.string();
}

}  // namespace backend

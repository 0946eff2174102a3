// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace tests {

class TempDir {
 public:
  TempDir() : m_Path(std::filesystem::temp_directory_path() / "goldlink-XXXXXX") {
    if (!mkdtemp(m_Path.data())) throw std::system_error(errno, std::generic_category(), m_Path);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
  }

  const std::string& Path() const { return m_Path; }
  /// The path of `name` inside the folder.
  std::string operator/(std::string_view name) const { return m_Path + '/' + std::string(name); }

 private:
  std::string m_Path;
};

}  // namespace tests

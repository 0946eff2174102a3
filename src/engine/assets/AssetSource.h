// Turns an asset path ("Assets/Game/...") into the bytes of a file: a downloaded replacement when
// there is one, else the file that shipped. Safe on any thread.
#pragma once

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// An asset that is missing or broken; the message names the file and, where known, the place.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AssetSource {
 public:
  using Replacements = std::map<std::string, std::string, std::less<>>;

  explicit AssetSource(std::string folder) : m_Folder(std::move(folder)) {}

  /// The baked assets next to the running program.
  static std::string DefaultFolder();

  /// The file behind an asset. Throws AssetError for a path that would leave the asset folder.
  std::string Locate(std::string_view assetPath) const;
  bool Exists(std::string_view assetPath) const;
  /// Throws AssetError.
  std::string Read(std::string_view assetPath) const;

  /// Asset path to the file that stands in for it.
  void SetReplacements(Replacements replacements);

  const std::string& Folder() const { return m_Folder; }

 private:
  std::string m_Folder;
  mutable std::mutex m_Mutex;
  Replacements m_Replacements;
};

}  // namespace engine

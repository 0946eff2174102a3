// Game code that came with the resource packs, loaded only when the version list vouches for every byte:
// the file lies in an installed pack, which passed the verification, that pack is the current list's, and
// the bytes have the list's length and hash code. The bytes that were checked are the bytes that are loaded,
// from memory, so the file on disk may change afterwards without effect.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace framework {
class PackStore;
}

namespace app::boot {

class VerifiedCodeLibrary {
 public:
  VerifiedCodeLibrary(const VerifiedCodeLibrary&) = delete;
  VerifiedCodeLibrary& operator=(const VerifiedCodeLibrary&) = delete;
  /// A library's code may still be running somewhere, so it stays loaded for the rest of the process.
  ~VerifiedCodeLibrary() = default;

  /// The asset's bytes when the version list vouches for them; none, with a warning, otherwise.
  static std::optional<std::string> ReadVerified(const framework::PackStore& store,
                                                 std::string_view assetPath);

  /// Loads the asset as a shared library when it is verified. `global` lets libraries loaded later use its
  /// symbols. Null, with a warning or an error, when it is not verified or does not load.
  static std::shared_ptr<VerifiedCodeLibrary> Load(const framework::PackStore& store,
                                                   std::string_view assetPath, bool global = false);

  /// The address of an exported symbol, or null.
  void* Find(const std::string& symbol) const;

  const std::string& AssetPath() const { return m_AssetPath; }

 private:
  VerifiedCodeLibrary(std::string assetPath, void* handle)
      : m_AssetPath(std::move(assetPath)), m_Handle(handle) {}

  std::string m_AssetPath;
  void* m_Handle = nullptr;
};

}  // namespace app::boot

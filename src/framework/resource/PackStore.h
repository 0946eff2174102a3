// The downloaded resources in the data folder: the latest version list, the unpacked packs, and the record
// of those in use. Each content of a pack has a folder of its own, so unpacking never touches a file in use,
// and rewriting the record is the one step that changes what the game sees.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/resource/VersionList.h"

namespace framework {

class PackStore {
 public:
  /// "Resources" in the engine's data folder.
  static std::string DefaultFolder();

  explicit PackStore(std::string folder) : m_Folder(std::move(folder)) {}

  const std::string& Folder() const { return m_Folder; }

  /// None when it is missing or unreadable.
  std::optional<VersionList> ReadVersionList() const;
  void WriteVersionList(const VersionList& list) const;

  /// Empty when the record is missing or unreadable.
  std::vector<ResourcePack> Installed() const;
  void SetInstalled(std::vector<ResourcePack> packs) const;

  /// Writes the pack's assets into its folder. Throws when the content is not what the pack describes.
  void Unpack(const ResourcePack& pack, std::string_view content) const;
  /// Every asset lies in the pack's folder, whole.
  bool IsUnpacked(const ResourcePack& pack) const;
  /// Removes the folders of all other packs.
  void RemoveAllBut(const std::vector<ResourcePack>& packs) const;

  /// Makes the engine read these packs' assets in place of the shipped ones, and forget what it has read.
  void Mount(const std::vector<ResourcePack>& packs) const;

  /// Where the pack's asset lies once unpacked.
  std::string AssetFile(const ResourcePack& pack, std::string_view assetPath) const;

 private:
  std::string PackFolder(const ResourcePack& pack) const;

  std::string m_Folder;
};

}  // namespace framework

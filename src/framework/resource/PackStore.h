// The downloaded resources in the data folder: the latest version list, the unpacked packs, and the record
// of those in use. Each content of a pack has a folder of its own, so unpacking never touches a file in use,
// and rewriting the record is the one step that changes what the game sees.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/resource/VersionList.h"

namespace framework {

class PackStore {
 public:
  /// None when it is missing or unreadable.
  std::optional<VersionList> ReadVersionList() const;
  void WriteVersionList(const VersionList& list) const;

  std::vector<ResourcePack> Installed() const;
  void SetInstalled(std::vector<ResourcePack> packs) const;

  /// Writes the pack's assets into its folder. Throws when the content is not what the pack describes.
  void Unpack(const ResourcePack& pack, std::string_view content) const;
  /// Every asset lies in the pack's folder, whole.
  bool IsUnpacked(const ResourcePack& pack) const;
  /// Removes the folders of all other packs.
  void RemoveAllBut(const std::vector<ResourcePack>& packs) const;

  /// Makes the engine read these packs' assets in place of the shipped ones.
  void Mount(std::vector<ResourcePack> packs) const;
};

}  // namespace framework

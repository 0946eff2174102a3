// The list of resource packs that makes up one version of the game's resources, and its file format.
// Hash codes are CRC-32 values, read as signed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace framework {

int HashCode(std::string_view bytes);

/// Describes a compressed file, both as it travels and as it is used.
struct Fingerprint {
  int length = 0;
  int hashCode = 0;
  int compressedLength = 0;
  int compressedHashCode = 0;

  static Fingerprint Of(std::string_view bytes, std::string_view compressed);

  /// The content of a download. Throws when a length or a hash is not the expected one.
  std::string Unpack(std::string_view compressed) const;

  /// "<name>.<hash>.dat": a changed file has a new name, so that no cache can serve the old one.
  std::string FileName(std::string_view name) const;

  bool operator==(const Fingerprint&) const = default;
};

struct PackedAsset {
  std::string path;
  int length = 0;
  int hashCode = 0;

  bool Matches(std::string_view bytes) const;
  bool operator==(const PackedAsset&) const = default;
};

/// A pack's content is its assets, one after another.
struct ResourcePack {
  std::string name;
  std::string variant;  ///< Empty for a pack that every variant uses.
  std::string group;
  Fingerprint file;
  std::vector<PackedAsset> assets;

  /// The name, and after a dot the variant.
  std::string FullName() const;
  std::string FileName() const { return file.FileName(FullName()); }

  bool operator==(const ResourcePack&) const = default;
};

struct VersionList {
  static constexpr std::string_view kName = "VersionList";

  int version = 0;
  std::vector<ResourcePack> packs;

  /// Throws for a malformed list, for one whose packs are not as long as their assets, and for one with a
  /// name that could lead outside the resource folder.
  static VersionList Parse(std::string_view json);
  std::string ToText() const;
};

}  // namespace framework

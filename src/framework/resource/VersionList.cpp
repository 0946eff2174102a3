/*
 * Turns the JSON text of a version list into checked records and back, and holds downloads against
 * the lengths and CRC-32 values recorded for them. Parse throws at the first broken rule, so a
 * caller gets a whole list or none. ToText writes the keys that Parse reads, so a parsed list can
 * be stored and read again. Unpack tests the compressed bytes, decompresses them and tests the
 * result, so it returns content only if both halves of the fingerprint fit.
 */
#include "framework/resource/VersionList.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <stdexcept>

#include <fmt/core.h>

#include "core/Compression.h"
#include "core/Digest.h"
#include "core/File.h"
#include "core/Json.h"

namespace framework {
namespace {

// The limit holds for the name and the variant separately. A full name has at most 64 + 1 + 64 =
// 129 characters, and FileName adds 13 more for ".<hash>.dat".
constexpr std::size_t kMaxNameLength = 64;
constexpr std::size_t kMaxPathLength = 255;

// The ranges are compared directly, so the answer does not depend on the locale, and the bytes of
// letters beyond ASCII are refused.
bool IsNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

/// Names become parts of file names: no more than letters, digits, '_' and '-'.
void CheckName(std::string_view what, std::string_view name, bool mayBeEmpty = false) {
  if (name.empty() && mayBeEmpty) return;
  if (name.empty() || name.size() > kMaxNameLength ||
      !std::all_of(name.begin(), name.end(), IsNameCharacter)) {
    throw std::invalid_argument(fmt::format("The version list has an unusable {0} '{1}'.", what, name));
  }
}

/// An asset path names the same file below the resource folder on every system, and never one outside it.
void CheckPath(std::string_view path) {
  // The slash is not in this set, since it separates the folders of a path.
  constexpr std::string_view kForbidden = R"(\:*?"<>|)";
  if (path.empty() || path.size() > kMaxPathLength || !core::IsSafeRelativePath(path) ||
      path.find_first_of(kForbidden) != std::string_view::npos) {
    throw std::invalid_argument(fmt::format("The version list has an unusable asset path '{0}'.", path));
  }
}

// Zero passes. A negative length has to stop here, because Unpack casts the length to std::size_t,
// where -1 would become the largest value.
int ReadLength(const core::Json& json, std::string_view name) {
  const int length = json[name].AsInt();
  if (length < 0) throw std::invalid_argument(fmt::format("The version list has a negative {0}.", name));
  return length;
}

// Only the lengths are checked for their sign; a hash code is a CRC-32 read as signed and may well
// be negative.
Fingerprint ReadFingerprint(const core::Json& json) {
  return Fingerprint{.length = ReadLength(json, "length"),
                     .hashCode = json["hashCode"].AsInt(),
                     .compressedLength = ReadLength(json, "compressedLength"),
                     .compressedHashCode = json["compressedHashCode"].AsInt()};
}

}  // namespace

int HashCode(std::string_view bytes) {
  // The upper half of the unsigned range turns negative: 0xFFFFFFFF becomes -1.
  return static_cast<int>(core::Crc32(bytes));
}

Fingerprint Fingerprint::Of(std::string_view bytes, std::string_view compressed) {
  return Fingerprint{.length = static_cast<int>(bytes.size()),
                     .hashCode = HashCode(bytes),
                     .compressedLength = static_cast<int>(compressed.size()),
                     .compressedHashCode = HashCode(compressed)};
}

std::string Fingerprint::Unpack(std::string_view compressed) const {
  // The length is compared first, so a download that was cut short is reported as such without
  // being hashed. The 64-bit comparison keeps a size beyond the int range from being cut down to a
  // matching one.
  if (static_cast<std::int64_t>(compressed.size()) != compressedLength) {
    throw std::runtime_error(
        fmt::format("The download has {0} bytes in place of {1}.", compressed.size(), compressedLength));
  }
  if (HashCode(compressed) != compressedHashCode) {
    throw std::runtime_error("The download's hash code is not the expected one.");
  }
  std::optional<std::string> bytes = core::Decompress(compressed, static_cast<std::size_t>(length));
  if (!bytes) throw std::runtime_error("The download does not unpack.");
  // The first hash covered the bytes as they travelled; this one covers the content, so a
  // fingerprint whose two halves do not belong together is refused as well.
  if (static_cast<std::int64_t>(bytes->size()) != length || HashCode(*bytes) != hashCode) {
    throw std::runtime_error("The download unpacks to other bytes than expected.");
  }
  // The optional's content is an lvalue, so without the move the whole file would be copied.
  return std::move(*bytes);
}

std::string Fingerprint::FileName(std::string_view name) const {
  // The cast keeps a minus sign out of the file name: a hash code of -1 gives "ffffffff", and 255
  // gives "000000ff".
  return fmt::format("{0}.{1:08x}.dat", name, static_cast<std::uint32_t>(hashCode));
}

bool PackedAsset::Matches(std::string_view bytes) const {
  return static_cast<std::int64_t>(bytes.size()) == length && HashCode(bytes) == hashCode;
}

std::string ResourcePack::FullName() const {
  return variant.empty() ? name : name + '.' + variant;
}

VersionList VersionList::Parse(std::string_view text) {
  const core::Json json = core::Json::Parse(text);
  if (!json.IsObject()) throw std::invalid_argument("The version list is not a JSON object.");
  VersionList list;
  list.version = json["version"].AsInt();
  // Both sets span the whole list. One name may occur with several variants, but an asset path
  // belongs to a single pack.
  std::set<std::string, std::less<>> fullNames;
  std::set<std::string, std::less<>> paths;
  for (const core::Json& item : json["packs"].Items()) {
    ResourcePack pack{.name = item["name"].AsString(),
                      .variant = item["variant"].AsString(),
                      .group = item["group"].AsString(),
                      .file = ReadFingerprint(item["file"])};
    // The names are checked before they are joined. As neither part can contain a dot, two
    // different pairs of name and variant cannot give the same full name.
    CheckName("pack name", pack.name);
    CheckName("variant", pack.variant, true);
    CheckName("group", pack.group);
    if (!fullNames.insert(pack.FullName()).second) {
      throw std::invalid_argument(
          fmt::format("The version list names the pack '{0}' twice.", pack.FullName()));
    }
    // The sum needs 64 bits: two assets of 2,000,000,000 bytes would overflow an int.
    std::int64_t contentLength = 0;
    for (const core::Json& asset : item["assets"].Items()) {
      PackedAsset packed{.path = asset["path"].AsString(),
                         .length = ReadLength(asset, "length"),
                         .hashCode = asset["hashCode"].AsInt()};
      CheckPath(packed.path);
      if (!paths.insert(packed.path).second) {
        throw std::invalid_argument(
            fmt::format("The version list names the asset '{0}' twice.", packed.path));
      }
      contentLength += packed.length;
      pack.assets.push_back(std::move(packed));
    }
    // Assets are found by adding up the lengths before them, so the sum must fit exactly: assets
    // of 100 and 50 bytes need a file length of 150. A pack without assets passes only with length
    // 0.
    if (contentLength != pack.file.length) {
      throw std::invalid_argument(
          fmt::format("The pack '{0}' is not as long as its assets together.", pack.FullName()));
    }
    list.packs.push_back(std::move(pack));
  }
  return list;
}

// Packs and assets keep their order. For the assets this matters, as their order gives their
// places in the pack's content.
std::string VersionList::ToText() const {
  core::Json packList = core::Json::Array();
  for (const ResourcePack& pack : packs) {
    core::Json assets = core::Json::Array();
    for (const PackedAsset& asset : pack.assets) {
      assets.Add(
          core::Json::Object({{"path", asset.path}, {"length", asset.length}, {"hashCode", asset.hashCode}}));
    }
    packList.Add(core::Json::Object(
        {{"name", pack.name},
         {"variant", pack.variant},
         {"group", pack.group},
         {"file", core::Json::Object({{"length", pack.file.length},
                                      {"hashCode", pack.file.hashCode},
                                      {"compressedLength", pack.file.compressedLength},
                                      {"compressedHashCode", pack.file.compressedHashCode}})},
         {"assets", std::move(assets)}}));
  }
  return core::Json::Object({{"version", version}, {"packs", std::move(packList)}}).Dump();
}

}  // namespace framework

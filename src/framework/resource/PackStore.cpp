/*
 * Keeps downloaded packs on disk under one folder and points the engine at them. Unpack checks a
 * pack's content and writes it to a folder named after the pack and its hash; SetInstalled then
 * records which packs are in use, and Mount maps each of their asset paths to the unpacked file.
 * IsUnpacked reads the files back and compares them, so it costs a full read of a whole pack. The
 * object holds nothing but the folder path, so each answer comes from the disk as it is at that
 * moment.
 */
#include "framework/resource/PackStore.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include <fmt/core.h>

#include "core/File.h"
#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/assets/AssetSource.h"
#include "engine/assets/Assets.h"
#include "engine/layout/Templates.h"

namespace framework {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kVersionListFile = "VersionList.json";
constexpr std::string_view kInstalledFile = "Installed.json";
constexpr std::string_view kPacksFolder = "Packs";
/// A folder being written; it gets its name only once it is whole.
constexpr std::string_view kPartialSuffix = ".partial";

// A missing file gives nothing silently, while one that does not parse is logged too; callers see
// the same empty result for both.
std::optional<VersionList> ReadList(const std::string& path) {
  const std::optional<std::string> text = core::TryReadFile(path);
  if (!text) return std::nullopt;
  try {
    return VersionList::Parse(*text);
  } catch (const std::exception& error) {
    core::Log::Warning("The resource record '{0}' is unreadable: {1}", path, error.what());
    return std::nullopt;
  }
}

}  // namespace

std::string PackStore::DefaultFolder() {
  return (fs::path(engine::Engine::Current().Options().dataFolder) / "Resources").string();
}

std::optional<VersionList> PackStore::ReadVersionList() const {
  return ReadList((fs::path(m_Folder) / kVersionListFile).string());
}

void PackStore::WriteVersionList(const VersionList& list) const {
  core::WriteFileAtomically((fs::path(m_Folder) / kVersionListFile).string(), list.ToText());
}

std::vector<ResourcePack> PackStore::Installed() const {
  std::optional<VersionList> record = ReadList((fs::path(m_Folder) / kInstalledFile).string());
  return record ? std::move(record->packs) : std::vector<ResourcePack>{};
}

void PackStore::SetInstalled(std::vector<ResourcePack> packs) const {
  // The record borrows the version list's format; Installed reads only the packs back, so the
  // version 0 has no meaning.
  const VersionList record{.version = 0, .packs = std::move(packs)};
  core::WriteFileAtomically((fs::path(m_Folder) / kInstalledFile).string(), record.ToText());
}

std::string PackStore::PackFolder(const ResourcePack& pack) const {
  // The hash in the name gives changed content a new folder beside the old one. The cast keeps a
  // minus sign out of the name: a hash of 255 ends it in 000000ff, and -1 in ffffffff.
  return (fs::path(m_Folder) / kPacksFolder /
          fmt::format("{0}.{1:08x}", pack.FullName(), static_cast<std::uint32_t>(pack.file.hashCode)))
      .string();
}

std::string PackStore::AssetFile(const ResourcePack& pack, std::string_view assetPath) const {
  return (fs::path(PackFolder(pack)) / assetPath).string();
}

void PackStore::Unpack(const ResourcePack& pack, std::string_view content) const {
  if (static_cast<std::int64_t>(content.size()) != pack.file.length) {
    throw std::runtime_error(fmt::format("The pack '{0}' has {1} bytes in place of {2}.", pack.FullName(),
                                         content.size(), pack.file.length));
  }
  // Checked whole before a byte is written.
  std::size_t offset = 0;
  // The assets lie back to back in list order: with lengths 3 and 5, the slices start at 0 and 3.
  // The write loop below walks the same offsets.
  for (const PackedAsset& asset : pack.assets) {
    if (!core::IsSafeRelativePath(asset.path)) {
      throw std::runtime_error(fmt::format("'{0}' is not an asset path.", asset.path));
    }
    if (!asset.Matches(content.substr(offset, static_cast<std::size_t>(asset.length)))) {
      throw std::runtime_error(
          fmt::format("The asset '{0}' of the pack '{1}' is damaged.", asset.path, pack.FullName()));
    }
    offset += static_cast<std::size_t>(asset.length);
  }
  // A folder that is already whole is left alone, as its files may be in use.
  if (IsUnpacked(pack)) return;

  const fs::path folder = PackFolder(pack);
  const fs::path partial = folder.string() + std::string(kPartialSuffix);
  // An interrupted attempt may have left files here that this pack does not list.
  fs::remove_all(partial);
  offset = 0;
  for (const PackedAsset& asset : pack.assets) {
    core::WriteFileAtomically((partial / asset.path).string(),
                              content.substr(offset, static_cast<std::size_t>(asset.length)));
    offset += static_cast<std::size_t>(asset.length);
  }
  fs::create_directories(partial);  // a pack without assets
  // A rename cannot replace a folder that has files in it. What is removed here has just failed
  // IsUnpacked.
  fs::remove_all(folder);
  fs::rename(partial, folder);
}

bool PackStore::IsUnpacked(const ResourcePack& pack) const {
  for (const PackedAsset& asset : pack.assets) {
    if (!core::IsSafeRelativePath(asset.path)) return false;
    const std::string path = AssetFile(pack, asset.path);
    std::error_code error;
    // The size is compared first, which spares reading a file of the wrong length.
    if (fs::file_size(path, error) != static_cast<std::uintmax_t>(asset.length) || error) return false;
    const std::optional<std::string> bytes = core::TryReadFile(path);
    if (!bytes || !asset.Matches(*bytes)) return false;
  }
  std::error_code error;
  // A pack without assets skips the loop, so the folder alone tells that it was unpacked.
  return fs::is_directory(PackFolder(pack), error);
}

void PackStore::RemoveAllBut(const std::vector<ResourcePack>& packs) const {
  const fs::path root = fs::path(m_Folder) / kPacksFolder;
  std::error_code error;
  if (!fs::is_directory(root, error)) return;
  std::vector<fs::path> keep;
  keep.reserve(packs.size());
  for (const ResourcePack& pack : packs) keep.emplace_back(PackFolder(pack));
  for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
    // Leftover partial folders go as well, since their names match no pack.
    if (std::find(keep.begin(), keep.end(), entry.path()) == keep.end()) fs::remove_all(entry.path(), error);
  }
}

void PackStore::Mount(const std::vector<ResourcePack>& packs) const {
  engine::AssetSource::Replacements replacements;
  for (const ResourcePack& pack : packs) {
    for (const PackedAsset& asset : pack.assets) replacements[asset.path] = AssetFile(pack, asset.path);
  }
  engine::Engine& engine = engine::Engine::Current();
  engine.GetAssetSource().SetReplacements(std::move(replacements));
  // Forgetting comes after the replacements are set, so that whatever is read again comes from the
  // new files.
  engine.GetTemplates().Forget();
  engine.GetAssets().Forget();
}

}  // namespace framework

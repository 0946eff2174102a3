// The packs that the build makes, read as the updater reads them.
#include <filesystem>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "core/File.h"
#include "core/Json.h"
#include "engine/assets/AssetSource.h"
#include "framework/resource/VersionList.h"

namespace framework {
namespace {

namespace fs = std::filesystem;

// Follows the chain of checks from the top: version.json describes the version list, the list
// describes the packs, and each pack describes its assets. The folders must already hold the
// build's results, since nothing is created here.
TEST(BuiltPacksTest, ThePackerWritesWhatTheUpdaterReads) {
  const fs::path assets = engine::AssetSource::DefaultFolder();
  const fs::path folder = assets.parent_path() / "resources";
  const core::Json announced = core::Json::Parse(core::ReadFile(folder / "version.json"));
  const Fingerprint listed{.length = announced["VersionListLength"].AsInt(),
                           .hashCode = announced["VersionListHashCode"].AsInt(),
                           .compressedLength = announced["VersionListCompressedLength"].AsInt(),
                           .compressedHashCode = announced["VersionListCompressedHashCode"].AsInt()};
  // The list's file name is made from the announced fingerprint, so the announcement must be read
  // first; the same fingerprint then unpacks the content.
  const VersionList list =
      VersionList::Parse(listed.Unpack(core::ReadFile(folder / listed.FileName(VersionList::kName))));
  EXPECT_EQ(list.version, announced["InternalResourceVersion"].AsInt());

  std::set<std::string> variants;
  std::size_t assetCount = 0;
  for (const ResourcePack& pack : list.packs) {
    EXPECT_EQ(pack.group, "Base");
    variants.insert(pack.variant);
    const std::string content = pack.file.Unpack(core::ReadFile(folder / pack.FileName()));
    // The assets lie back to back in the unpacked pack, so each begins where the lengths before it
    // end: after assets of 10 and 5 bytes the next starts at 15. If the content runs short, substr
    // yields fewer bytes and the comparisons fail.
    std::size_t offset = 0;
    for (const PackedAsset& asset : pack.assets) {
      const std::string bytes = content.substr(offset, static_cast<std::size_t>(asset.length));
      EXPECT_TRUE(asset.Matches(bytes)) << asset.path;
      EXPECT_EQ(bytes, core::ReadFile(assets / asset.path)) << asset.path;
      offset += bytes.size();
      ++assetCount;
    }
  }
  EXPECT_EQ(variants, (std::set<std::string>{"", "en-us", "zh-cn"}));

  std::size_t baked = 0;
  // Each regular file adds one and each folder adds zero.
  for (const auto& entry : fs::recursive_directory_iterator(assets / "Assets/Game"))
    baked += entry.is_regular_file();
  EXPECT_EQ(assetCount, baked) << "every baked asset of the game travels in one pack";
}

}  // namespace
}  // namespace framework

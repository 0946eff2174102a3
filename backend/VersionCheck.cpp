/*
 * Builds the version-check reply from the resource folder's version.json, the caller's URI prefix
 * and update offer, and the program's own version. The announcement is read anew on each call. A
 * failed read or parse becomes an empty object, so the reply keeps all its keys and the figures
 * drop to 0.
 */
#include "backend/VersionCheck.h"

#include <filesystem>

#include "core/File.h"
#include "core/Log.h"
#include "core/Version.h"

namespace backend {
namespace {

/// The version list's fingerprint, in the order of the reply.
constexpr const char* kListFigures[] = {"VersionListLength", "VersionListHashCode",
                                        "VersionListCompressedLength", "VersionListCompressedHashCode"};

/// version.json as the packer wrote it; an object of 32-bit integers.
core::Json ReadAnnouncement(const std::string& resourceFolder) {
  // No folder gives the empty announcement without a warning; a named folder that lacks the file
  // is logged.
  if (resourceFolder.empty()) return core::Json::Object();
  const std::string file = (std::filesystem::path(resourceFolder) / "version.json").string();
  const auto text = core::TryReadFile(file);
  if (!text) {
    core::Log::Warning("The resource folder has no '{0}'.", file);
    return core::Json::Object();
  }
  auto json = core::Json::TryParse(*text);
  if (!json || !json->IsObject()) {
    core::Log::Warning("'{0}' is no JSON object.", file);
    return core::Json::Object();
  }
  return *json;
}

// A missing key gives 0 silently, while a value of the wrong type gives 0 and a warning, so one
// bad figure can't fail the whole check.
int Figure(const core::Json& announcement, const char* name) {
  const core::Json& value = announcement[name];
  if (value.IsNull()) return 0;
  try {
    return value.AsInt();
  } catch (const core::JsonError&) {
    core::Log::Warning("version.json: '{0}' is no 32-bit integer.", name);
    return 0;
  }
}

}  // namespace

core::Json VersionInfo(const std::string& resourceFolder, const std::string& updatePrefixUri,
                       const AppUpdate& update) {
  const core::Json announcement = ReadAnnouncement(resourceFolder);
  core::Json hot = core::Json::Object({
      {"LatestGameVersion", core::AppVersion()},
      {"InternalGameVersion", 0},
  });
  hot.Set("InternalResourceVersion", Figure(announcement, "InternalResourceVersion"));
  hot.Set("UpdatePrefixUri", updatePrefixUri);
  // Each figure keeps the key it has in version.json, so a renamed key must change there and here
  // together.
  for (const char* name : kListFigures) hot.Set(name, Figure(announcement, name));
  core::Json app = core::Json::Object({
      {"content", update.content},
      {"download_url", update.downloadUrl},
      {"effective_time", 0},
      {"img", ""},
      {"register_channel", ""},
      {"types", update.types},
      {"version_no", core::AppVersion()},
  });
  return core::Json::Object({{"hot_update", std::move(hot)}, {"version_update", std::move(app)}});
}

}  // namespace backend

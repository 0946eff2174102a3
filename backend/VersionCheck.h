// The version check: what the client should download and whether it must update the app first.
#pragma once

#include <string>

#include "core/Json.h"

namespace backend {

inline constexpr std::string_view kVersionCheckPath = "version/check";

/// What the check announces about the app itself.
struct AppUpdate {
  /// 1 forces the update.
  int types = 0;
  std::string content;
  std::string downloadUrl;
};

/// The reply's data: `hot_update` from the resource folder's version.json, whose packs are downloaded from
/// `updatePrefixUri`, and `version_update` from the update on offer. Without a readable version.json the
/// resource version and the version list's figures are 0.
core::Json VersionInfo(const std::string& resourceFolder, const std::string& updatePrefixUri,
                       const AppUpdate& update);

}  // namespace backend

// The version check's request and reply, with the keys in the order the backend knows them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Describe.h"

namespace app::boot {

/// The boot layer's public block: the check fills in version, system_os and lang; the rest comes from the
/// template as it is.
struct RequestPublicData {
  std::string version;
  std::string lang;
  std::string sig;
  std::string channel;
  std::string system_model;
  std::string system_os;
  std::string system_version;
  std::string app_version;
  std::string system_supported_abis;
  std::string network_type;
  std::string device_brand_name;
  std::string package_name;
  std::string android_id;
  static constexpr core::FieldNames kMayBeAbsent{core::kAllFields};
};
BOOST_DESCRIBE_STRUCT(RequestPublicData, (),
                      (version, lang, sig, channel, system_model, system_os, system_version, app_version,
                       system_supported_abis, network_type, device_brand_name, package_name, android_id))

/// Written as an empty object.
struct VersionUpdateParamsData {};
BOOST_DESCRIBE_STRUCT(VersionUpdateParamsData, (), ())

struct VersionUpdateRequestBody {
  RequestPublicData public_;
  VersionUpdateParamsData params;
  static constexpr core::FieldNames kMayBeAbsent{core::kAllFields};
};
BOOST_DESCRIBE_STRUCT(VersionUpdateRequestBody, (), (public_, params))

/// The template that ships with the app.
struct VersionUpdateRequest {
  /// The request's path, joined to the backend's address.
  std::string port;
  VersionUpdateRequestBody body;
  static constexpr core::FieldNames kMayBeAbsent{"body"};
};
BOOST_DESCRIBE_STRUCT(VersionUpdateRequest, (), (port, body))

/// Where the resource packs are, and which version list describes them.
struct HotUpdate {
  std::string LatestGameVersion;
  int InternalGameVersion = 0;
  int InternalResourceVersion = 0;
  std::string UpdatePrefixUri;
  int VersionListLength = 0;
  int VersionListHashCode = 0;
  int VersionListCompressedLength = 0;
  int VersionListCompressedHashCode = 0;
  static constexpr core::FieldNames kMayBeAbsent{"LatestGameVersion", "InternalGameVersion"};
};
BOOST_DESCRIBE_STRUCT(HotUpdate, (),
                      (LatestGameVersion, InternalGameVersion, InternalResourceVersion, UpdatePrefixUri,
                       VersionListLength, VersionListHashCode, VersionListCompressedLength,
                       VersionListCompressedHashCode))

/// The app update on offer.
struct VersionUpdate {
  std::string content;
  std::string download_url;
  int effective_time = 0;
  std::string img;
  std::string register_channel;
  /// 1 forces the update.
  int types = 0;
  std::string version_no;
  static constexpr core::FieldNames kMayBeAbsent{"effective_time", "img", "register_channel", "version_no"};
};
BOOST_DESCRIBE_STRUCT(VersionUpdate, (),
                      (content, download_url, effective_time, img, register_channel, types, version_no))

/// Each half is read only by the mode that needs it.
struct VersionInfo {
  std::optional<HotUpdate> hot_update;
  std::optional<VersionUpdate> version_update;
};
BOOST_DESCRIBE_STRUCT(VersionInfo, (), (hot_update, version_update))

struct VersionInfoResultData {
  int code = 0;
  std::optional<VersionInfo> data;
  std::string msg;
  std::int64_t time = 0;
  static constexpr core::FieldNames kMayBeAbsent{"msg", "time"};
};
BOOST_DESCRIBE_STRUCT(VersionInfoResultData, (), (code, data, msg, time))

}  // namespace app::boot

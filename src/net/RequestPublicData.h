// The block that every backend request carries under "public", and the shape of a request's body.
#pragma once

#include <optional>
#include <string>

#include "core/Describe.h"

namespace net {

/// Members in the order of the wire; a string is null until it is filled.
struct RequestPublicData {
  std::optional<std::string> version;
  std::optional<std::string> lang;
  std::optional<std::string> sig;  ///< Null while the block is signed, so that it takes no part in it.
  std::optional<std::string> channel;
  std::optional<std::string> system_model;
  std::optional<std::string> system_os;
  std::optional<std::string> system_version;
  std::optional<std::string> app_version;
  std::optional<std::string> system_supported_abis;
  std::optional<std::string> network_type;
  std::optional<std::string> device_brand_name;
  std::optional<std::string> package_name;
  std::optional<std::string> android_id;
  std::optional<std::string> gaid;
  int is_vpn = 0;
  int is_simulator = 0;
  int is_sim = 0;
  int is_cloudphone = 0;
  std::optional<std::string> nonce;
};
BOOST_DESCRIBE_STRUCT(RequestPublicData, (),
                      (version, lang, sig, channel, system_model, system_os, system_version, app_version,
                       system_supported_abis, network_type, device_brand_name, package_name, android_id, gaid,
                       is_vpn, is_simulator, is_sim, is_cloudphone, nonce))

/// The base of the params records that have members of their own to share; it has none.
struct RequestParamsDataBase {};
BOOST_DESCRIBE_STRUCT(RequestParamsDataBase, (), ())

/// What is sent: the public block, then the request's own params.
template <class Params>
struct RequestBody {
  RequestPublicData public_;
  Params params;
};

using RequestBodyBase = RequestBody<RequestParamsDataBase>;

}  // namespace net

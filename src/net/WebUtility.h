// The signature of the backend's requests and the device id of the installation.
//
// A request is signed over a canonical text of its public block and its params: the members of each in
// byte order of their names, as key=value joined by "&", the two blocks joined by "&", and the secret
// right after. The backend computes the same text, so every rule of the value texts below is part of the
// wire format.
#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Decimal.h"
#include "core/KeyValueStore.h"
#include "core/Record.h"
#include "net/ParamsDictionary.h"

namespace net {

/// A record's members by name, in byte order of the names, each as the text that signing writes for its
/// value; none for a null value.
using SignView = std::map<std::string, std::optional<std::string>>;

class WebUtility {
 public:
  /// Every member of the record, nulls included; an empty view for no record.
  template <core::Record T>
  static SignView ObjectToDictionary(const T* record) {
    SignView view;
    if (!record) return view;
    core::ForEachField(*record, [&view](std::string_view key, const auto& value) {
      view[std::string(key)] = SignText(value);
    });
    return view;
  }

  /// key=value for each member that is not null, joined by "&", with no "&" left at either end.
  static std::string ToUrl(const SignView& view);

  /// ToUrl of both views joined by "&", then the secret when `isSigned`; the lowercase hexadecimal MD5 of
  /// that text.
  static std::string MakeSign(const SignView& publicView, const SignView& paramsView, bool isSigned,
                              std::string_view secret);
  /// The text that MakeSign digests.
  static std::string SigningText(const SignView& publicView, const SignView& paramsView, bool isSigned,
                                 std::string_view secret);

  /// The installation's id: 32 lowercase hexadecimal digits, made once from the system's secure source
  /// and kept in the preference store under `key`. A new id is on the disk before it is handed out, since
  /// the backend will know the device by it.
  static std::string RandomGenerateDeviceID(core::KeyValueStore& preferences, std::string_view key);

  static std::string FormatMD5(std::string_view digest);
  /// None, with the reason logged, when the file cannot be read.
  static std::optional<std::string> BuildFileMd5(const std::string& path);

  /// The JSON text of a list; a list of key and value pairs becomes an object in that order.
  template <class T>
  static std::string JsonSerialize(const std::vector<T>& items) {
    return core::ToJsonText(items);
  }
  template <class T>
  static std::string JsonSerialize(const std::vector<std::pair<std::string, T>>& entries) {
    core::Json object = core::Json::Object();
    for (const auto& [key, value] : entries) object.Set(key, core::ToJson(value));
    return object.Dump();
  }

  /// The text of one value: a string as it stands, a bool as "True" or "False", a 32-bit integer, float,
  /// double or Decimal as its number, a general dictionary as JSON with sorted keys, anything else
  /// (a 64-bit integer, an enum, a list, a record) as its compact JSON.
  template <class T>
  static std::optional<std::string> SignText(const T& value) {
    if constexpr (core::detail::Optional<T>) {
      if (!value) return std::nullopt;
      return SignText(*value);
    } else if constexpr (std::same_as<T, std::string>) {
      return value;
    } else if constexpr (std::same_as<T, bool>) {
      return value ? "True" : "False";
    } else if constexpr (std::same_as<T, std::int32_t>) {
      return std::to_string(value);
    } else if constexpr (std::floating_point<T>) {
      return FloatText(static_cast<double>(value));
    } else if constexpr (std::same_as<T, core::Decimal>) {
      return value.ToString();
    } else if constexpr (std::same_as<T, ParamsDictionary>) {
      return SortedJson(value);
    } else {
      return core::ToJson(value).Dump();
    }
  }

 private:
  static std::string FloatText(double value);
  static std::string SortedJson(const ParamsDictionary& dictionary);
};

}  // namespace net

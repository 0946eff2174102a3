// What a header needs in order to declare a JSON record; core/Record.h reads and writes it.
//
//   struct Reply {
//     int code = 0;
//     std::string msg;
//     std::optional<Data> data;
//     static constexpr core::FieldNames kMayBeAbsent{"msg"};
//   };
//   BOOST_DESCRIBE_STRUCT(Reply, (/* bases */), (code, msg, data))
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

namespace core {

/// The type of a record's `kMayBeAbsent`: the JSON keys of those of its own fields that keep their default
/// when they are missing or null. kAllFields stands for every one.
struct FieldNames {
  static constexpr int kCapacity = 24;
  std::string_view keys[kCapacity];
};

inline constexpr std::string_view kAllFields = "*";

}  // namespace core

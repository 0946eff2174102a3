// A string-keyed dictionary of JSON values that keeps the order in which its keys were added. The body of a
// request writes it in that order; its signature writes it with the keys sorted.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Json.h"

namespace net {

class ParamsDictionary {
 public:
  using key_type = std::string;
  using mapped_type = core::Json;
  using value_type = std::pair<std::string, core::Json>;
  using const_iterator = std::vector<value_type>::const_iterator;

  ParamsDictionary() = default;
  ParamsDictionary(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) (*this)[key] = value;
  }

  /// The value of the key; a new null one at the end when the key is not there yet.
  core::Json& operator[](std::string_view key) {
    for (auto& entry : m_Entries) {
      if (entry.first == key) return entry.second;
    }
    return m_Entries.emplace_back(std::string(key), core::Json()).second;
  }

  const_iterator begin() const { return m_Entries.begin(); }
  const_iterator end() const { return m_Entries.end(); }
  std::size_t size() const { return m_Entries.size(); }
  bool empty() const { return m_Entries.empty(); }
  void clear() { m_Entries.clear(); }

  bool operator==(const ParamsDictionary&) const = default;

 private:
  std::vector<value_type> m_Entries;
};

}  // namespace net

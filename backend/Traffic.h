// What has arrived at the backend, for the tests to read back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "backend/LocalBackend.h"

namespace backend {

/// Not locked: the backend holds its own lock around it.
class Traffic {
 public:
  /// The oldest are forgotten beyond this many requests.
  static constexpr std::size_t kKept = 1000;

  explicit Traffic(bool recording) : m_Recording(recording) {}

  /// Answers the number by which the reply is filled in later.
  std::uint64_t Arrived(std::string path, std::map<std::string, std::string> headers, std::string body);
  void Answered(std::uint64_t number, const std::string& reply);

  /// All, or those to one path, oldest first.
  std::vector<ReceivedRequest> Requests(const std::string& path) const;
  void Forget() { m_Requests.clear(); }

 private:
  struct Entry {
    std::uint64_t number = 0;
    ReceivedRequest request;
  };

  bool m_Recording;
  std::uint64_t m_Last = 0;
  std::deque<Entry> m_Requests;
};

}  // namespace backend

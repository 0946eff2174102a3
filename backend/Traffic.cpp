#include "backend/Traffic.h"

#include <algorithm>
#include <utility>

namespace backend {

std::uint64_t Traffic::Arrived(std::string path, std::map<std::string, std::string> headers,
                               std::string body) {
  const std::uint64_t number = ++m_Last;
  if (!m_Recording) return number;
  m_Requests.push_back({number, {std::move(path), std::move(headers), std::move(body), {}}});
  if (m_Requests.size() > kKept) m_Requests.pop_front();
  return number;
}

void Traffic::Answered(std::uint64_t number, const std::string& reply) {
  const auto entry = std::find_if(m_Requests.begin(), m_Requests.end(),
                                  [number](const Entry& e) { return e.number == number; });
  if (entry != m_Requests.end()) entry->request.reply = reply;
}

std::vector<ReceivedRequest> Traffic::Requests(const std::string& path) const {
  std::vector<ReceivedRequest> requests;
  for (const Entry& entry : m_Requests) {
    if (path.empty() || entry.request.path == path) requests.push_back(entry.request);
  }
  return requests;
}

}  // namespace backend

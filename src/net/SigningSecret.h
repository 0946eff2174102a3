// The request-signing secret that the push channel delivers. The socket's thread writes it while the main
// thread signs with it, so it is read and written whole, under a lock.
#pragma once

#include <mutex>
#include <string>
#include <utility>

namespace net {

class SigningSecret {
 public:
  /// Empty until the backend has sent one.
  std::string Get() const {
    std::lock_guard lock(m_Mutex);
    return m_Value;
  }
  void Set(std::string value) {
    std::lock_guard lock(m_Mutex);
    m_Value = std::move(value);
  }

 private:
  mutable std::mutex m_Mutex;
  std::string m_Value;
};

}  // namespace net

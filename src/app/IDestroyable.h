// What SingletonManager knows of a singleton: that it can be destroyed, and whether it still lives.
#pragma once

#include <memory>

namespace app {

class IDestroyable {
 public:
  virtual ~IDestroyable() = default;

  virtual void Destroy() = 0;

  /// Expires when the object is destroyed, whoever destroys it.
  std::weak_ptr<const void> AliveToken() const { return m_Alive; }

 protected:
  IDestroyable() = default;
  IDestroyable(const IDestroyable&) = delete;
  IDestroyable& operator=(const IDestroyable&) = delete;

 private:
  std::shared_ptr<const void> m_Alive = std::make_shared<char>();
};

}  // namespace app

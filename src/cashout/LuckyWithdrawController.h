// The lucky-withdraw offer: whether the backend currently offers it. The login and the pushes set it; the
// offer's screen reads it.
#pragma once

#include "app/Singleton.h"

namespace cashout {

class LuckyWithdrawController final : public app::Singleton<LuckyWithdrawController> {
 public:
  void SetState(bool isOffered) { m_IsOffered = isOffered; }
  bool IsOffered() const { return m_IsOffered; }

 private:
  friend class app::Singleton<LuckyWithdrawController>;
  LuckyWithdrawController() = default;

  bool m_IsOffered = false;
};

}  // namespace cashout

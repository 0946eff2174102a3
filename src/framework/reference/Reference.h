// Base of the plain objects that the reference pool hands out.
#pragma once

namespace framework {

class Reference {
 public:
  virtual ~Reference() = default;

  /// Runs when the object goes back to the pool.
  virtual void Clear() = 0;
};

}  // namespace framework

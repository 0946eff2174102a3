// Process-wide helpers over the framework: the id counter that entities and pooled parameter bags share.
#pragma once

namespace app {

class GFUtilityExtension {
 public:
  /// 1 the first time, then one more each call; a soft restart does not reset it.
  static int GenerateEntityId();

 private:
  static inline int s_EntityId = 0;
};

}  // namespace app

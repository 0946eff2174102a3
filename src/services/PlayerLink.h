// What the device services read of the player: the user id of reports and the flag that allows one store
// review. The player data links itself here when it is made; until then the user id is 0 and no review
// is offered.
#pragma once

#include <functional>

namespace services {

class PlayerLink {
 public:
  struct Source {
    std::function<int()> userId;
    std::function<bool()> isReviewed;
    std::function<void(bool)> setReviewed;
  };

  static void Set(Source source) { s_Source = std::move(source); }
  static int UserId() { return s_Source.userId ? s_Source.userId() : 0; }
  static bool IsReviewed() { return s_Source.isReviewed && s_Source.isReviewed(); }
  static void SetReviewed(bool reviewed) {
    if (s_Source.setReviewed) s_Source.setReviewed(reviewed);
  }

 private:
  inline static Source s_Source;
};

}  // namespace services

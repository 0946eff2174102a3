// The arithmetic of interstitial pacing, apart from any store or screen: the table of increments read from
// the login reply's text, and the counter's step.
#pragma once

#include <map>
#include <string_view>

namespace services {

class InterstitialAdsPacing {
 public:
  static constexpr int kMinProgress = 0;
  static constexpr int kFullProgress = 100;

  /// Node type to its signed increment.
  using Table = std::map<int, int>;

  /// Reads "type:increment" parts separated by ";" into `table`, where a node already there takes the new
  /// increment. Blank parts are skipped; a part that is not two integers is skipped with a warning, and so
  /// are pieces after the second. False, with a warning, when the text has no part at all.
  static bool Parse(std::string_view text, Table& table);

  /// The counter after an increment, held within 0 to 100.
  static int Step(int progress, int increment);
};

}  // namespace services

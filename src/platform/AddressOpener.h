// Opens a web address outside the game: the app's store page or the browser. The program chooses the
// implementation once; until then the address is only logged.
#pragma once

#include <memory>
#include <string>

namespace platform {

class AddressOpener {
 public:
  virtual ~AddressOpener() = default;

  virtual void Open(const std::string& address) = 0;

  static AddressOpener& Current();
  static void SetCurrent(std::unique_ptr<AddressOpener> opener);
};

}  // namespace platform

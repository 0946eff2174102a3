/*
 * Keeps one opener for the process in a function-local static, built on first use.
 */
#include "platform/AddressOpener.h"

#include <utility>

#include "core/Log.h"

namespace platform {
namespace {

class LoggingOpener final : public AddressOpener {
 public:
  void Open(const std::string& address) override {
    core::Log::Info("There is nothing to open the address '{0}' with.", address);
  }
};

std::unique_ptr<AddressOpener>& Slot() {
  static std::unique_ptr<AddressOpener> opener = std::make_unique<LoggingOpener>();
  return opener;
}

}  // namespace

AddressOpener& AddressOpener::Current() {
  return *Slot();
}

void AddressOpener::SetCurrent(std::unique_ptr<AddressOpener> opener) {
  // Null brings the logging opener back, so Current has an object to return; the replaced opener
  // is destroyed here, and references to it end.
  Slot() = opener ? std::move(opener) : std::make_unique<LoggingOpener>();
}

}  // namespace platform

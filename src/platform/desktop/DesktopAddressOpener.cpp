/*
 * Checks an address, starts xdg-open with it and waits for that process to end. A failed start is
 * logged; the exit status is not looked at.
 */
#include "platform/desktop/DesktopAddressOpener.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include <spawn.h>
#include <sys/wait.h>

#include "core/Log.h"

extern char** environ;

namespace platform {
namespace {

bool IsWebAddress(std::string_view address) {
  const bool hasScheme = address.starts_with("https://") || address.starts_with("http://");
  const bool hasControl = address.find_first_of(std::string_view("\0\r\n\t ", 5)) != std::string_view::npos;
  return hasScheme && !hasControl;
}

}  // namespace

void DesktopAddressOpener::Open(const std::string& address) {
  if (!IsWebAddress(address)) {
    core::Log::Warning("'{0}' is no web address; it is not opened.", address);
    return;
  }
  std::string program = "xdg-open";
  std::string argument = address;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  // posix_spawnp returns the error number itself, so errno is not consulted.
  const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    core::Log::Warning("The address '{0}' could not be opened: {1}", address, std::strerror(error));
    return;
  }
  // xdg-open hands the address on and ends at once.
  int status = 0;
  // Reaps the child, which would otherwise stay behind as a zombie process.
  waitpid(child, &status, 0);
}

}  // namespace platform

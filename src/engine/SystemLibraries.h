// The display, sound and GL libraries keep some of what they set up until the process ends, which the leak
// checker of a sanitized build would report as ours. Hold one of these around a call that sets them up.
#pragma once

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/lsan_interface.h>)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

struct SystemLibraries {
#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/lsan_interface.h>)
  __lsan::ScopedDisabler disabler;
#endif
};

}  // namespace engine

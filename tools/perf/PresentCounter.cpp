// Loaded into the window program with LD_PRELOAD: counts the frames that it shows and writes, once a second
// to standard error, how many were shown in that second. Nothing else of the program changes.
#include <chrono>
#include <cstdio>

#include <SDL.h>
#include <dlfcn.h>

namespace {

using Present = void (*)(SDL_Renderer*);
using Clock = std::chrono::steady_clock;

Clock::time_point g_SecondStart = Clock::now();
int g_Shown = 0;

void Tell(Clock::time_point now) {
  while (now - g_SecondStart >= std::chrono::seconds(1)) {
    std::fprintf(stderr, "frames shown in the last second: %d\n", g_Shown);
    g_Shown = 0;
    g_SecondStart += std::chrono::seconds(1);
  }
}

}  // namespace

extern "C" {

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto next = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  Tell(Clock::now());
  ++g_Shown;
  next(renderer);
}

// Frames not shown are told of too: the program reads its events every frame, minimised or not.
int SDL_PollEvent(SDL_Event* event) {
  static const auto next = reinterpret_cast<int (*)(SDL_Event*)>(dlsym(RTLD_NEXT, "SDL_PollEvent"));
  Tell(Clock::now());
  return next(event);
}
}

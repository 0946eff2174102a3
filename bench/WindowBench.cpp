// A whole frame in a window without a GPU: the draw list built, drawn by the software rasterizer and shown.
// Beside it, the bare loop that any SDL program without a GPU could run instead: the same triangles, on the
// same atlas pages, at the same size, drawn by SDL's own software renderer, with nothing built per frame.
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench/KitFrame.h"
#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

constexpr Vec2 kWindowSize{540, 960};

/// A window on SDL's offscreen driver where there is no display, drawn without a GPU either way.
void UseSoftwareWindow() {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_RENDER_DRIVER", "software", 1);
}

void BM_WindowFrame(benchmark::State& state) {
  UseSoftwareWindow();
  KitFrame frame(kWindowSize);
  Window window("bench", kWindowSize);
  if (window.IsAccelerated()) {
    state.SkipWithError("the window draws on a GPU here, not in software");
    return;
  }
  for (auto _ : state) window.Show(frame.engine.GetRenderer().BuildDrawList(window.PixelSize()));
  state.counters["triangles"] =
      static_cast<double>(frame.engine.GetRenderer().BuildDrawList(window.PixelSize()).indices.size()) / 3;
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareSdlFrame(benchmark::State& state) {
  UseSoftwareWindow();
  KitFrame frame(kWindowSize);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  SDL_Window* window = SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(kWindowSize.x), static_cast<int>(kWindowSize.y), 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (!renderer) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  const DrawList& list =
      frame.engine.GetRenderer().BuildDrawList({static_cast<float>(width), static_cast<float>(height)});

  std::vector<SDL_Texture*> pages;
  for (int page = 0; page < list.textures->PageCount(); ++page) {
    const Bitmap& pixels = list.textures->Page(page);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             pixels.Width(), pixels.Height());
    SDL_UpdateTexture(texture, nullptr, pixels.Row(0), pixels.Width() * static_cast<int>(sizeof(Pixel)));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    pages.push_back(texture);
  }
  const auto byte = [](float value) { return static_cast<Uint8>(std::lround(value * 255)); };
  std::vector<SDL_Vertex> vertices;
  for (const DrawVertex& vertex : list.vertices) {
    vertices.push_back(
        {{vertex.position.x, vertex.position.y},
         {byte(vertex.color.r), byte(vertex.color.g), byte(vertex.color.b), byte(vertex.color.a)},
         {vertex.uv.x, vertex.uv.y}});
  }

  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (const DrawBatch& batch : list.batches) {
      SDL_RenderGeometry(renderer, batch.page >= 0 ? pages[static_cast<std::size_t>(batch.page)] : nullptr,
                         vertices.data(), static_cast<int>(vertices.size()),
                         list.indices.data() + batch.firstIndex, batch.indexCount);
    }
    SDL_RenderPresent(renderer);
  }
  state.counters["triangles"] = static_cast<double>(list.indices.size()) / 3;

  for (SDL_Texture* texture : pages) SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_BareSdlFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace engine

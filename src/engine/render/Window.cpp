/*
 * Opens an SDL window and puts finished draw lists on it, by one of two paths that the constructor
 * picks once. With an accelerated renderer, Show uploads the atlas pages that changed, copies the
 * batches and lets SDL draw them as geometry; otherwise the software rasterizer paints a bitmap
 * that is shown as a single texture. Both paths leave the last frame in State, from which Draw can
 * repeat it, and Capture relies on that. The remaining methods answer questions about the window
 * and turn window points into screen coordinates.
 */
#include "engine/render/Window.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <fmt/core.h>
#include <glm/common.hpp>

#include "core/Log.h"
#include "engine/SystemLibraries.h"
#include "engine/assets/Sprite.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// Free is part of the type, so the pointers below carry no function pointer. unique_ptr does not
// call it for null.
template <class T, void (*Free)(T*)>
struct Deleter {
  void operator()(T* thing) const { Free(thing); }
};
using WindowPointer = std::unique_ptr<SDL_Window, Deleter<SDL_Window, SDL_DestroyWindow>>;
using RendererPointer = std::unique_ptr<SDL_Renderer, Deleter<SDL_Renderer, SDL_DestroyRenderer>>;
using TexturePointer = std::unique_ptr<SDL_Texture, Deleter<SDL_Texture, SDL_DestroyTexture>>;
using SurfacePointer = std::unique_ptr<SDL_Surface, Deleter<SDL_Surface, SDL_FreeSurface>>;

/// Pages and colours are premultiplied by alpha.
const SDL_BlendMode kNormal = SDL_ComposeCustomBlendMode(
    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
// Adds the source colour to what is there and leaves the target's alpha as it was (source times
// zero, target times one).
const SDL_BlendMode kAdd =
    SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                               SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);

// Clamps first, so 1.2 gives 255 rather than wrapping round; 0.5 becomes 127.5 and rounds to 128.
Uint8 Byte(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
}

// Must follow the failing SDL call directly, as SDL_GetError gives the latest message and another
// call may replace it.
[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{0}: {1}", what, SDL_GetError()));
}

// One texture per cache page, at the same index. Version 0 means nothing uploaded yet: the cache
// numbers its versions from 1.
struct GpuPage {
  TexturePointer texture;
  std::uint64_t version = 0;
};

}  // namespace

struct Window::State {
  WindowPointer window;
  RendererPointer renderer;
  bool accelerated = false;
  std::vector<GpuPage> pages;
  /// The last frame, kept so that it can be drawn again for Capture().
  std::vector<SDL_Vertex> vertices;
  std::vector<DrawBatch> batches;
  std::vector<int> indices;
  SDL_Rect viewport{};
  SDL_Color background{};
  SDL_Color letterbox{};
  // Without a GPU, the frame is drawn here and shown as one texture.
  Bitmap frame;
  TexturePointer frameTexture;

  // The order matters: destroying a renderer frees its textures, and the renderer belongs to the
  // window. The members would otherwise be destroyed after this body, when the video subsystem has
  // already been quit.
  ~State() {
    pages.clear();
    frameTexture.reset();
    renderer.reset();
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void SyncPages(const TextureCache& cache) {
    // After the cache was cleared there may be fewer pages; the surplus textures are freed here.
    // Those that stay still hold old pictures, but versions go on counting across a clear. If 9
    // was uploaded and the page is made anew as 10 with its first picture as 11, ChangedSince
    // finds 11 > 9 + 1 and returns the whole page.
    pages.resize(static_cast<std::size_t>(cache.PageCount()));
    for (int index = 0; index < cache.PageCount(); ++index) {
      GpuPage& page = pages[static_cast<std::size_t>(index)];
      if (page.texture && page.version == cache.PageVersion(index)) continue;
      const Bitmap& pixels = cache.Page(index);
      if (!page.texture) {
        page.version = 0;
        page.texture.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, pixels.Width(), pixels.Height()));
        if (!page.texture) Fail("An atlas page cannot be made");
      }
      // Only what was packed since the last upload goes across.
      const PixelRect changed = page.version == 0 ? pixels.Area() : cache.ChangedSince(index, page.version);
      if (changed.width > 0 && changed.height > 0) {
        const SDL_Rect area{changed.x, changed.y, changed.width, changed.height};
        // The source starts at the first changed pixel, while the pitch stays that of a full page
        // row, since the rectangle's rows lie that far apart in memory.
        SDL_UpdateTexture(page.texture.get(), &area, pixels.Row(changed.y) + changed.x,
                          pixels.Width() * static_cast<int>(sizeof(Pixel)));
      }
      page.version = cache.PageVersion(index);
    }
  }

  // Repeats the kept frame into the back buffer without presenting it. Show and Capture both go
  // through here.
  void Draw() {
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer.get(), letterbox.r, letterbox.g, letterbox.b, 255);
    SDL_RenderClear(renderer.get());
    if (!accelerated) {
      SDL_RenderCopy(renderer.get(), frameTexture.get(), nullptr, nullptr);
      return;
    }
    // Blending is still off, so the background replaces the letterbox colour inside the viewport.
    SDL_SetRenderDrawColor(renderer.get(), background.r, background.g, background.b, 255);
    SDL_RenderFillRect(renderer.get(), &viewport);
    // Cuts off geometry that reaches beyond the viewport, which would otherwise cover the
    // letterbox bars.
    SDL_RenderSetClipRect(renderer.get(), &viewport);
    for (const DrawBatch& batch : batches) {
      SDL_Texture* texture =
          batch.page >= 0 ? pages[static_cast<std::size_t>(batch.page)].texture.get() : nullptr;
      const SDL_BlendMode mode = batch.blend == Blend::Add ? kAdd : kNormal;
      // SDL_RenderGeometry blends by the texture's mode when there is one and by the renderer's
      // draw mode when there is none, so both are set. A batch with a negative page takes the
      // second way.
      if (texture) SDL_SetTextureBlendMode(texture, mode);
      SDL_SetRenderDrawBlendMode(renderer.get(), mode);
      // The indices count from the start of the shared vertex array, so all vertices are passed
      // and only the index range is narrowed to the batch.
      SDL_RenderGeometry(renderer.get(), texture, vertices.data(), static_cast<int>(vertices.size()),
                         indices.data() + batch.firstIndex, batch.indexCount);
    }
    // Left on, the clip would also cut the next frame's background fill, which may have a
    // different viewport after a resize.
    SDL_RenderSetClipRect(renderer.get(), nullptr);
  }
};

Window::Window(const std::string& title, Vec2 size) : m_State(std::make_unique<State>()) {
  [[maybe_unused]] const SystemLibraries calls;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display");
  // Without a display SDL falls back on drivers that show nothing; those count only when asked for by name.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    throw std::runtime_error("There is no display.");
  }
  State& state = *m_State;
  // SDL reads this hint when a texture is created, so it has to be set before the first one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  state.window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      static_cast<int>(size.x), static_cast<int>(size.y),
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!state.window) Fail("The window cannot be opened");

  // The GPU draws the batches itself when it can blend premultiplied colours; otherwise the software
  // rasterizer draws the frame and SDL only shows it.
  state.renderer.reset(
      SDL_CreateRenderer(state.window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (state.renderer) {
    TexturePointer probe(
        SDL_CreateTexture(state.renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1));
    // Not every SDL renderer supports custom blend modes, and setting one on a texture reports
    // that. Both modes must be accepted, as one frame may mix them.
    state.accelerated = probe && SDL_SetTextureBlendMode(probe.get(), kNormal) == 0 &&
                        SDL_SetTextureBlendMode(probe.get(), kAdd) == 0;
    if (!state.accelerated) state.renderer.reset();
  }
  // Reached when there is no accelerated renderer and also when it failed the blend test.
  // `accelerated` is false in both cases, which sends Show and Draw down the rasterizer path.
  if (!state.renderer) {
    state.renderer.reset(SDL_CreateRenderer(state.window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!state.renderer) Fail("The window cannot be drawn");
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(state.renderer.get(), &info);
  core::Log::Info("The window draws with {0}{1}.", info.name,
                  state.accelerated ? "" : " and the software rasterizer");
}

Window::~Window() = default;

void Window::SetIcon(const Sprite& icon) {
  // SDL wants straight alpha outside the draw list.
  Bitmap straight = icon.Pixels();
  straight.Unpremultiply();
  // The surface borrows the bitmap's memory instead of copying it. `straight` is declared earlier
  // and so outlives it.
  const SurfacePointer surface(SDL_CreateRGBSurfaceWithFormatFrom(
      straight.Row(0), straight.Width(), straight.Height(), 32,
      straight.Width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_ARGB8888));
  if (!surface) Fail("A surface cannot be made");
  SDL_SetWindowIcon(m_State->window.get(), surface.get());
}

// In pixels, which on a high-DPI display can outnumber the window's own units. At least 1 by 1, so
// that ToScreen can divide and Capture has a bitmap to fill.
Vec2 Window::PixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(m_State->renderer.get(), &width, &height);
  return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

bool Window::IsMinimised() const {
  return (SDL_GetWindowFlags(m_State->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

// Scales window units to pixels, takes off the letterbox and flips y. With a 1000x500 window of
// 2000x1000 pixels and a 400x400 screen, the scale is 2.5 and the offset (500, 0); the point (300,
// 50) becomes pixel (600, 100), then (40, 40), and returns (40, 360). Points on the bars come out
// beyond the screen's range, and are not clamped. Neither side of screenSize may be zero.
Vec2 Window::ToScreen(Vec2 windowPoint, Vec2 screenSize) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(m_State->window.get(), &width, &height);
  const Vec2 pixels = PixelSize();
  const Vec2 point = windowPoint * pixels /
                     Vec2(static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1)));
  // The same letterbox as the renderer's.
  const float scale = std::min(pixels.x / screenSize.x, pixels.y / screenSize.y);
  const Vec2 offset = glm::round((pixels - glm::round(screenSize * scale)) / 2.f);
  const Vec2 screen = (point - offset) / scale;
  return {screen.x, screenSize.y - screen.y};
}

// Copies what Draw needs, because a draw list from Renderer is valid only until the next one is
// built.
void Window::Show(const DrawList& drawList) {
  [[maybe_unused]] const SystemLibraries calls;
  State& state = *m_State;
  const auto colour = [](const Color& c) { return SDL_Color{Byte(c.r), Byte(c.g), Byte(c.b), 255}; };
  state.background = colour(drawList.background);
  state.letterbox = colour(drawList.letterbox);
  state.viewport = {drawList.viewport.x, drawList.viewport.y, drawList.viewport.width,
                    drawList.viewport.height};

  if (state.accelerated) {
    if (drawList.textures) state.SyncPages(*drawList.textures);
    state.vertices.resize(drawList.vertices.size());
    for (std::size_t i = 0; i < drawList.vertices.size(); ++i) {
      const DrawVertex& vertex = drawList.vertices[i];
      state.vertices[i] = {
          {vertex.position.x, vertex.position.y},
          {Byte(vertex.color.r), Byte(vertex.color.g), Byte(vertex.color.b), Byte(vertex.color.a)},
          {vertex.uv.x, vertex.uv.y}};
    }
    state.indices = drawList.indices;
    state.batches = drawList.batches;
  } else {
    Rasterizer::Draw(drawList, state.frame);
    // Both stay 0 while there is no texture, so the first frame makes one; later a new one is made
    // only when the frame's size changes.
    int width = 0;
    int height = 0;
    if (state.frameTexture) SDL_QueryTexture(state.frameTexture.get(), nullptr, nullptr, &width, &height);
    if (width != state.frame.Width() || height != state.frame.Height()) {
      state.frameTexture.reset(SDL_CreateTexture(state.renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STREAMING, state.frame.Width(),
                                                 state.frame.Height()));
      if (!state.frameTexture) Fail("The frame cannot be shown");
    }
    SDL_UpdateTexture(state.frameTexture.get(), nullptr, state.frame.Row(0),
                      state.frame.Width() * static_cast<int>(sizeof(Pixel)));
  }
  state.Draw();
  SDL_RenderPresent(state.renderer.get());
}

// Draws again before reading, since the back buffer's content is not defined after a present.
// Nothing is presented here, so the window keeps showing what it did.
Bitmap Window::Capture() const {
  [[maybe_unused]] const SystemLibraries calls;
  State& state = *m_State;
  const Vec2 size = PixelSize();
  Bitmap pixels(static_cast<int>(size.x), static_cast<int>(size.y));
  state.Draw();
  if (SDL_RenderReadPixels(state.renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.Row(0),
                           pixels.Width() * static_cast<int>(sizeof(Pixel))) != 0) {
    Fail("The window cannot be read");
  }
  return pixels;
}

bool Window::IsAccelerated() const {
  return m_State->accelerated;
}

}  // namespace engine

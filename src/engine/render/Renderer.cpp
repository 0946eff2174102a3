/*
 * Turns the world's graphics into a draw list once per call, and can rasterize that list into a
 * bitmap or a PNG file. A frame goes through fixed steps: place the screen on the target, collect
 * the meshes that show, have their new pictures put on atlas pages together, then convert, clip
 * and batch the triangles in draw order. The list, the atlas and the scratch vectors live in one
 * State and are used again, so a returned list or capture holds only until the next call that
 * builds one. A broken asset is logged once and costs its graphic or part, not the frame.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <stdexcept>
#include <utility>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>
#include <glm/common.hpp>

#include "core/Log.h"
#include "engine/assets/AssetSource.h"
#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

/// From the world to the target's pixels: letterboxed, y down.
struct Placement {
  Vec2 screenOrigin{};  ///< The world point at the screen's bottom left.
  float screenHeight = 0;
  float scale = 1;
  Vec2 offset{};

  Vec2 ToTarget(Vec2 world) const {
    const Vec2 screen = world - screenOrigin;
    // World y runs up and target y runs down. With a screen height of 10, a scale of 2 and an
    // offset of 5, a point 3 above the bottom lands at 5 + (10 - 3) * 2 = 19.
    return {offset.x + screen.x * scale, offset.y + (screenHeight - screen.y) * scale};
  }
};

Color Premultiplied(const Color& color) {
  return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

// Position, uv and colour all move by the same t, so a corner made by clipping lies on the
// triangle's own planes and the cut changes no pixel's look.
DrawVertex Between(const DrawVertex& a, const DrawVertex& b, float t) {
  return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t, Mix(a.color, b.color, t)};
}

/// Cuts a convex polygon down to an upright rectangle, one side at a time.
std::vector<DrawVertex> ClipPolygon(std::vector<DrawVertex> polygon, const Rect& clip) {
  for (int side = 0; side < 4 && !polygon.empty(); ++side) {
    // The sides come in the order min x, min y, max x, max y. Each cut can add one corner to a
    // convex polygon, so a triangle may come out with up to seven.
    const int axis = side % 2;
    const bool keepAbove = side < 2;
    const float limit = keepAbove ? clip.min[axis] : clip.max[axis];
    const auto inside = [&](const DrawVertex& v) {
      return keepAbove ? v.position[axis] >= limit : v.position[axis] <= limit;
    };
    std::vector<DrawVertex> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const DrawVertex& current = polygon[i];
      const DrawVertex& next = polygon[(i + 1) % polygon.size()];
      if (inside(current)) kept.push_back(current);
      if (inside(current) != inside(next)) {
        // The two ends lie on different sides of the limit, so the divisor is not zero. From 4 to
        // 16 with a limit of 10, t is 0.5.
        const float t = (limit - current.position[axis]) / (next.position[axis] - current.position[axis]);
        kept.push_back(Between(current, next, t));
      }
    }
    polygon = std::move(kept);
  }
  return polygon;
}

}  // namespace

struct Renderer::State {
  explicit State(World& world) : world(world) {}

  /// A graphic of this frame with its mesh as it is drawn now, and the clip in the target's pixels.
  struct Shown {
    Graphic* graphic = nullptr;
    // The placed alpha times the tint's own alpha, so the tint's must not be multiplied in again
    // later.
    float alpha = 0;
    std::optional<Rect> clip;
    // Borrowed from the graphic between CollectShown and AddGraphic; the entries are renewed each
    // frame.
    const Mesh* mesh = nullptr;
  };

  World& world;
  TextureCache textures;
  // Handed out by reference, with a pointer to the textures above, so it must not outlive the
  // renderer.
  DrawList list;
  Bitmap capture;
  // Messages already logged. The text is the key, so two faults with the same words count as one.
  std::set<std::string> reported;
  Handle<Camera> baseCamera;
  // Kept between frames for their storage.
  std::vector<Shown> shown;
  std::vector<const Mesh*> readied;  ///< Of the ready-only graphics: their pictures are packed, not drawn.
  std::vector<TextureCache::Wanted> wanted;

  /// The first active base camera of the scene. Finding it walks the whole scene, hidden objects and all,
  /// so the one found is kept while it stays an active base camera.
  const Camera* BaseCamera() {
    const auto isBase = [](const Camera& camera) {
      return camera.renderType == CameraRenderType::Base && camera.IsActiveAndEnabled();
    };
    if (const Camera* kept = baseCamera.Get(); kept && isBase(*kept)) return kept;
    // Cleared first, so that a scene without an active base camera answers null, not the camera
    // that no longer qualifies.
    baseCamera = nullptr;
    for (Camera* camera : world.FindAll<Camera>()) {
      if (!isBase(*camera)) continue;
      baseCamera = camera;
      break;
    }
    return baseCamera.Get();
  }

  /// Logs each broken picture or graphic once, not every frame.
  void Report(const std::exception& error) {
    if (reported.insert(error.what()).second) core::Log::Error("{0}", error.what());
  }

  // Fits the screen into the target and centres it, setting the list's viewport on the way, and
  // its background if there is a camera. A 1920 by 1080 screen on a 1280 by 1024 target gets scale
  // 2/3, so it shows as 1280 by 720 with bars of 152 above and below.
  Placement Place(Vec2 targetSize) {
    const Rect& screen = world.ScreenRect();
    Placement placement;
    placement.screenOrigin = screen.min;
    if (const Camera* camera = BaseCamera()) {
      placement.screenOrigin += camera->GetTransform().WorldPosition();
      list.background = camera->background;
    }
    placement.screenHeight = screen.Height();
    // The smaller ratio keeps the whole screen visible; the other direction gets the bars.
    placement.scale = std::min(targetSize.x / screen.Width(), targetSize.y / screen.Height());
    const Vec2 shown = screen.Size() * placement.scale;
    const int width = static_cast<int>(std::lround(shown.x));
    const int height = static_cast<int>(std::lround(shown.y));
    const int left = static_cast<int>(std::lround((targetSize.x - static_cast<float>(width)) / 2));
    const int top = static_cast<int>(std::lround((targetSize.y - static_cast<float>(height)) / 2));
    list.viewport = {left, top, width, height};
    // The rounded corner is used, not the exact one, so that the graphics start on the same whole
    // pixel as the viewport.
    placement.offset = {static_cast<float>(left), static_cast<float>(top)};
    return placement;
  }

  // Adds to the last batch, so UseBatch must have been called before.
  void AddTriangle(std::array<DrawVertex, 3> triangle, const std::optional<Rect>& clip) {
    std::vector<DrawVertex> polygon(triangle.begin(), triangle.end());
    if (clip) {
      const Rect bounds{glm::min(glm::min(triangle[0].position, triangle[1].position), triangle[2].position),
                        glm::max(glm::max(triangle[0].position, triangle[1].position), triangle[2].position)};
      // A triangle whose bounds lie wholly within the clip skips the cutting.
      if (bounds.Intersection(*clip) != bounds) polygon = ClipPolygon(std::move(polygon), *clip);
    }
    if (polygon.size() < 3) return;
    const int first = static_cast<int>(list.vertices.size());
    list.vertices.insert(list.vertices.end(), polygon.begin(), polygon.end());
    // A fan from the first corner, which is right because clipping keeps the polygon convex. Five
    // corners give the triangles 0 1 2, 0 2 3 and 0 3 4.
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
      list.indices.insert(list.indices.end(), {first, first + i, first + i + 1});
    }
    list.batches.back().indexCount = static_cast<int>(list.indices.size()) - list.batches.back().firstIndex;
  }

  /// Continues the last batch where it can: plain colour fits any page.
  void UseBatch(int page, Blend blend) {
    if (!list.batches.empty()) {
      DrawBatch& last = list.batches.back();
      // Only the last batch is looked at, since joining an earlier one would change what covers
      // what. Page 2, plain colour and page 2 again make one batch; page 3 then starts another.
      if (last.blend == blend && (page < 0 || last.page < 0 || last.page == page)) {
        // A batch that began with plain colour takes the page of the first picture that joins it.
        if (last.page < 0) last.page = page;
        return;
      }
    }
    list.batches.push_back({page, blend, static_cast<int>(list.indices.size()), 0});
  }

  /// The graphics of which something shows. Each mesh is asked for once a frame: a text chooses the size of
  /// its glyphs from how often it is asked at one scale.
  void CollectShown(const std::vector<PlacedGraphic>& graphics, const Placement& placement) {
    shown.clear();
    readied.clear();
    for (const PlacedGraphic& placed : graphics) {
      Graphic& graphic = *placed.graphic;
      const float alpha = placed.state.alpha * graphic.Tint().a;
      // Tested before the alpha, so that a ready-only graphic has its mesh made even while it is
      // fully transparent.
      if (graphic.IsReadyOnly()) {
        Ready(graphic, placement);
        continue;
      }
      if (alpha <= 0) continue;
      std::optional<Rect> clip;
      if (placed.state.clip) {
        const Vec2 a = placement.ToTarget(placed.state.clip->min);
        const Vec2 b = placement.ToTarget(placed.state.clip->max);
        // Flipping y swaps which corner is the lower one, so the corners are sorted again;
        // otherwise the clip would have a negative height.
        clip = Rect{glm::min(a, b), glm::max(a, b)};
        if (clip->IsEmpty()) continue;
      }
      const Affine& toWorld = graphic.GetTransform().LocalToWorld();
      try {
        // The scale passed is target pixels per local unit, taken along the longer axis, so that
        // an unevenly stretched graphic is detailed enough in both directions.
        const Mesh& mesh =
            graphic.GetMesh(placement.scale * std::max(Length(toWorld.xAxis), Length(toWorld.yAxis)));
        shown.push_back({&graphic, alpha, clip, &mesh});
      } catch (const AssetError& error) {
        // The graphic is left out of this frame and asked again in the next one.
        Report(error);
      }
    }
  }

  void Ready(Graphic& graphic, const Placement& placement) {
    const Affine& toWorld = graphic.GetTransform().LocalToWorld();
    try {
      readied.push_back(
          &graphic.GetMesh(placement.scale * std::max(Length(toWorld.xAxis), Length(toWorld.yAxis))));
    } catch (const AssetError& error) {
      Report(error);
    }
  }

  /// Places every picture that the frame shows, or readies, for the first time, all at once.
  void PlaceNewPictures() {
    wanted.clear();
    const auto want = [this](const Mesh& mesh) {
      for (const Mesh::Part& part : mesh.Parts()) {
        // Nothing is placed during this loop, so a new picture that two graphics share is listed
        // twice.
        if (part.paint.picture && !textures.Has(*part.paint.picture, part.paint.grey))
          wanted.push_back({part.paint.picture, part.paint.grey});
      }
    };
    for (const Shown& graphic : shown) want(*graphic.mesh);
    for (const Mesh* mesh : readied) want(*mesh);
    textures.PlaceAll(wanted);
  }

  void AddGraphic(const Shown& graphic, const Placement& placement) {
    const Mesh& mesh = *graphic.mesh;
    const std::optional<Rect>& clip = graphic.clip;
    const float alpha = graphic.alpha;
    const Color tint = graphic.graphic->Tint();
    const Affine& toWorld = graphic.graphic->GetTransform().LocalToWorld();
    const std::vector<Mesh::Part>& parts = mesh.Parts();
    const std::vector<int>& indices = mesh.Indices();
    const std::vector<Vertex>& vertices = mesh.Vertices();

    for (std::size_t p = 0; p < parts.size(); ++p) {
      const Mesh::Part& part = parts[p];
      // Parts store only their start, so the last one runs to the end of the indices.
      const int end = p + 1 < parts.size() ? parts[p + 1].firstIndex : static_cast<int>(indices.size());
      const TextureCache::Place* place = nullptr;
      if (part.paint.picture) {
        try {
          place = &textures.PlaceOf(*part.paint.picture, part.paint.grey);
        } catch (const AssetError& error) {
          Report(error);
          // Only this part is dropped; the graphic's other parts are still drawn.
          continue;
        }
      }
      UseBatch(place ? place->page : -1, part.paint.blend);
      // The alpha here already contains the tint's, so the tint gives only its colour.
      const Color multiply{tint.r, tint.g, tint.b, alpha};
      const auto convert = [&](int index) {
        const Vertex& vertex = vertices[static_cast<std::size_t>(index)];
        Color color = vertex.color * multiply;
        // A picture's grey version is asked for from the cache above, so only plain colour is
        // greyed here, by luma: pure red becomes 0.299 in all three channels.
        if (part.paint.grey && !place) {
          const float grey = color.r * 0.299f + color.g * 0.587f + color.b * 0.114f;
          color = {grey, grey, grey, color.a};
        }
        // Premultiplied last, as tint and grey are worked out on straight colour. Plain colour
        // points at the white uv, so it can share a batch with any page.
        return DrawVertex{placement.ToTarget(toWorld.Point(vertex.position)),
                          place ? TextureCache::PageUv(*place, vertex.uv) : TextureCache::WhiteUv(),
                          Premultiplied(color)};
      };
      for (int i = part.firstIndex; i + 2 < end; i += 3) {
        const auto first = static_cast<std::size_t>(i);
        AddTriangle({convert(indices[first]), convert(indices[first + 1]), convert(indices[first + 2])},
                    clip);
      }
    }
  }
};

Renderer::Renderer(World& world) : m_State(std::make_unique<State>(world)) {}
// Defined here because State is complete only in this file, and deleting it needs the complete
// type.
Renderer::~Renderer() = default;

const DrawList& Renderer::BuildDrawList(Vec2 targetSize) {
  State& state = *m_State;
  DrawList& list = state.list;
  state.textures.BeginFrame();
  list.vertices.clear();
  list.indices.clear();
  list.batches.clear();
  // Reset each time, because Place sets it only when there is a camera; without this, a camera
  // that is gone would leave its colour behind.
  list.background = {0, 0, 0, 1};
  // Whole pixels and at least 1 by 1, so a minimized window's zero size still gives a scale above
  // zero.
  list.targetSize = glm::max(glm::round(targetSize), Vec2(1));
  list.textures = &state.textures;
  const Placement placement = state.Place(list.targetSize);

  state.CollectShown(GraphicsInDrawOrder(state.world), placement);
  // Comes after all the meshes are collected, so that the pictures are handed over in one go, and
  // before AddGraphic, which needs their pages and uvs.
  state.PlaceNewPictures();
  for (const State::Shown& graphic : state.shown) {
    try {
      state.AddGraphic(graphic, placement);
    } catch (const AssetError& error) {
      state.Report(error);
    }
  }
  // UseBatch opens a batch before its triangles are clipped, so one whose triangles all fall away
  // is left empty.
  std::erase_if(list.batches, [](const DrawBatch& batch) { return batch.indexCount == 0; });
  return list;
}

bool Renderer::HasPlaced(const Picture& picture) const {
  return m_State->textures.Has(picture, /*grey=*/false);
}

void Renderer::PlaceSideBySide(bool sideBySide) {
  m_State->textures.UseHelpers(sideBySide);
}

// The bitmap belongs to the renderer and is drawn over by the next capture; SaveScreenshot empties
// it.
const Bitmap& Renderer::Capture(Vec2 targetSize) {
  Rasterizer::Draw(BuildDrawList(targetSize), m_State->capture);
  return m_State->capture;
}

void Renderer::SaveScreenshot(const std::string& path, Vec2 targetSize) {
  // Files hold straight alpha. The frame is turned into that where it lies, and not kept afterwards: a
  // screenshot is seldom followed by another, and a full-sized frame is megabytes.
  Capture(targetSize);
  Bitmap frame = std::exchange(m_State->capture, Bitmap());
  frame.Unpremultiply();
  // The surface borrows the frame's pixels without copying them, so the frame has to outlive it.
  // The format matches Pixel, with alpha in the top byte.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(frame.Row(0), frame.Width(), frame.Height(), 32,
                                                            frame.Width() * static_cast<int>(sizeof(Pixel)),
                                                            SDL_PIXELFORMAT_ARGB8888);
  if (!surface) throw std::runtime_error(fmt::format("{0}: {1}", path, SDL_GetError()));
  const int result = IMG_SavePNG(surface, path.c_str());
  // Freed before the result is looked at, so that a failed write does not leak the surface.
  SDL_FreeSurface(surface);
  if (result != 0)
    throw std::runtime_error(fmt::format("{0}: the screenshot cannot be written: {1}", path, SDL_GetError()));
}

}  // namespace engine

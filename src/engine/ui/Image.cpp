/*
 * Turns a sprite, or plain colour, into the vertices of a mesh. The setters and Load store the
 * look and mark the mesh dirty; OnPopulateMesh later reads those fields and does the geometry. A
 * radial fill becomes a triangle fan, while the other looks become quads that are laid out first,
 * then cut to the fill area and added. Mirroring comes last, on the finished vertices. IsSliced
 * decides for both the mesh and the preferred size whether the sprite's border counts.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/AssetSource.h"
#include "engine/assets/Assets.h"
#include "engine/layout/Properties.h"

namespace engine {
namespace {

/// A tiled image that would need more tiles than this shows the sprite stretched instead.
constexpr int kMostTiles = 4096;

// `rect` is in the image's local space; `uv` runs from 0 to 1 across the picture, whatever its
// size.
struct Quad {
  Rect rect;
  Rect uv;
};

/// Cuts a quad down to `area`, moving its picture coordinates along.
std::optional<Quad> Clipped(const Quad& quad, const Rect& area) {
  const Rect rect = quad.rect.Intersection(area);
  if (rect.IsEmpty()) return std::nullopt;
  const auto map = [&](Vec2 point) {
    // The point's share of the way across the quad: a tile 64 wide, cut at 48, gives 0.75, so the
    // first three quarters of the picture show, unsqueezed.
    const Vec2 t = (point - quad.rect.min) / quad.rect.Size();
    return quad.uv.min + t * quad.uv.Size();
  };
  return Quad{rect, {map(rect.min), map(rect.max)}};
}

/// The nine parts of a sliced picture over `rect`. Borders that do not fit shrink together.
std::vector<Quad> SlicedQuads(const Rect& rect, Vec2 pictureSize, const Border& border, float borderScale) {
  Vec2 low{border.left * borderScale, border.bottom * borderScale};
  Vec2 high{border.right * borderScale, border.top * borderScale};
  const Vec2 size = rect.Size();
  // Each axis shrinks by itself. With borders of 40 and 40 in a width of 60, the factor is 60 / 80
  // = 0.75, so both become 30 and the middle column has no width left.
  for (int axis = 0; axis < 2; ++axis) {
    const float sum = low[axis] + high[axis];
    if (sum > size[axis] && sum > 0) {
      const float shrink = size[axis] / sum;
      low[axis] *= shrink;
      high[axis] *= shrink;
    }
  }
  const float xs[] = {rect.min.x, rect.min.x + low.x, rect.max.x - high.x, rect.max.x};
  const float ys[] = {rect.min.y, rect.min.y + low.y, rect.max.y - high.y, rect.max.y};
  // The picture is cut at the unscaled, unshrunk borders, so a shrunken corner shows its whole
  // artwork smaller instead of losing a part.
  const float us[] = {0, border.left / pictureSize.x, 1 - border.right / pictureSize.x, 1};
  const float vs[] = {0, border.bottom / pictureSize.y, 1 - border.top / pictureSize.y, 1};
  std::vector<Quad> quads;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect part{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
      if (part.IsEmpty()) continue;
      quads.push_back({part, {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}});
    }
  }
  return quads;
}

std::vector<Quad> TiledQuads(const Rect& rect, Vec2 tile) {
  // A tile without width or height would keep the loops below from ever advancing, so it is
  // stretched as well.
  if (tile.x <= 0 || tile.y <= 0 || (rect.Width() / tile.x) * (rect.Height() / tile.y) > kMostTiles) {
    return {{rect, Mesh::kWholePicture}};
  }
  std::vector<Quad> quads;
  for (float y = rect.min.y; y < rect.max.y; y += tile.y) {
    for (float x = rect.min.x; x < rect.max.x; x += tile.x) {
      const Quad whole{{{x, y}, {x + tile.x, y + tile.y}}, Mesh::kWholePicture};
      if (auto part = Clipped(whole, rect)) quads.push_back(*part);
    }
  }
  return quads;
}

/// The part of `rect` that a straight fill of `amount` shows.
Rect FillArea(const Rect& rect, FillOrigin origin, float amount) {
  // With `amount` 0.25 and a width of 200, Left keeps the first 50 units and Right the last 50. An
  // amount of 0 leaves an empty area, in which Clipped finds nothing to show.
  Rect area = rect;
  switch (origin) {
    case FillOrigin::Left: area.max.x = rect.min.x + rect.Width() * amount; break;
    case FillOrigin::Right: area.min.x = rect.max.x - rect.Width() * amount; break;
    case FillOrigin::Bottom: area.max.y = rect.min.y + rect.Height() * amount; break;
    case FillOrigin::Top: area.min.y = rect.max.y - rect.Height() * amount; break;
  }
  return area;
}

/// Where a ray from the rectangle's centre leaves it.
Vec2 RimPoint(const Rect& rect, float angle) {
  const Vec2 half = rect.Size() * 0.5f;
  const Vec2 direction{std::cos(angle), std::sin(angle)};
  // A ray that runs along a pair of edges never reaches them; infinity leaves the choice to the
  // other axis. With half sizes 50 and 30, angle 0 gives min(50, infinity) = 50.
  const float reachX = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : INFINITY;
  const float reachY = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : INFINITY;
  return rect.Centre() + direction * std::min(reachX, reachY);
}

/// A fan from the centre over `amount` of a turn, beginning at the ray that points to `origin`.
void AddRadialFill(Mesh& mesh, const Rect& rect, const Rect& uv, Color color, FillOrigin origin,
                   bool clockwise, float amount) {
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  float start = 0;
  switch (origin) {
    case FillOrigin::Right: start = 0; break;
    case FillOrigin::Top: start = kTurn / 4; break;
    case FillOrigin::Left: start = kTurn / 2; break;
    case FillOrigin::Bottom: start = 3 * kTurn / 4; break;
  }
  const float sweep = amount * kTurn * (clockwise ? -1.f : 1.f);

  // The rim is bent only at the corners, so the fan needs a point at each corner that it passes.
  std::vector<float> angles{0};
  const Vec2 half = rect.Size() * 0.5f;
  const float corner = std::atan2(half.y, half.x);
  for (const float base : {corner, kTurn / 2 - corner, kTurn / 2 + corner, kTurn - corner}) {
    // The difference to `start` can be off by a whole turn, so each corner is tried on three laps.
    // Clockwise from Top (90 degrees) in a square, the corner at 315 gives -225 on lap 0 but 135
    // on the lap before.
    for (const float lap : {-kTurn, 0.f, kTurn}) {
      const float offset = (base + lap - start) * (clockwise ? -1.f : 1.f);
      // Offsets count from `start` along the sweep, so they are positive both ways round. The two
      // ends are added separately; a corner exactly there would only make a triangle without area.
      if (offset > 0 && offset < std::abs(sweep)) angles.push_back(offset);
    }
  }
  angles.push_back(std::abs(sweep));
  // The corners were collected in one fixed order, which is not the order in which every sweep
  // meets them.
  std::sort(angles.begin(), angles.end());

  const auto uvAt = [&](Vec2 point) { return uv.min + (point - rect.min) / rect.Size() * uv.Size(); };
  const int centre = mesh.AddVertex({rect.Centre(), uvAt(rect.Centre()), color});
  int previous = -1;
  for (const float offset : angles) {
    const Vec2 point = RimPoint(rect, start + offset * (clockwise ? -1.f : 1.f));
    const int index = mesh.AddVertex({point, uvAt(point), color});
    // The first rim point only opens the fan. A quarter from Top in a square has offsets 0, 45 and
    // 90 degrees, hence two triangles.
    if (previous >= 0) mesh.AddTriangle(centre, previous, index);
    previous = index;
  }
}

}  // namespace

void Image::SetSpriteByName(std::string_view name) {
  SetSprite(Engine::Current().GetAssets().LoadSpriteByName(name));
}

// Leaves the fill amount as it is. That starts at 1, so the picture shows whole until the amount
// is lowered.
void Image::SetFill(FillMethod method, FillOrigin origin, bool clockwise) {
  SetAndMarkDirty(m_Type, ImageType::Filled);
  SetAndMarkDirty(m_FillMethod, method);
  SetAndMarkDirty(m_FillOrigin, origin);
  SetAndMarkDirty(m_Clockwise, clockwise);
}

void Image::SetFillAmount(float amount) {
  SetAndMarkDirty(m_FillAmount, std::clamp(amount, 0.f, 1.f));
}

void Image::SetFlip(bool horizontally, bool vertically) {
  SetAndMarkDirty(m_FlipX, horizontally);
  SetAndMarkDirty(m_FlipY, vertically);
}

void Image::SetNativeSize() {
  if (m_Sprite) GetTransform().SetSize(m_Sprite->Size());
}

Vec2 Image::PreferredSize() const {
  if (!m_Sprite) return {};
  if (!IsSliced()) return m_Sprite->Size();
  const Border& border = m_Sprite->GetBorder();
  // Borders of 10 left and right at scale 2 ask for a width of 40, at which the middle has shrunk
  // to nothing.
  return Vec2(border.left + border.right, border.top + border.bottom) * m_BorderScale;
}

bool Image::IsSliced() const {
  if (!m_Sprite || m_Sprite->GetBorder() == Border{}) return false;
  // Simple and Tiled ignore the border, and so does a radial fill, whose fan stretches the whole
  // picture.
  return m_Type == ImageType::Sliced || m_Type == ImageType::Auto ||
         (m_Type == ImageType::Filled && m_FillMethod == FillMethod::Straight);
}

void Image::Load(Properties& properties) {
  Graphic::Load(properties);
  std::string sprite;
  if (properties.Read("sprite", sprite)) {
    try {
      SetSpriteByName(sprite);
    } catch (const AssetError& error) {
      properties.Fail("sprite", error.what());
    }
  }
  properties.Read("type", m_Type,
                  {{"auto", ImageType::Auto},
                   {"simple", ImageType::Simple},
                   {"sliced", ImageType::Sliced},
                   {"tiled", ImageType::Tiled}});
  properties.Read("borderScale", m_BorderScale);
  properties.Read("aspect", m_Aspect,
                  {{"stretch", Aspect::Stretch}, {"fit", Aspect::Fit}, {"cover", Aspect::Cover}});
  properties.Read("flipX", m_FlipX);
  properties.Read("flipY", m_FlipY);
  properties.Read("grey", m_Paint.grey);
  properties.Read("blend", m_Paint.blend, {{"normal", Blend::Normal}, {"add", Blend::Add}});
  // Comes after "type", so that a fill given in the layout wins over the type read there.
  LoadFill(properties);
  bool nativeSize = false;
  // Needs the sprite loaded above, since SetNativeSize does nothing without one.
  if (properties.Read("nativeSize", nativeSize) && nativeSize) SetNativeSize();
  // The reads above write the fields directly, past SetAndMarkDirty.
  MarkMeshDirty();
}

void Image::LoadFill(Properties& properties) {
  if (properties.Read("fill", m_FillOrigin,
                      {{"left", FillOrigin::Left},
                       {"right", FillOrigin::Right},
                       {"bottom", FillOrigin::Bottom},
                       {"top", FillOrigin::Top}})) {
    m_Type = ImageType::Filled;
  }
  float amount = m_FillAmount;
  if (properties.Read("fillAmount", amount)) m_FillAmount = std::clamp(amount, 0.f, 1.f);
  bool radial = false;
  if (properties.Read("radial", radial)) {
    m_FillMethod = radial ? FillMethod::Radial : FillMethod::Straight;
    // A "radial" of false picks the straight method but does not by itself make the image a filled
    // one.
    if (radial) m_Type = ImageType::Filled;
  }
  properties.Read("clockwise", m_Clockwise);
}

void Image::OnPopulateMesh(Mesh& mesh) {
  Rect rect = GetTransform().LocalRect();
  // Also keeps the divisions by the rectangle's size below from meeting a zero.
  if (rect.IsEmpty()) return;
  const Color color = GetColor();
  mesh.SetPaint(GetPaint());
  // Without a sprite the shape equals the room, so Fit and Cover change nothing.
  const Vec2 pictureSize = m_Sprite ? m_Sprite->Size() : rect.Size();
  const bool filled = m_Type == ImageType::Filled;

  if (filled && m_FillMethod == FillMethod::Radial) {
    if (m_FillAmount > 0)
      AddRadialFill(mesh, rect, Mesh::kWholePicture, color, m_FillOrigin, m_Clockwise, m_FillAmount);
  } else {
    std::vector<Quad> quads;
    if (IsSliced()) {
      quads = SlicedQuads(rect, pictureSize, m_Sprite->GetBorder(), m_BorderScale);
    } else if (m_Type == ImageType::Tiled && m_Sprite) {
      quads = TiledQuads(rect, pictureSize * m_BorderScale);
    } else {
      Rect uv = Mesh::kWholePicture;
      const float shape = pictureSize.x / pictureSize.y;
      const float room = rect.Width() / rect.Height();
      // A sprite of 100 x 50 has shape 2. In a rectangle of 300 x 100 the room is 3, so Fit
      // shrinks the rectangle to 200 x 100 about its centre, while Cover keeps it and shows 2/3 of
      // the picture's height, from 1/6 to 5/6.
      if (m_Aspect == Aspect::Fit) {
        const Vec2 size = room > shape ? Vec2(rect.Height() * shape, rect.Height())
                                       : Vec2(rect.Width(), rect.Width() / shape);
        rect = {rect.Centre() - size * 0.5f, rect.Centre() + size * 0.5f};
      } else if (m_Aspect == Aspect::Cover) {
        const Vec2 shown = room > shape ? Vec2(1, shape / room) : Vec2(room / shape, 1);
        uv = {Vec2(0.5f) - shown * 0.5f, Vec2(0.5f) + shown * 0.5f};
      }
      quads.push_back({rect, uv});
    }
    // Cutting after the layout keeps borders and tiles at their size while the amount changes.
    // After Fit, the amount counts along the shrunken rectangle.
    const Rect area = filled ? FillArea(rect, m_FillOrigin, m_FillAmount) : rect;
    for (const Quad& quad : quads) {
      if (const auto shown = Clipped(quad, area)) mesh.AddQuad(shown->rect, shown->uv, color);
    }
  }

  if (!m_FlipX && !m_FlipY) return;
  // Reflects about the centre: between 10 and 110, x = 30 becomes 120 - 30 = 90. The fill is
  // mirrored too, so one from the left then grows from the right.
  const Vec2 mirror = rect.min + rect.max;
  for (Vertex& vertex : mesh.Vertices()) {
    if (m_FlipX) vertex.position.x = mirror.x - vertex.position.x;
    if (m_FlipY) vertex.position.y = mirror.y - vertex.position.y;
  }
}

}  // namespace engine

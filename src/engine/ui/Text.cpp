#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/assets/AssetSource.h"
#include "engine/assets/Assets.h"
#include "engine/layout/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/FontFace.h"
#include "engine/ui/Arranger.h"

namespace engine {
namespace {

/// The smallest size to which a label shrinks when the layout names none, as a share of its size.
constexpr float kDefaultMinScale = 0.6f;
/// Large enough for any text to lie in it without wrapping.
constexpr float kUnbounded = 1e6f;
/// Larger glyphs are drawn at this many pixels and stretched, which spares the memory of huge pictures.
constexpr int kLargestGlyph = 512;
/// How far the glyphs of one scale are stretched while the scale moves.
constexpr float kMostStretch = 1.25f;
/// How many drawings running at one scale make a text at rest.
constexpr int kDrawingsAtRest = 3;

/// Spaces, controls and inline sprites.
bool DrawsNoGlyph(const PlacedCharacter& c) {
  return c.sprite >= 0 || (c.character <= U' ' || c.character == 0x7F || c.character == 0x200B ||
                           c.character == 0x3000 || c.character == 0xFEFF);
}

}  // namespace

/// One pass over the glyphs: the shadow, the outline or the letters themselves.
struct Text::Layer {
  Vec2 offset{};
  std::optional<Color> color;  ///< Empty for each character's own.
  bool outlined = false;
};

Text::Text() {
  SetRaycastTarget(false);
}

void Text::SetText(std::string text) {
  Assign(std::move(text), false);
}

void Text::SetLiteralText(std::string text) {
  Assign(std::move(text), true);
}

void Text::Assign(std::string text, bool literal) {
  if (text == m_Text && literal == m_Literal) return;
  m_Text = std::move(text);
  m_Literal = literal;
  MarkContentChanged();
}

std::string Text::PlainText() const {
  return m_Literal || !m_Rich ? m_Text : StripRichText(m_Text);
}

void Text::SetRich(bool rich) {
  if (rich == m_Rich) return;
  m_Rich = rich;
  MarkContentChanged();
}

void Text::SetFont(FontRef font) {
  if (font == m_Font) return;
  m_Font = std::move(font);
  MarkContentChanged();
}

void Text::SetFontSize(float size) {
  size = std::max(size, 1.f);
  if (size == m_FontSize) return;
  m_FontSize = size;
  MarkContentChanged();
}

void Text::SetMinFontSize(float size) {
  if (m_MinFontSize == size) return;
  m_MinFontSize = size;
  MarkContentChanged();
}

void Text::SetBold(bool bold) {
  if (bold == m_Bold) return;
  m_Bold = bold;
  MarkContentChanged();
}

void Text::SetAlignment(TextAlign horizontal, TextVerticalAlign vertical) {
  if (horizontal == m_Options.align && vertical == m_Options.verticalAlign) return;
  m_Options.align = horizontal;
  m_Options.verticalAlign = vertical;
  MarkContentChanged();
}

void Text::SetWrap(bool wrap) {
  if (wrap == m_Options.wrap) return;
  m_Options.wrap = wrap;
  MarkContentChanged();
}

void Text::SetLineSpacing(float spacing) {
  if (spacing == m_Options.lineSpacing) return;
  m_Options.lineSpacing = spacing;
  MarkContentChanged();
}

void Text::SetOutline(float width, Color color) {
  SetAndMarkDirty(m_OutlineWidth, std::max(width, 0.f));
  SetAndMarkDirty(m_OutlineColor, color);
}

void Text::SetShadow(Vec2 offset, Color color) {
  SetAndMarkDirty(m_ShadowOffset, offset);
  SetAndMarkDirty(m_ShadowColor, color);
}

void Text::SetInlineSprites(std::vector<SpriteRef> sprites) {
  m_InlineSprites = std::move(sprites);
  MarkMeshDirty();
}

void Text::SetBend(Bend bend) {
  m_Bend = std::move(bend);
  MarkMeshDirty();
}

void Text::MarkLayoutDirty() {
  m_Layout.reset();
  m_PreferredSize.reset();
  MarkMeshDirty();
}

void Text::MarkContentChanged() {
  MarkLayoutDirty();
  // The arrangers follow changes of the box themselves; what the text needs is news to them.
  Arranger::Invalidate(Object());
}

const Font& Text::UsedFont() const {
  if (m_Font) return *m_Font;
  if (!m_DefaultFont) m_DefaultFont = Engine::Current().GetAssets().LoadFont();
  return *m_DefaultFont;
}

std::vector<StyledCharacter> Text::Parse() const {
  const CharacterStyle base{.size = m_FontSize, .bold = m_Bold};
  return m_Literal || !m_Rich ? ParseLiteralText(m_Text, base) : ParseRichText(m_Text, base);
}

TextLayout Text::LayOut(const Rect& box, const TextOptions& options) const {
  ++m_LayoutCount;
  return LayOutText(Parse(), UsedFont(), box, options, m_FontSize);
}

const TextLayout& Text::Layout() const {
  if (!m_Layout) {
    TextOptions options = m_Options;
    options.minScale = std::min(1.f, m_MinFontSize.value_or(m_FontSize * kDefaultMinScale) / m_FontSize);
    m_Layout = LayOut(GetTransform().LocalRect(), options);
  }
  return *m_Layout;
}

Vec2 Text::PreferredSize() const {
  if (!m_PreferredSize) {
    TextOptions options = m_Options;
    options.minScale = 1;
    options.wrap = false;
    const float width = LayOut({{0, 0}, {kUnbounded, kUnbounded}}, options).size.x;
    options.wrap = m_Options.wrap;
    const float height = LayOut({{0, 0}, {GetTransform().Size().x, kUnbounded}}, options).size.y;
    m_PreferredSize = Vec2{width, height};
  }
  return *m_PreferredSize;
}

std::optional<std::size_t> Text::CharacterAt(Vec2 localPoint) const {
  const TextLayout& layout = Layout();
  for (std::size_t i = 0; i < layout.characters.size(); ++i) {
    const PlacedCharacter& c = layout.characters[i];
    if (c.character != U'\n' && c.box.Contains(localPoint)) return i;
  }
  return std::nullopt;
}

Color Text::CharacterColor(std::size_t index) const {
  const TextLayout& layout = Layout();
  if (index >= layout.characters.size()) return GetColor();
  return layout.characters[index].style.color.value_or(GetColor());
}

Rect Text::CaretRect(std::size_t index) const {
  const TextLayout& layout = Layout();
  if (index >= layout.characters.size()) return layout.end;
  const Rect& box = layout.characters[index].box;
  return {box.min, {box.min.x, box.max.y}};
}

std::size_t Text::CaretIndexAt(Vec2 localPoint) const {
  const TextLayout& layout = Layout();
  const auto& characters = layout.characters;
  const auto distance = [localPoint](const Rect& box) {
    return std::max({box.min.y - localPoint.y, localPoint.y - box.max.y, 0.f});
  };
  // The nearest line, then the nearest gap between its characters. The empty line after a closing line break
  // has only the end.
  int line = -1;
  float nearest = kUnbounded;
  for (const PlacedCharacter& c : characters) {
    if (distance(c.box) < nearest) nearest = distance(c.box), line = c.line;
  }
  const bool endsEmpty = characters.empty() || characters.back().character == U'\n';
  if (line < 0 || (endsEmpty && distance(layout.end) < nearest)) return characters.size();
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const PlacedCharacter& c = characters[i];
    if (c.line < line) continue;
    if (c.line > line || c.character == U'\n' || localPoint.x < c.box.Centre().x) return i;
  }
  return characters.size();
}

void Text::Load(Properties& properties) {
  Graphic::Load(properties);
  properties.Read("text", m_Text);
  if (properties.Read("fontSize", m_FontSize) && m_FontSize < 1) properties.Fail("fontSize", "is below 1");
  float minimum = 0;
  if (properties.Read("minFontSize", minimum)) m_MinFontSize = minimum;
  properties.Read("bold", m_Bold);
  properties.Read("align", m_Options.align,
                  {{"center", TextAlign::Centre}, {"left", TextAlign::Left}, {"right", TextAlign::Right}});
  properties.Read("valign", m_Options.verticalAlign,
                  {{"middle", TextVerticalAlign::Middle},
                   {"top", TextVerticalAlign::Top},
                   {"bottom", TextVerticalAlign::Bottom}});
  properties.Read("wrap", m_Options.wrap);
  if (properties.Read("lineSpacing", m_Options.lineSpacing) && m_Options.lineSpacing <= 0) {
    properties.Fail("lineSpacing", "must be above 0");
  }
  if (properties.Read("outline", m_OutlineWidth) && m_OutlineWidth < 0)
    properties.Fail("outline", "is below 0");
  properties.Read("outlineColor", m_OutlineColor);
  properties.Read("shadow", m_ShadowOffset);
  properties.Read("shadowColor", m_ShadowColor);
  properties.Read("rich", m_Rich);

  Assets& assets = Engine::Current().GetAssets();
  std::vector<std::string> sprites;
  std::string font;
  try {
    if (properties.Read("sprites", sprites)) {
      for (const std::string& name : sprites) m_InlineSprites.push_back(assets.LoadSpriteByName(name));
    }
    if (properties.Read("font", font)) m_Font = assets.LoadFont(font);
  } catch (const AssetError& error) {
    properties.Fail(font.empty() ? "sprites" : "font", error.what());
  }
}

void Text::OnResolution(float pixelsPerUnit) {
  // While the scale moves, as a popup scales in or a label pulses, the glyphs drawn for a scale near it
  // serve, stretched a little by their quads: drawing them anew for every frame's scale would take
  // milliseconds a frame and fill the atlas with sizes seen once. Where they no longer serve, the next glyphs
  // are drawn for the nearest power of the stretch, so that a motion that comes again draws the glyphs it
  // drew before, whatever the timing of its frames. A text is drawn exactly where it first shows and where it
  // comes to rest. A scale drawn twice running is not rest yet: a tween that starts again from where the last
  // one stopped repeats a frame.
  const bool first = m_DrawnScale == 0;
  const bool again = pixelsPerUnit == std::exchange(m_DrawnScale, pixelsPerUnit);
  m_DrawingsAtScale = again ? std::min(m_DrawingsAtScale + 1, kDrawingsAtRest) : 1;
  if (first || m_GlyphScale <= 0 || m_DrawingsAtScale == kDrawingsAtRest) {
    SetAndMarkDirty(m_GlyphScale, pixelsPerUnit);
  } else if (pixelsPerUnit > 0 &&
             (pixelsPerUnit > m_GlyphScale * kMostStretch || pixelsPerUnit * kMostStretch < m_GlyphScale)) {
    const float steps = std::round(std::log(pixelsPerUnit) / std::log(kMostStretch));
    SetAndMarkDirty(m_GlyphScale, std::pow(kMostStretch, steps));
  }
}

void Text::OnPopulateMesh(Mesh& mesh) {
  const float alpha = GetColor().a;
  const bool outlined = m_OutlineWidth > 0 && m_OutlineColor.a > 0;
  if (m_ShadowOffset != Vec2(0) && m_ShadowColor.a > 0) {
    AddGlyphs(mesh, {m_ShadowOffset, m_ShadowColor.WithAlpha(m_ShadowColor.a * alpha), m_OutlineWidth > 0});
  }
  if (outlined) AddGlyphs(mesh, {{}, m_OutlineColor.WithAlpha(m_OutlineColor.a * alpha), true});
  AddGlyphs(mesh, {});
  AddInlineSprites(mesh);
}

void Text::AddGlyphs(Mesh& mesh, const Layer& layer) const {
  const TextLayout& layout = Layout();
  const Font& font = UsedFont();
  const float alpha = GetColor().a;
  for (std::size_t i = 0; i < layout.characters.size(); ++i) {
    const PlacedCharacter& c = layout.characters[i];
    if (DrawsNoGlyph(c) || c.style.size <= 0) continue;
    // Drawn at a whole number of pixels to the size, and scaled to the exact size by the quad.
    const int pixels =
        std::clamp(static_cast<int>(std::lround(c.style.size * m_GlyphScale)), 1, kLargestGlyph);
    const float unitsPerPixel = c.style.size / static_cast<float>(pixels);
    const int outline =
        layer.outlined
            ? std::max(1, static_cast<int>(std::lround(m_OutlineWidth * layout.scale / unitsPerPixel)))
            : 0;
    const Glyph& glyph = font.Face(c.style.bold).GetGlyph(c.character, pixels, std::min(outline, pixels));
    if (!glyph.picture) continue;
    const Vec2 pen = Vec2{c.box.min.x, c.baseline} + layer.offset;
    Color color = layer.color.value_or(c.style.color.value_or(GetColor()));
    if (!layer.color && c.style.color) color.a *= alpha;
    mesh.SetPaint({glyph.picture});
    mesh.AddQuad({pen + glyph.box.min * unitsPerPixel, pen + glyph.box.max * unitsPerPixel},
                 Mesh::kWholePicture, color, BendOf(i));
  }
}

void Text::AddInlineSprites(Mesh& mesh) const {
  const TextLayout& layout = Layout();
  const float middle = UsedFont().Face(false).Middle();
  for (std::size_t i = 0; i < layout.characters.size(); ++i) {
    const PlacedCharacter& c = layout.characters[i];
    if (c.sprite < 0 || static_cast<std::size_t>(c.sprite) >= m_InlineSprites.size()) continue;
    const Sprite* sprite = m_InlineSprites[static_cast<std::size_t>(c.sprite)].get();
    if (!sprite || sprite->Size().x <= 0 || sprite->Size().y <= 0) continue;
    // Fitted into a square of the character's size, centred on the middle of the line.
    const float size = c.style.size;
    const Vec2 fitted = sprite->Size() * (size / std::max(sprite->Size().x, sprite->Size().y));
    const Vec2 centre{c.box.min.x + size / 2, c.baseline + middle * size};
    mesh.SetPaint({sprite});
    mesh.AddQuad({centre - fitted / 2.f, centre + fitted / 2.f}, Mesh::kWholePicture,
                 Color{1, 1, 1, GetColor().a}, BendOf(i));
  }
}

Affine Text::BendOf(std::size_t index) const {
  return m_Bend ? m_Bend(index, Layout().characters[index]) : Affine{};
}

}  // namespace engine

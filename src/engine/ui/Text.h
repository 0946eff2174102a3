// A label of rich text (see RichText.h). It is laid out only when it is drawn or measured after a change.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Font.h"
#include "engine/assets/Sprite.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
 public:
  /// Answers how a character is moved, turned and scaled, in local space.
  using Bend = std::function<Affine(std::size_t index, const PlacedCharacter& character)>;

  Text();

  /// As it was set, tags included.
  const std::string& GetText() const { return m_Text; }
  void SetText(std::string text);
  /// Shows typed or received text as it stands; the next SetText reads tags again.
  void SetLiteralText(std::string text);
  /// What the player reads.
  std::string PlainText() const;
  /// False: no text of this label is read for tags.
  void SetRich(bool rich);

  /// Null when the label has none of its own and shows the default font.
  const FontRef& GetFont() const { return m_Font; }
  void SetFont(FontRef font);
  float FontSize() const { return m_FontSize; }
  void SetFontSize(float size);
  /// The size down to which the text shrinks in order to fit its box.
  void SetMinFontSize(float size);
  void SetBold(bool bold);
  void SetAlignment(TextAlign horizontal, TextVerticalAlign vertical);
  void SetWrap(bool wrap);
  /// Times the natural distance between lines.
  void SetLineSpacing(float spacing);
  void SetOutline(float width, Color color);
  void SetOutlineColor(Color color) { SetAndMarkDirty(m_OutlineColor, color); }
  void SetShadow(Vec2 offset, Color color);
  /// What <sprite=N> shows.
  void SetInlineSprites(std::vector<SpriteRef> sprites);
  /// Call MarkMeshDirty() when its answers change.
  void SetBend(Bend bend);

  /// At the full font size: the width without wrapping, and the height at the present width.
  Vec2 PreferredSize() const override;
  /// The text does not fit its box even at its smallest size.
  bool Overflows() const { return Layout().overflows; }

  /// In local space; for a literal text, character N is code point N.
  const TextLayout& Layout() const;
  /// How often the text has been laid out, measuring included: it happens only after a change.
  int LayoutCount() const { return m_LayoutCount; }
  /// The index of the character under a local point.
  std::optional<std::size_t> CharacterAt(Vec2 localPoint) const;
  Color CharacterColor(std::size_t index) const;
  /// The caret before character `index`, or after the last: no width, and as high as its line.
  Rect CaretRect(std::size_t index) const;
  /// The caret position nearest to a local point.
  std::size_t CaretIndexAt(Vec2 localPoint) const;

 protected:
  void Load(Properties& properties) override;
  void OnRectChanged() override { MarkLayoutDirty(); }
  void OnResolution(float pixelsPerUnit) override;
  void OnPopulateMesh(Mesh& mesh) override;

 private:
  struct Layer;

  void Assign(std::string text, bool literal);
  void MarkLayoutDirty();
  void MarkContentChanged();
  const Font& UsedFont() const;
  std::vector<StyledCharacter> Parse() const;
  TextLayout LayOut(const Rect& box, const TextOptions& options) const;
  void AddGlyphs(Mesh& mesh, const Layer& layer) const;
  void AddInlineSprites(Mesh& mesh) const;
  Affine BendOf(std::size_t index) const;

  std::string m_Text;
  FontRef m_Font;
  mutable FontRef m_DefaultFont;
  std::vector<SpriteRef> m_InlineSprites;
  TextOptions m_Options;
  Bend m_Bend;
  float m_FontSize = 40;
  std::optional<float> m_MinFontSize;
  float m_OutlineWidth = 0;
  Color m_OutlineColor{0, 0, 0, 1};
  Vec2 m_ShadowOffset{};
  Color m_ShadowColor{0, 0, 0, 0.35f};
  /// The pixels to the unit that the glyphs are drawn for, the scale that the text was last drawn at, and
  /// how many drawings running it has been drawn at that scale.
  float m_GlyphScale = 1;
  float m_DrawnScale = 0;
  int m_DrawingsAtScale = 0;
  bool m_Bold = false;
  bool m_Rich = true;
  bool m_Literal = false;
  mutable int m_LayoutCount = 0;
  mutable std::optional<TextLayout> m_Layout;
  mutable std::optional<Vec2> m_PreferredSize;
};

}  // namespace engine

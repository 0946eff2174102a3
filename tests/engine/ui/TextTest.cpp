#include <gmock/gmock.h>

#include "engine/assets/AssetSource.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "tests/engine/support/SpriteFiles.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

constexpr Color kInk = Color::FromBytes(0x5B, 0x3A, 0x1E);
constexpr Color kRim = Color::FromBytes(0x1F, 0x5F, 0x8B);

class TextTest : public tests::SpriteFileTest {
 protected:
  Text& Label(const std::string& attributes) { return Build("<Text " + attributes + "/>").Get<Text>(); }

  /// The quads of a mesh, in order: their rectangle and colour.
  static std::vector<std::pair<Rect, Color>> Quads(const Mesh& mesh) {
    std::vector<std::pair<Rect, Color>> quads;
    for (std::size_t i = 0; i + 3 < mesh.Vertices().size(); i += 4) {
      quads.emplace_back(Rect{mesh.Vertices()[i].position, mesh.Vertices()[i + 2].position},
                         mesh.Vertices()[i].color);
    }
    return quads;
  }

  Renderer renderer{world};
};

TEST_F(TextTest, IsLaidOutOnlyWhenItsTextOrBoxChanges) {
  Text& label = Label(R"(text="Level 12" size="500,100")");
  const auto draw = [&] { renderer.BuildDrawList({540, 960}); };
  draw();
  draw();
  EXPECT_EQ(label.LayoutCount(), 1);

  // Colour, outline, position and a sharper output rebuild the mesh from the layout that stands.
  label.SetColor(kInk);
  label.SetOutline(4, kRim);
  label.GetTransform().SetAnchoredPosition({30, 40});
  label.SetText("Level 12");
  draw();
  renderer.BuildDrawList({1080, 1920});
  EXPECT_EQ(label.LayoutCount(), 1);
  EXPECT_EQ(Quads(label.GetMesh(2)).front().second, kRim);

  label.SetText("Level 13");
  EXPECT_EQ(label.LayoutCount(), 1);  // nothing is laid out until it is needed
  draw();
  EXPECT_EQ(label.LayoutCount(), 2);
  label.GetTransform().SetSize({300, 100});
  draw();
  draw();
  EXPECT_EQ(label.LayoutCount(), 3);

  // Measuring for a layout group is kept as well.
  const Vec2 preferred = label.PreferredSize();
  const int afterMeasuring = label.LayoutCount();
  EXPECT_EQ(label.PreferredSize(), preferred);
  draw();
  EXPECT_EQ(label.LayoutCount(), afterMeasuring);
}

TEST_F(TextTest, DrawsShadowOutlineAndLettersOverGlyphPictures) {
  Text& label =
      Label(R"(text="H&lt;color=#FF0000>i&lt;/color>" color="#FFFFFF80" outline="4" outlineColor="#1F5F8B"
                         shadow="3,-3" shadowColor="#00000080" size="400,100")");
  const Mesh& mesh = label.GetMesh(1);
  const auto quads = Quads(mesh);
  ASSERT_EQ(quads.size(), 6u);
  ASSERT_EQ(mesh.Parts().size(), 6u);
  for (const Mesh::Part& part : mesh.Parts()) ASSERT_NE(part.paint.picture, nullptr);
  EXPECT_EQ(mesh.Parts()[2].paint.picture,
            mesh.Parts()[0].paint.picture);  // the shadow has the outline's shape
  EXPECT_NE(mesh.Parts()[4].paint.picture, mesh.Parts()[2].paint.picture);

  // Shadow, then outline, then the letters, each faded with the text.
  EXPECT_EQ(quads[0].second, Color::FromBytes(0, 0, 0, 128).WithAlpha(128 / 255.f * 128 / 255.f));
  EXPECT_EQ(quads[2].second, kRim.WithAlpha(128 / 255.f));
  EXPECT_EQ(quads[4].second, Color::FromBytes(255, 255, 255, 128));
  EXPECT_EQ(quads[5].second, Color::FromBytes(255, 0, 0).WithAlpha(128 / 255.f));
  EXPECT_FLOAT_EQ(quads[0].first.min.x, quads[2].first.min.x + 3);
  EXPECT_FLOAT_EQ(quads[0].first.min.y, quads[2].first.min.y - 3);
  EXPECT_NEAR(quads[2].first.min.x, quads[4].first.min.x - 4, 0.5f);
  EXPECT_NEAR(quads[2].first.max.y, quads[4].first.max.y + 4, 0.5f);

  // A bend places each character, and the layout stays.
  label.SetBend([](std::size_t index, const PlacedCharacter&) {
    return Affine::From({0, 10.f * static_cast<float>(index)}, 0, {1, 1});
  });
  const auto bent = Quads(label.GetMesh(1));
  EXPECT_FLOAT_EQ(bent[4].first.min.y, quads[4].first.min.y);
  EXPECT_FLOAT_EQ(bent[5].first.min.y, quads[5].first.min.y + 10);
  EXPECT_EQ(label.LayoutCount(), 1);
  label.SetBend({});

  // The glyphs are drawn for the output's scale: twice as many pixels at twice the resolution.
  const Picture* sharp = label.GetMesh(2).Parts()[4].paint.picture;
  const Picture* coarse = label.GetMesh(1).Parts()[4].paint.picture;
  EXPECT_NEAR(static_cast<float>(sharp->Pixels().Height()) / static_cast<float>(coarse->Pixels().Height()), 2,
              0.15f);
}

TEST_F(TextTest, KeepsItsGlyphsWhileItsScaleMovesAndDrawsThemExactlyOnceItRests) {
  Text& label = Label(R"(size="300,80" text="Gold" fontSize="40")");
  const auto glyph = [&](float pixelsPerUnit) {
    return label.GetMesh(pixelsPerUnit).Parts().front().paint.picture;
  };
  const Picture* atOne = glyph(1);
  // A popup scaling in: each frame a little larger.
  EXPECT_EQ(glyph(1.1f), atOne);
  EXPECT_EQ(glyph(1.2f), atOne);
  const Picture* larger = glyph(1.3f);  // too far from the glyphs' own scale
  EXPECT_NE(larger, atOne);
  EXPECT_EQ(glyph(1.4f), larger);
  // One repeated frame, as when a pulse starts again from where the last one stood, is not rest yet.
  EXPECT_EQ(glyph(1.4f), larger);
  // At rest: drawn for that scale.
  const Picture* settled = glyph(1.4f);
  EXPECT_NE(settled, larger);
  EXPECT_EQ(glyph(1.4f), settled);
  EXPECT_NEAR(static_cast<float>(settled->Pixels().Height()) / static_cast<float>(atOne->Pixels().Height()),
              1.4f, 0.1f);

  // Back to rest, and the same motion again with frames at other moments: the glyphs drawn before serve.
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(glyph(1), atOne);
  EXPECT_EQ(glyph(1.15f), atOne);
  EXPECT_EQ(glyph(1.28f), larger);
  EXPECT_EQ(glyph(1.45f), larger);
  EXPECT_EQ(glyph(1.05f), larger);
}

TEST_F(TextTest, TextsShareABatchAndShowInlineSprites) {
  const std::string coin =
      AddSprite("coin", tests::MakePng(tests::FramedPixels(20, 10, 1, 0xFFFFD23F, 0xFFFF9F1C)));
  SceneObject& root = Build(R"(
    <Node stretch="0">
      <Text text="Gold" pos="0,300" size="400,100"/>
      <Text text="Level 3" fontSize="60" bold="true" outline="3" size="400,100"/>
      <Text name="coin" text="&#8776;1.5K &lt;sprite=0&gt;" sprites=")" +
                            coin + R"(" pos="0,-300" size="400,100"/>
    </Node>)");
  const DrawList& list = renderer.BuildDrawList({540, 960});
  ASSERT_EQ(list.batches.size(), 1u);

  Text& label = root.Get<Text>("coin");
  const Mesh& mesh = label.GetMesh(0.5f);
  ASSERT_FALSE(mesh.Parts().empty());
  EXPECT_EQ(dynamic_cast<const Sprite*>(mesh.Parts().back().paint.picture)->Path(), Assets::SpritePath(coin));
  const PlacedCharacter& icon = label.Layout().characters.back();
  EXPECT_EQ(icon.sprite, 0);
  const Rect quad = Quads(mesh).back().first;
  EXPECT_NEAR(quad.Width(), icon.style.size, 0.01f);  // a wide sprite fills the square across
  EXPECT_NEAR(quad.Height(), icon.style.size / 2, 0.01f);
  EXPECT_EQ(label.PlainText(), "\u22481.5K ");
}

TEST_F(TextTest, ShowsTypedTextLiterallyAndShrinksLabelsToFit) {
  Text& label = Label(R"(text="Receber" fontSize="50" size="600,80")");
  label.SetLiteralText("<b>Jo\u00e3o</b>");
  EXPECT_EQ(label.PlainText(), "<b>Jo\u00e3o</b>");
  EXPECT_EQ(label.Layout().characters.size(), 11u);
  EXPECT_FALSE(label.Layout().characters[3].style.bold);
  label.SetText("<b>Jo\u00e3o</b>");
  EXPECT_EQ(label.PlainText(), "Jo\u00e3o");
  EXPECT_TRUE(label.Layout().characters[0].style.bold);

  // Portuguese runs longer: by default a label shrinks to 60% of its size, and overflows only beyond.
  label.SetText("Assistir ao an\u00fancio e ganhar em dobro");
  label.SetWrap(false);
  EXPECT_FALSE(label.Overflows());
  EXPECT_LT(label.Layout().scale, 1);
  EXPECT_GE(label.Layout().scale, 0.6f);
  EXPECT_LE(label.Layout().size.x, 600.01f);
  label.SetMinFontSize(50);
  EXPECT_TRUE(label.Overflows());
  EXPECT_EQ(label.Layout().scale, 1);

  // What a layout group asks for: the width of one line, and the height at the width it has.
  label.SetWrap(true);
  const Vec2 preferred = label.PreferredSize();
  EXPECT_GT(preferred.x, 600);
  EXPECT_NEAR(preferred.y, 2 * 50 * TextLayout::kLineHeight, 0.01f);
}

TEST_F(TextTest, AFitterFollowsItsText) {
  SceneObject& root = Build(R"(
    <Text text="Gold" size="400,10">
      <Add type="SizeFitter" width="true" height="true"/>
    </Text>)");
  Text& label = root.Get<Text>();
  StepFrames();
  const Vec2 small = root.GetTransform().Size();
  EXPECT_NEAR(small.y, 40 * TextLayout::kLineHeight, 0.01f);
  label.SetText("Gold and stars");
  StepFrames();
  EXPECT_GT(root.GetTransform().Size().x, small.x * 2);
  EXPECT_NEAR(root.GetTransform().Size().x, label.Layout().size.x, 0.01f);
  EXPECT_FALSE(label.Overflows());
}

TEST_F(TextTest, FindsCharactersAndCaretsByPosition) {
  Text& label = Label(R"(text="ab&lt;color=#C257EA>more&lt;/color>" align="left" size="600,100")");
  const TextLayout& layout = label.Layout();
  const Rect m = layout.characters[2].box;
  EXPECT_EQ(label.CharacterAt(m.Centre()), 2u);
  EXPECT_EQ(label.CharacterColor(2), Color::FromBytes(0xC2, 0x57, 0xEA));
  EXPECT_EQ(label.CharacterColor(0), label.GetColor());
  EXPECT_EQ(label.CharacterAt({m.Centre().x, m.max.y + 5}), std::nullopt);

  EXPECT_EQ(label.CaretIndexAt({-400, 0}), 0u);
  EXPECT_EQ(label.CaretIndexAt({m.min.x + 1, 0}), 2u);
  EXPECT_EQ(label.CaretIndexAt({m.max.x - 1, 0}), 3u);
  EXPECT_EQ(label.CaretIndexAt({400, 0}), 6u);
  EXPECT_FLOAT_EQ(label.CaretRect(2).min.x, m.min.x);
  EXPECT_EQ(label.CaretRect(2).Width(), 0);
  EXPECT_EQ(label.CaretRect(6), layout.end);

  label.SetLiteralText("one\n");
  EXPECT_EQ(label.CaretIndexAt({-300, label.Layout().end.Centre().y}), 4u);
  EXPECT_EQ(label.CaretIndexAt({300, label.Layout().characters[0].box.Centre().y}), 3u);
}

TEST_F(TextTest, ReadsItsLayoutAttributes) {
  Text& label =
      Label(R"(text="x" fontSize="60" minFontSize="30" bold="true" align="right" valign="top" wrap="false"
                         lineSpacing="1.5" rich="false" size="400,400" font="Assets/Game/Fonts/Fonts&amp;Materials/MainFont.font")");
  EXPECT_EQ(label.FontSize(), 60);
  ASSERT_NE(label.GetFont(), nullptr);
  label.SetText("<b>a</b>\nb");
  const TextLayout& layout = label.Layout();
  EXPECT_EQ(layout.characters.size(), 10u);  // not rich
  EXPECT_TRUE(layout.characters[0].style.bold);
  EXPECT_EQ(layout.scale, 1);
  EXPECT_FLOAT_EQ(layout.characters[0].box.max.y, 200);
  EXPECT_NEAR(layout.characters.back().box.max.x, 200, 0.01f);
  EXPECT_NEAR(layout.characters[0].baseline - layout.characters.back().baseline,
              1.5f * 60 * TextLayout::kLineHeight, 0.01f);

  try {
    Build(R"(<Text font="Assets/Game/Fonts/Nothing.font"/>)");
    FAIL() << "a missing font loads";
  } catch (const AssetError& error) {
    EXPECT_THAT(error.what(), HasSubstr("font"));
    EXPECT_THAT(error.what(), HasSubstr("Nothing.font"));
  }
}

}  // namespace
}  // namespace engine

// Laying out labels and paragraphs, which happens whenever a text changes, and drawing a glyph's pixels,
// which happens once per glyph and size.
#include <string>

#include <benchmark/benchmark.h>

#include "engine/assets/AssetSource.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Font.h"
#include "engine/render/Bitmap.h"
#include "engine/text/FontFace.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

// The font is loaded on the first call and then shared by the benchmarks here. They reach it
// before their timed loops, so loading is not measured.
const Font& MainFont() {
  static const Font font{AssetSource(AssetSource::DefaultFolder()), std::string(Assets::kDefaultFont)};
  return font;
}

// Parses the markup once, ahead of the loop, so the timing covers LayOutText alone. The size 44
// goes in twice, to the parser and to the layout, so a change has to touch both.
void LayOut(benchmark::State& state, const char* text, Rect box, TextOptions options) {
  const Font& font = MainFont();
  const auto characters = ParseRichText(text, {.size = 44});
  for (auto _ : state) benchmark::DoNotOptimize(LayOutText(characters, font, box, options, 44));
}

void BM_LayOutButtonLabel(benchmark::State& state) {
  LayOut(state, "<b>Jogar</b>", {{0, 0}, {400, 94}}, {.wrap = false, .minScale = 0.6f});
}
BENCHMARK(BM_LayOutButtonLabel);

// 37 characters in 460 units leave about 12 units each, against 80 for the five letters of the
// button label.
void BM_LayOutShrunkLabel(benchmark::State& state) {
  LayOut(state, "Assistir ao an\u00fancio e ganhar em dobro", {{0, 0}, {460, 94}}, {.minScale = 0.6f});
}
BENCHMARK(BM_LayOutShrunkLabel);

void BM_LayOutParagraph(benchmark::State& state) {
  LayOut(state,
         "Toque em dois blocos iguais para lig\u00e1-los com uma linha de at\u00e9 duas curvas. Limpe o "
         "tabuleiro "
         "antes que o tempo acabe e ganhe <color=#FFD23F>ouro</color>, estrelas e pr\u00eamios!",
         {{0, 0}, {860, 400}}, {.align = TextAlign::Left, .minScale = 0.6f});
}
BENCHMARK(BM_LayOutParagraph);

// The glyph is looked up before the loop, so the timing covers the Pixels call and not the lookup.
// Each run's two arguments go to GetGlyph in order.
void BM_DrawGlyph(benchmark::State& state) {
  const Glyph& glyph = MainFont().Face(true).GetGlyph(U'G', static_cast<int>(state.range(0)),
                                                      static_cast<int>(state.range(1)));
  for (auto _ : state) benchmark::DoNotOptimize(glyph.picture->Pixels());
}
BENCHMARK(BM_DrawGlyph)->Args({28, 0})->Args({56, 0})->Args({56, 5});

}  // namespace
}  // namespace engine

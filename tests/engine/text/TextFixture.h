// The game's own font from the baked assets, loaded once for the tests that measure or draw text.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/AssetSource.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Font.h"
#include "engine/text/FontFace.h"

namespace engine {

class TextFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const AssetSource source(AssetSource::DefaultFolder());
    font = std::make_shared<Font>(source, std::string(Assets::kDefaultFont));
  }
  static void TearDownTestSuite() { font.reset(); }

  static const FontFace& Regular() { return font->Face(false); }

  static inline std::shared_ptr<const Font> font;
};

}  // namespace engine

// An engine test whose sprites "Test/<name>" are files that the test writes.
#pragma once

#include <string>

#include "core/File.h"
#include "engine/assets/Assets.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/engine/support/PngFile.h"

namespace engine::tests {

class SpriteFileTest : public EngineTest {
 protected:
  /// Returns the sprite's layout name.
  std::string AddSprite(const std::string& name, const std::string& bytes) {
    const std::string file = dataDir / (name + ".png");
    core::WriteFileAtomically(file, bytes);
    m_Files[Assets::SpritePath("Test/" + name)] = file;
    engine.GetAssetSource().SetReplacements(m_Files);
    return "Test/" + name;
  }

 private:
  AssetSource::Replacements m_Files;
};

}  // namespace engine::tests

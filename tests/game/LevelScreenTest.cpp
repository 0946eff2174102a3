// The level screen as a player meets it: boards of each size, taps, removals, slides and the stars.
#include "tests/game/support/LevelScreenTest.h"

#include <gmock/gmock.h>

#include "game/rules/Slides.h"

namespace game {
namespace {

TEST_F(LevelScreenTest, EachBoardSizeFitsTheScreenInBothLanguages) {
  const levelData levels[] = {
      {1, {4, 3}, 5, 1}, {12, {5, 6}, 8, 2}, {40, {7, 8}, 12, 5, 0, 200}, {90, {8, 10}, 16, 7, 2, 240}};
  for (const framework::Language language :
       {framework::Language::English, framework::Language::PortugueseBrazil}) {
    Speak(language);
    for (const levelData& level : levels) {
      Play(level);
      EXPECT_EQ(Manager().boxItemList.size(), static_cast<std::size_t>(level.CellCount()));
      EXPECT_EQ(Manager().gameState, EGameState::gaming);
      Shot(std::string("level_") + std::to_string(level.Rows()) + "_rows" +
           (language == framework::Language::English ? "" : "_pt"));
    }
  }
}

}  // namespace
}  // namespace game

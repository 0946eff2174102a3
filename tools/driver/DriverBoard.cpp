// The driver's board commands: what the level screen shows, and a player who taps pairs as fast as the
// taps go through, never waiting for an animation.
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "app/Program.h"
#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "game/BoxItem.h"
#include "game/GameManager.h"
#include "game/rules/PathSearch.h"
#include "tools/driver/Driver.h"

namespace driver {
namespace {

using core::Json;

/// How long `solve` keeps at it, in frames: boards shuffle and slide, but none takes this long.
constexpr int kSolveFrames = 60 * 600;
/// Taps that remove no pair for this many frames: something covers the board, and waiting longer is no use.
constexpr int kFruitlessFrames = 60 * 15;

Json Ok() {
  return Json::Object({{"ok", true}});
}

// Accepts a word only when all of it is a whole number from 0 up. The parse stops at the first
// character it cannot use, so "12x" is caught by the end test; "-3" parses and is caught by the
// sign test; an empty word or one too large for an int sets the error code.
int Count(const std::string& word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || value < 0)
    throw std::runtime_error(fmt::format("PAIRS must be a whole number, not '{0}'", word));
  return value;
}

const char* StateName(game::EGameState state) {
  switch (state) {
    case game::EGameState::loading: return "loading";
    case game::EGameState::gaming: return "gaming";
    case game::EGameState::stop: return "stop";
    case game::EGameState::fail: return "fail";
    case game::EGameState::win: return "win";
  }
  return "unknown";
}

// Both board commands go through here first, so that neither reads a level whose size does not yet
// hold its two numbers.
game::GameManager& BoardManager() {
  game::GameManager* manager = game::GameManager::GetInstance();
  if (!manager || manager->currentlevelData.size.size() != 2)
    throw std::runtime_error("no board has been built");
  return *manager;
}

// Handles can outlive their tiles, so empty ones are skipped. Null means that no live tile stands
// on the cell.
game::BoxItem* TileAt(const game::GameManager& manager, game::Cell cell) {
  for (const engine::Handle<game::BoxItem>& tile : manager.boxItemList) {
    if (tile && tile->Coordinate() == cell) return tile.Get();
  }
  return nullptr;
}

}  // namespace

Json Driver::Board() {
  const game::GameManager& manager = BoardManager();
  const engine::Rect& screen = m_Program->GetEngine().GetWorld().ScreenRect();
  Json tiles = Json::Array();
  for (const engine::Handle<game::BoxItem>& tile : manager.boxItemList) {
    if (!tile) continue;
    // World y grows upwards while answers count from the top left, so y is flipped against the top
    // edge. On a screen from (-540, -960) to (540, 960), a centre at (0, 860) is answered as x
    // 540, y 100.
    const engine::Vec2 at = tile->Icon().GetTransform().WorldRect().Centre();
    tiles.Add(Json::Object({{"row", tile->Coordinate().x},
                            {"column", tile->Coordinate().y},
                            {"kind", tile->IconType()},
                            {"x", static_cast<int>(std::lround(at.x - screen.min.x))},
                            {"y", static_cast<int>(std::lround(screen.max.y - at.y))}}));
  }
  Json answer = Ok();
  answer.Set("level", manager.currentLevel);
  answer.Set("rows", manager.currentlevelData.Rows());
  answer.Set("columns", manager.currentlevelData.Columns());
  answer.Set("state", StateName(manager.gameState));
  answer.Set("tiles", std::move(tiles));
  return answer;
}

Json Driver::Solve(const Words& words) {
  if (words.size() > 2) throw std::runtime_error("usage: solve [PAIRS]");
  // -1 stands for no count given: clear the whole board.
  const int wanted = words.size() == 2 ? Count(words[1]) : -1;
  const engine::Rect& screen = m_Program->GetEngine().GetWorld().ScreenRect();
  game::GameManager& manager = BoardManager();
  int removed = 0;
  int taps = 0;
  int lastRemoval = 0;
  for (int frame = 0; frame < kSolveFrames && (wanted < 0 || removed < wanted); ++frame) {
    // Waiting before the first tap never ends the command here. Once a tap was made, more than 900
    // passes since the last removal do.
    if (taps > 0 && frame - lastRemoval > kFruitlessFrames) {
      throw std::runtime_error(fmt::format("{0} taps removed no pair for {1} s; something covers the board",
                                           taps, kFruitlessFrames / 60));
    }
    if (manager.boxItemList.empty()) break;
    const game::Board board = manager.CurrentBoard();
    const std::optional<game::TilePair> pair = game::FindAnyPair(board);
    // No tap is made unless play is on and a pair exists; one frame lets the game move on, then
    // the board is read afresh.
    if (manager.gameState != game::EGameState::gaming || !pair) {
      StepFrames(1);
      continue;
    }
    const std::size_t before = manager.boxItemList.size();
    // The cells come from the snapshot, but each tile is looked up again just before its press,
    // because the first press may already have changed the list.
    for (const game::Cell cell : {board.Tiles()[pair->first].cell, board.Tiles()[pair->second].cell}) {
      game::BoxItem* tile = TileAt(manager, cell);
      if (!tile) break;
      // Screen points start at the bottom left, so taking away the lower corner is enough and y is
      // not flipped as in Board.
      PressAt(tile->Icon().GetTransform().WorldRect().Centre() - screen.min);
      ++taps;
    }
    // A shorter list is the proof of a removal; a pass counts one pair at most.
    if (manager.boxItemList.size() < before) {
      ++removed;
      lastRemoval = frame;
    }
  }
  // The loop also ends at its frame limit, so what is left decides between answer and error.
  // Asking for 3 pairs on a board that empties after 2 is an error, while asking for 0 succeeds
  // without a tap.
  if (wanted < 0 && !manager.boxItemList.empty())
    throw std::runtime_error(fmt::format("the board still holds {0} tiles", manager.boxItemList.size()));
  if (wanted >= 0 && removed < wanted)
    throw std::runtime_error(fmt::format("only {0} of {1} pairs could be removed", removed, wanted));
  Json answer = Ok();
  answer.Set("pairs", removed);
  answer.Set("taps", taps);
  answer.Set("state", StateName(manager.gameState));
  return answer;
}

}  // namespace driver

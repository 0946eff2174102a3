// The board being played: its level, its tiles and the state that gates input. The rules themselves are the
// plain functions of game/rules; the manager keeps the tiles' cells, runs the rules on them and tells the
// tiles how to move. It also holds the level settings from the backend and sends the level and prop reports.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/SceneSingleton.h"
#include "data/RewardItem.h"
#include "engine/task/Lifetime.h"
#include "engine/task/Task.h"
#include "framework/UserData.h"
#include "game/rules/Board.h"
#include "game/rules/levelData.h"

namespace net {
class InternalWebRequestFailureEventArgs;
class InternalWebRequestSuccessEventArgs;
}  // namespace net

namespace game {

class BoxItem;

enum class EGameState { loading = 0, gaming = 1, stop = 2, fail = 3, win = 4 };

/// Kept for the game's own model of a board; it holds nothing yet.
struct GameModel {};

/// One removal, as the level screen draws it: the path drawn and the tile it starts from. It travels with
/// the removal event, so that a later tap can change the selection before the event is delivered.
struct GameDispel {
  Path path;
  engine::Handle<BoxItem> start;
  bool boardCleared = false;
};

class GameManager final : public app::SceneSingleton<GameManager> {
 public:
  static constexpr float kFollowUpSeconds = 0.1f;
  static constexpr float kSlideSecondsPerCell = 0.4f;
  static constexpr float kShuffleSeconds = 0.6f;
  static constexpr float kShuffleSettleSeconds = 0.7f;
  static constexpr float kRevealStepSeconds = 0.03f;
  static constexpr float kGuideHandOverSeconds = 0.35f;
  static constexpr int kBoardReadySound = 16;

  const GameModel& m_GameModel() const { return *m_Model; }

  levelData currentlevelData;
  std::vector<Path> allPath;
  engine::Handle<BoxItem> curretnBoxItem;
  std::vector<engine::Handle<BoxItem>> boxItemList;
  std::vector<int> boxItemTypeList;
  int boxSize = 0;
  int currentLevel = 1;
  EGameState gameState = EGameState::loading;
  int bigRewardVaule = -1;
  bool ItemMovingOrDispel() const { return m_ItemMovingOrDispel; }
  std::vector<float> star_need_modulus{0.3f, 0.7f, 1.0f};
  std::vector<float> star_need;

  int remaining_time_to_star = 0;
  int combo_limit_time = 0;
  int resurrection_time = 0;
  int resurrectionBtn_time = 0;
  data::RewardItem game_reward;
  int game_over_ad_multiplier = 0;
  int starNum = 0;
  int ad_prop = 0;
  int weakGuideTipsTime = 0;
  int interstitialAdsStartLevel = 0;

  /// The automatic big-reward check of the running reveal: the big-pack reply and the reveal's end each run
  /// it once, and the second run offers the form when more levels were cleared since the last offer.
  std::function<void()> checkBigReward;

  /// Prepares the model of `currentLevel`; the level screen calls it for each build. Steps still pending
  /// from the board before are dropped.
  void GameInit();

  /// The connect test; `defItem` null means the selected tile. On true `allPath` holds the paths from
  /// `defItem` to `boxItem`, shortest first.
  bool JudgeCanDispel(BoxItem& boxItem, BoxItem* defItem = nullptr);

  /// Removes `item` and the selected tile, after a connect test between them answered true; `all` removes
  /// every tile instead.
  void DoDispel(BoxItem& item, bool all);

  /// Whether any two tiles connect; on true `allPath` holds their paths.
  bool CanDispel();

  /// Deals the tiles new cells, so that one has moved and a pair connects, and glides them there.
  void Upset(float time);

  /// Reveals a new board from its top-left tile in a spiral, then starts play or hands over to the guide.
  engine::Task<> ShowMapAnimator();
  /// Runs the reveal for as long as the board lasts.
  void StartReveal() { m_BoardLife.Run(ShowMapAnimator()); }

  /// The level report, once per cleared level; `callback` runs after the backend took it.
  void GameSuccessUpLoad(int num, int eliminate_elements, int isad, std::function<void()> callback,
                         bool isFirst);
  void GamePropUpLoad(int id, int num);

  /// Ends everything still pending for the board: the level screen calls it when it closes.
  void ForgetBoard();

  /// The tiles as the rules see them, in list order.
  Board CurrentBoard() const;

  /// A removal waiting for its event; public for the level screen, which takes it from the event.
  static const GameDispel* DispelOf(const framework::UserData& payload) { return payload.As<GameDispel>(); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void UpdateBoxType();
  void ChangeUpset();
  void Recheck();
  BoxItem* NextBox(BoxItem& previous);
  BoxItem* TileAt(Cell cell) const;
  void SendLevelReport();
  /// Closes the wait that a level report sent again holds up.
  void CloseReportWait();
  void OnWebRequestSuccess(const net::InternalWebRequestSuccessEventArgs& event);
  void OnWebRequestFailure(const net::InternalWebRequestFailureEventArgs& event);

  std::unique_ptr<GameModel> m_Model = std::make_unique<GameModel>();
  /// The serial id of the wait that a level report sent again holds up.
  std::optional<int> m_ReportWait;
  bool m_ItemMovingOrDispel = false;
  /// Delayed steps of one board: ended when it is rebuilt or left.
  engine::Lifetime m_BoardLife;
  engine::Lifetime m_Requests;
  int m_RemovalSerial = 0;
  Direction m_Heading = Direction::Down;

  std::function<void()> GameSuccessUpLoadCallback;
  int GameSuccessUpLoadID = 0;
  int dicstan = 2;
  int canOpenBigRewardCondition = 0;
  bool first = true;
  int gameSuccessUpLoad_num = 0;
  int gameSuccessUpLoad_eliminate_elements = 0;
  int gameSuccessUpLoad_isad = 0;
};

}  // namespace game

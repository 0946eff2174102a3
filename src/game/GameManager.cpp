/*
 * Holds the state of the level in play and the steps that change it: dealing kinds, revealing
 * tiles, removing pairs, sliding, shuffling and reporting the result. GameInit loads and deals a
 * level, and ShowMapAnimator reveals the tiles once `boxItemList` is filled and lets play begin.
 * JudgeCanDispel leaves its routes in `allPath`, DoDispel takes the first one for the removal
 * event, and a delayed Recheck shuffles a board without a pair. Delayed board steps run in
 * `m_BoardLife` and end with the board; reports run in `m_Requests`, which ends when the manager
 * is destroyed.
 */
#include "game/GameManager.h"

#include <algorithm>
#include <any>
#include <optional>
#include <string>
#include <utility>

#include "activities/bigreward/BigRewardManager.h"
#include "app/events/GameDispelEventArgs.h"
#include "core/Log.h"
#include "core/Random.h"
#include "data/DataActivityInfoManager.h"
#include "data/DataLevelInfoManager.h"
#include "data/DataUserInfoManager.h"
#include "data/SoundExtension.h"
#include "engine/Engine.h"
#include "engine/tween/Tweening.h"
#include "framework/Framework.h"
#include "framework/event/EventComponent.h"
#include "framework/sound/SoundComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/web_request/WebRequestComponent.h"
#include "game/BoxItem.h"
#include "game/GameRequests.h"
#include "game/guide/GuideConfigInfo.h"
#include "game/rules/Kinds.h"
#include "game/rules/PathSearch.h"
#include "game/rules/RevealWalk.h"
#include "game/rules/Shuffle.h"
#include "game/rules/Slides.h"
#include "net/InternalWebRequestEvents.h"
#include "net/ReadReply.h"
#include "net/ReplyListeners.h"
#include "net/WebRequestExtension.h"
#include "services/InterstitialAdsManager.h"
#include "ui/UIExtension.h"
#include "ui/UIFormId.h"

namespace game {
namespace {

constexpr int kNetLoadingForm = 133;

// True at a distance of exactly one step: (2,3) and (2,4) give 0 + 1, while a diagonal gives 2 and
// the same cell 0.
bool AreNeighbours(Cell a, Cell b) {
  return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

// `manager` goes along as user data, by which the reply handlers pick out their own requests. The
// serial id is known only after the await, so `serialId` must still be valid then; it points into
// the manager, whose OnDestroy ends `m_Requests`.
engine::Task<> SendRequest(std::vector<std::any> args, GameManager* manager, int* serialId,
                           std::function<void()> onSent) {
  const int id = co_await net::WebRequestExtension::Request<GameSuccessRequest>(std::move(args), manager);
  if (serialId) *serialId = id;
  if (onSent) onSent();
}

engine::Task<> SendPropReport(std::vector<std::any> args, GameManager* manager) {
  co_await net::WebRequestExtension::Request<GamePropRequest>(std::move(args), manager);
}

}  // namespace

void GameManager::OnCreate() {
  SceneSingleton::OnCreate();
  net::HoldReplyListeners(Life(), *this, &GameManager::OnWebRequestSuccess,
                          &GameManager::OnWebRequestFailure);
}

void GameManager::OnDestroy() {
  // Delayed steps and requests hold a pointer to the manager, so both end before the model goes.
  m_BoardLife.End();
  m_Requests.End();
  m_Model.reset();
}

void GameManager::GameInit() {
  ForgetBoard();
  curretnBoxItem = {};
  allPath.clear();
  currentlevelData = data::DataLevelInfoManager::Instance().GetLevelData(currentLevel);
  UpdateBoxType();
  // The star thresholds scale with the board: a modulus of 0.5 on 40 cells asks for 20. This needs
  // the level data loaded above.
  const float cells = static_cast<float>(currentlevelData.CellCount());
  star_need.clear();
  for (const float modulus : star_need_modulus) star_need.push_back(modulus * cells);
}

// Ending the life also drops the delayed step that would clear the flag, so it is cleared here;
// otherwise the next board would start as if a tile were still moving.
void GameManager::ForgetBoard() {
  m_BoardLife.End();
  m_ItemMovingOrDispel = false;
}

void GameManager::UpdateBoxType() {
  boxItemTypeList = DealKinds(currentlevelData, engine::Engine::Current().GetRandom());
}

// Tiles keep the order of `boxItemList`, but expired handles are skipped, so a tile index fits the
// list only while the list holds none of those.
Board GameManager::CurrentBoard() const {
  std::vector<Tile> tiles;
  tiles.reserve(boxItemList.size());
  for (const engine::Handle<BoxItem>& item : boxItemList) {
    if (item) tiles.push_back({item->IconType(), item->Coordinate()});
  }
  return {currentlevelData.Rows(), currentlevelData.Columns(), std::move(tiles)};
}

// Without `defItem` the current selection is the other half. The return value decides, not
// `allPath`: the first two refusals leave the old routes there, while a failed search leaves it
// empty. Routes run from the other half to `boxItem`, which fits the `start` that DoDispel puts in
// its event.
bool GameManager::JudgeCanDispel(BoxItem& boxItem, BoxItem* defItem) {
  if (!defItem) defItem = curretnBoxItem.Get();
  if (!defItem || defItem == &boxItem || defItem->IconType() != boxItem.IconType()) return false;
  if (!defItem->IsOnBoard() || !boxItem.IsOnBoard()) return false;
  allPath.clear();
  // Touching tiles need no search: their route is just the two cells.
  if (AreNeighbours(defItem->Coordinate(), boxItem.Coordinate())) {
    allPath.push_back({defItem->Coordinate(), boxItem.Coordinate()});
    return true;
  }
  allPath = FindPath(CurrentBoard(), defItem->Coordinate(), boxItem.Coordinate());
  return !allPath.empty();
}

// Besides answering, a hit replaces `allPath` with that pair's routes, so a removal needs its own
// JudgeCanDispel after this call.
bool GameManager::CanDispel() {
  const Board board = CurrentBoard();
  const std::optional<TilePair> pair = FindAnyPair(board);
  if (!pair) return false;
  // The paths run from the later tile of the list to the earlier one.
  allPath = FindPath(board, board.Tiles()[pair->second].cell, board.Tiles()[pair->first].cell);
  return true;
}

// With `all` the whole board goes at once, only while the state is gaming, and the success form is
// opened from here; `item` is then not used. Otherwise `item` is paired with the selection, and
// JudgeCanDispel must have just filled `allPath` for these two.
void GameManager::DoDispel(BoxItem& item, bool all) {
  if (all) {
    if (gameState != EGameState::gaming) return;
    for (const engine::Handle<BoxItem>& tile : boxItemList) {
      if (tile) tile->DoDispel();
    }
    boxItemList.clear();
    curretnBoxItem = {};
    gameState = EGameState::win;
    ForgetBoard();
    // Copied now, because `open` may run only after an ad, when `starNum` could have changed.
    const int stars = starNum;
    const auto open = [stars] {
      if (auto* ui = framework::Framework::Find<framework::UIComponent>())
        ui::UIExtension::OpenUIForm(*ui, ui::UIFormId::GameSuccessForm, stars);
    };
    if (currentLevel >= interstitialAdsStartLevel) {
      services::InterstitialAdsManager& ads = services::InterstitialAdsManager::Instance();
      ads.AddProgress(services::InterstitialAdsNodeType::AfterLevelSettlement);
      ads.CheckAndShowInterstitialAds(open);
    } else {
      open();
    }
    return;
  }

  BoxItem* selected = curretnBoxItem.Get();
  if (!selected || selected == &item || allPath.empty()) return;

  // The removal is settled here and now: the pair leaves the list and the selection, so that no later tap
  // can take either of them for half of another pair.
  auto removal = std::make_shared<GameDispel>();
  removal->path = allPath.front();
  removal->start = engine::Handle<BoxItem>(*selected);
  curretnBoxItem = {};
  // Expired handles go too. The slide plan below uses board tile indices on `boxItemList`, which
  // fits only when the board skips no entry.
  std::erase_if(boxItemList, [&](const engine::Handle<BoxItem>& tile) {
    return !tile || tile.Get() == &item || tile.Get() == selected;
  });
  item.DoDispel();
  selected->DoDispel();
  removal->boardCleared = boxItemList.empty();
  framework::Events().Fire(this, app::GameDispelEventArgs::Create(removal));

  if (boxItemList.empty()) {
    gameState = EGameState::win;
    ForgetBoard();
    return;
  }

  m_ItemMovingOrDispel = true;
  // Each removal takes a new number: if removal 5 comes while the tiles of 4 still slide, the
  // timer of 4 finds 5 here and leaves the flag for the later timer to clear.
  const int serial = ++m_RemovalSerial;
  const Direction direction = currentlevelData.SlideDirection();
  int longest = 0;
  if (direction != Direction::None) {
    // The cells change at once, and from the gaps on the board, so that removals in quick succession add
    // up; the images follow a moment later.
    const Board board = CurrentBoard();
    // Keeps handles rather than list indices: another removal may shorten the list or take a tile
    // away before the images move.
    std::vector<std::pair<engine::Handle<BoxItem>, int>> moves;
    for (const Slide slide : PlanSlides(board, direction)) {
      longest = std::max(longest, slide.distance);
      moves.emplace_back(boxItemList[slide.tile], slide.distance);
    }
    for (auto& [tile, distance] : moves) tile->UpSet(Step(tile->Coordinate(), direction, distance));
    engine::DelayedCall(m_BoardLife, kFollowUpSeconds, [moves] {
      for (const auto& [tile, distance] : moves) {
        if (tile) tile->SlideToCell();
      }
    }).SetRealTime();
  }
  const float settle = kFollowUpSeconds + static_cast<float>(longest) * kSlideSecondsPerCell;
  engine::DelayedCall(m_BoardLife, settle, [this, serial] {
    if (serial == m_RemovalSerial) m_ItemMovingOrDispel = false;
  }).SetRealTime();
  // The search for a pair waits for the slides: a longest slide of 3 cells gives
  // `kFollowUpSeconds` + 0.4 s, no slide just `kFollowUpSeconds`.
  const float recheck = kFollowUpSeconds + (longest > 0 ? static_cast<float>(longest) * 0.1f + 0.1f : 0);
  engine::DelayedCall(m_BoardLife, recheck, [this] { Recheck(); }).SetRealTime();
}

void GameManager::Recheck() {
  // Several removals in quick succession each bring a timer here. A shuffle under way has set the
  // state to stop, so no second one starts on top of it.
  if (gameState != EGameState::gaming || boxItemList.empty()) return;
  if (!CanDispel()) Upset(kShuffleSeconds);
}

// The state stays at stop for `kShuffleSettleSeconds`, whatever `time` is. It goes back to gaming
// only if it is still stop, so a win or a fail in between stands.
void GameManager::Upset(float time) {
  if (boxItemList.empty() || gameState == EGameState::win || gameState == EGameState::fail) return;
  gameState = EGameState::stop;
  ChangeUpset();
  for (const engine::Handle<BoxItem>& tile : boxItemList) {
    if (tile) tile->ChangeLocation(time);
  }
  engine::DelayedCall(m_BoardLife, kShuffleSettleSeconds, [this] {
    if (gameState == EGameState::stop) gameState = EGameState::gaming;
  }).SetRealTime();
}

// `index` moves on only for live handles, just as CurrentBoard skipped the expired ones, so each
// tile gets the cell at its own place in the shuffled board.
void GameManager::ChangeUpset() {
  const Board shuffled = Shuffled(CurrentBoard(), engine::Engine::Current().GetRandom());
  std::size_t index = 0;
  for (const engine::Handle<BoxItem>& tile : boxItemList) {
    if (tile) tile->UpSet(shuffled.Tiles()[index++].cell);
  }
}

BoxItem* GameManager::TileAt(Cell cell) const {
  for (const engine::Handle<BoxItem>& tile : boxItemList) {
    if (tile && tile->Coordinate() == cell) return tile.Get();
  }
  return nullptr;
}

// Walks on from `previous` to a cell whose tile is not shown yet, and returns null once no hidden
// tile is left, which ends the reveal loop. `dicstan` repeats the heading as a number.
BoxItem* GameManager::NextBox(BoxItem& previous) {
  const auto isHidden = [this](Cell cell) {
    const BoxItem* tile = TileAt(cell);
    return tile && !tile->setShowAnimator;
  };
  if (const std::optional<Cell> next = NextRevealCell(previous.Coordinate(), m_Heading, isHidden)) {
    dicstan = static_cast<int>(m_Heading);
    return TileAt(*next);
  }
  // A board with holes can wall the walk in: it goes on from the first tile still hidden.
  for (const engine::Handle<BoxItem>& tile : boxItemList) {
    if (tile && !tile->setShowAnimator) return tile.Get();
  }
  return nullptr;
}

// Waits for the board to be filled, then hands out the reveal numbers in one go, 1 for the first
// tile and counting up along the walk. Without a tile on the start cell the walk begins at the
// front of the list.
engine::Task<> GameManager::ShowMapAnimator() {
  co_await engine::WaitUntil([this] { return !boxItemList.empty(); });
  BoxItem* tile = TileAt(kRevealStart);
  if (!tile) tile = boxItemList.front().Get();
  if (!tile) co_return;

  tile->DoShow(1);
  const std::size_t count = boxItemList.size();
  m_Heading = kRevealHeading;
  dicstan = static_cast<int>(m_Heading);
  canOpenBigRewardCondition = 0;
  // The check runs when the big-pack figures arrive and when the reveal ends; only the later of the two acts,
  // so the form is offered on today's figures and never over the tiles still popping in.
  checkBigReward = [this] {
    if (++canOpenBigRewardCondition < 2) return;
    const int cleared = data::DataActivityInfoManager::Instance().m_LevelBigPackInfo->ClearedLevelCount;
    if (bigRewardVaule < cleared) activities::BigRewardManager::Instance().ShowBigRewardForm(false);
    bigRewardVaule = cleared;
  };
  // The tutorial has no big reward: its guide holds the screen, and the level screen shows no progress there.
  if (currentlevelData.level != kTutorialLevel)
    activities::BigRewardManager::Instance().BigPackInfoRequest(checkBigReward);
  for (std::size_t k = 2; k <= count; ++k) {
    tile = NextBox(*tile);
    if (!tile) break;
    tile->DoShow(static_cast<float>(k));
  }

  // The first tile takes no step, so 20 tiles give 19 reveal steps, plus 0.1 s, before play can
  // begin.
  const float end = static_cast<float>(count - 1) * kRevealStepSeconds + 0.1f;
  engine::DelayedCall(m_BoardLife, end, [this] {
    if (data::DataUserInfoManager::Instance().User().IsGuideDone(data::UserInfos::kFirstLevelGuide)) {
      gameState = EGameState::gaming;
    } else {
      const GuideConfig* first = GuideConfigInfo::Instance().GetGuideConfig(GuideConfigInfo::kFirstLevelStep);
      auto* ui = framework::Framework::Find<framework::UIComponent>();
      if (first && ui) {
        ui::UIExtension::OpenUIForm(*ui, ui::UIFormId::GuideForm, *first);
      } else {
        core::Log::Warning("The first level's guide has no step {0}", GuideConfigInfo::kFirstLevelStep);
      }
      // Play begins after the hand-over time even if no guide was opened; a state other than
      // loading, set in between, is kept.
      engine::DelayedCall(m_BoardLife, kGuideHandOverSeconds, [this] {
        if (gameState == EGameState::loading) gameState = EGameState::gaming;
      }).SetRealTime();
    }
    if (auto* sound = framework::Framework::Find<framework::SoundComponent>())
      data::SoundExtension::PlayUISound(*sound, kBoardReadySound);
    // On the tutorial level no figures were asked for, so this call only brings the count to 1 and
    // opens nothing.
    if (checkBigReward) checkBigReward();
  }).SetRealTime();
}

// The values stay in fields so that a resend can repeat them. Only a first call adds the stars and
// moves the level on, which is why the report sends `currentLevel` - 1: after level 7 the field
// holds 8 and the report says 7, on a repeat as well.
void GameManager::GameSuccessUpLoad(int num, int eliminate_elements, int isad, std::function<void()> callback,
                                    bool isFirst) {
  first = isFirst;
  gameSuccessUpLoad_num = num;
  gameSuccessUpLoad_eliminate_elements = eliminate_elements;
  gameSuccessUpLoad_isad = isad;
  if (isFirst) {
    starNum += num;
    currentLevel += 1;
  }
  GameSuccessUpLoadCallback = std::move(callback);
  GameSuccessUpLoadID = -1;  // no reply counts until the pipeline names the serial id
  SendLevelReport();
}

void GameManager::SendLevelReport() {
  std::vector<std::any> args{std::string(kLevelReportPath),
                             data::DataUserInfoManager::Instance().User().UserID,
                             gameSuccessUpLoad_isad,
                             gameSuccessUpLoad_num,
                             gameSuccessUpLoad_eliminate_elements,
                             currentLevel - 1};
  m_Requests.Run(SendRequest(std::move(args), this, &GameSuccessUpLoadID, {}));
}

// The serial id is not kept, so the reply to a prop report goes no further than the id check in
// OnWebRequestSuccess.
void GameManager::GamePropUpLoad(int id, int num) {
  std::vector<std::any> args{std::string(kPropReportPath),
                             data::DataUserInfoManager::Instance().User().UserID, id, num};
  m_Requests.Run(SendPropReport(std::move(args), this));
}

// A reply counts as bad if it cannot be read, has a code other than 0 or carries no data. After a
// first report, one bad reply opens the wait and sends the same values again; the next one closes
// the wait and shows the retry panel.
void GameManager::OnWebRequestSuccess(const net::InternalWebRequestSuccessEventArgs& event) {
  if (event.UserData != this) return;
  core::Log::Warning("GameManager OnWebRequestSuccess {0} {1}", event.WebRequestUri, event.SerialId);
  if (event.SerialId != GameSuccessUpLoadID) return;

  const auto reply = net::ReadReply<GameSuccessResult>(kLevelReportPath, event.GetWebResponseBytes());
  auto* ui = framework::Framework::Find<framework::UIComponent>();
  if (!reply || reply->code != 0 || !reply->data) {
    if (first) {
      if (ui && !ui::UIExtension::HasUIForm(*ui, kNetLoadingForm))
        m_ReportWait = ui::UIExtension::OpenUIForm(*ui, kNetLoadingForm);
      first = false;
      GameSuccessUpLoadID = -1;
      SendLevelReport();
    } else if (auto* requests = framework::Framework::Find<framework::WebRequestComponent>()) {
      // The wait would cover the restart that the retry panel offers.
      CloseReportWait();
      requests->RetryForm().Show();
    }
    return;
  }
  CloseReportWait();
  game_reward = reply->data->reward;
  // 0 marks the report as settled, against -1 for one whose serial id is not known yet.
  // OnWebRequestFailure reads it to leave the wait alone when no level report is pending.
  GameSuccessUpLoadID = 0;
  // Taken out of the field before it runs, so that a callback that starts a new report can store
  // its own there. The reward is already set by then.
  if (std::function<void()> callback = std::exchange(GameSuccessUpLoadCallback, {})) callback();
}

void GameManager::OnWebRequestFailure(const net::InternalWebRequestFailureEventArgs& event) {
  if (event.UserData != this) return;
  core::Log::Warning("GameManager OnWebRequestFailure {0} {1}", event.WebRequestUri, event.SerialId);
  // The pipeline tries again and then offers a restart, which the wait must not cover.
  if (GameSuccessUpLoadID != 0) CloseReportWait();
}

void GameManager::CloseReportWait() {
  auto* ui = framework::Framework::Find<framework::UIComponent>();
  if (!ui) return;
  // By its serial id, which also stops a wait whose layout is still loading.
  if (const std::optional<int> wait = std::exchange(m_ReportWait, std::nullopt)) ui->CloseForm(*wait);
  // A wait that was already open when the report needed one left no serial id here, so it is
  // looked up by its form id.
  if (ui::UGuiForm* waiting = ui::UIExtension::GetUIForm(*ui, kNetLoadingForm))
    ui::UIExtension::CloseUIForm(*ui, *waiting);
}

}  // namespace game

/*
 * Runs the level screen: it builds the board from the manager's level data, shows removals as a
 * line, flying stars and a combo, and keeps the clock, the hint timer and the props. SetMap is the
 * start of every board; it ends m_BoardLife first, which drops the delayed calls of the board
 * before. From then on events drive the form: a tap restarts the hint timer and starts the clock,
 * a removal raises the star count, and the one that clears the board leads through EndLevel to
 * Settle. Timers run on real time, and pausing kills them, so Resume rebuilds them from noted
 * start times.
 */
#include "game/GameForm.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "activities/bigreward/BigRewardManager.h"
#include "app/events/BigRewardEventArgs.h"
#include "app/events/ClickBoxEventArgs.h"
#include "app/events/GameDispelEventArgs.h"
#include "app/events/GameLoadSuccessEventArgs.h"
#include "app/events/GlobalNotifyCheckLuckyWithdrawEventArgs.h"
#include "app/events/GlobalNotifyGoldUpdateEventArgs.h"
#include "app/events/NotifyLuckWithdrawFormStateEventArgs.h"
#include "core/Format.h"
#include "core/Log.h"
#include "core/Random.h"
#include "data/DataActivityInfoManager.h"
#include "data/DataUserInfoManager.h"
#include "data/LevelBigPackInfo.h"
#include "data/RewardItem.h"
#include "data/SoundExtension.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/event/EventComponent.h"
#include "framework/sound/SoundComponent.h"
#include "framework/ui/UIComponent.h"
#include "game/BoxItem.h"
#include "game/GameManager.h"
#include "game/starItem.h"
#include "services/AdMediationComponent.h"
#include "services/InterstitialAdsManager.h"
#include "services/ReportComponent.h"
#include "services/ReportEventType.h"
#include "ui/UIExtension.h"
#include "ui/UIFormId.h"

namespace game {
namespace {

constexpr float kLineThickness = 10;
// Half of kLineThickness: the length by which a segment reaches into a corner.
constexpr float kLineJoint = 5;
constexpr float kLineSeconds = 0.2f;
// How long a star that has arrived stays out of starList before it can fly again.
constexpr float kStarReturnSeconds = 1;
constexpr float kBarSeconds = 0.1f;
constexpr float kBonusBarSeconds = 0.2f;
/// The combo text grows to this and back, in this long each way.
constexpr float kPulseScale = 1.5f;
constexpr float kPulseSeconds = 0.1f;
/// When the combo is readied after the board is built, and how long the burst's ready-only copy stays.
constexpr float kReadyComboAfterSeconds = 0.2f;
constexpr float kReadyComboSeconds = 0.1f;
/// Every digit that a combo's count can show.
constexpr const char* kAllDigits = "0123456789";
/// Between them, the clock's texts of these times show every digit: 01:23, 47:59 and 36:58.
constexpr int kClockWithEveryDigit[] = {1 * 60 + 23, 47 * 60 + 59, 36 * 60 + 58};
/// Far enough into the combo's burst that every part of it shows.
constexpr float kReadyBurstSeconds = 0.3f;
constexpr float kSetUpSeconds = 0.25f;
constexpr float kGridFreeSeconds = 0.2f;
// The wait between the removal that clears the board and the count of the time left into stars.
constexpr float kBonusDelaySeconds = 1.7f;
constexpr float kAdShuffleDelaySeconds = 0.5f;
constexpr float kPropSettleSeconds = 0.9f;
constexpr float kReviveCheckSeconds = 0.5f;
constexpr int kTimeSteps = 50;
// The cell size for a level whose row count CellSizeFor does not know; it is a size in layout
// units, not a number of cells.
constexpr int kCellsAnyOther = 100;

GameManager& Manager() {
  return GameManager::Instance();
}

data::UserInfos& User() {
  return data::DataUserInfoManager::Instance().User();
}

bool FirstGuideDone() {
  return User().IsGuideDone(data::UserInfos::kFirstLevelGuide);
}

std::string Clock(int seconds) {
  // A negative time shows as zero; 83 seconds give "01:23".
  return core::ToText(core::TimeSpan{static_cast<double>(std::max(seconds, 0))}, "mm\\:ss");
}

framework::UIComponent* Ui() {
  return framework::Framework::Find<framework::UIComponent>();
}

}  // namespace

engine::SceneObject& GameForm::FieldObject(std::size_t index) const {
  // An index past the list or an empty first target throws here, so that a form that does not
  // match the code fails as it is set up and not later in play.
  const std::vector<ui::SerializeFieldData>& fields = GetFieldsProperties();
  if (index >= fields.size() || !fields[index].Targets.front())
    throw std::runtime_error(core::Format("GameForm has no object in field {0}", index));
  return *fields[index].Targets.front();
}

// <GameForm fields="varGame_layout varLine_1 ... varReddot">: the order of the list below.
void GameForm::InitUIProperties() {
  // The numbers are positions in that list, so an entry put in the middle renumbers all the ones
  // after it here.
  varGame_layout = &GetField<engine::GridLayout>(0);
  varLine_1 = &GetField<engine::Image>(1);
  varLine_2 = &GetField<engine::Image>(2);
  varLine_3 = &GetField<engine::Image>(3);
  varAll_star = &FieldObject(4);
  varStar_silder = &GetField<engine::Image>(5);
  varLevel_text = &GetField<engine::Text>(6);
  varStar_num_text = &GetField<engine::Text>(7);
  varStar_1_light = &GetField<engine::Image>(8);
  varStar_2_light = &GetField<engine::Image>(9);
  varStar_3_light = &GetField<engine::Image>(10);
  varGold_num = &GetField<engine::Text>(11);
  varSet = &GetField<engine::Button>(12);
  varTime_text = &GetField<engine::Text>(13);
  varCombo_text = &GetField<engine::Text>(14);
  varTips_btn = &GetField<engine::Button>(15);
  varTips_num_text = &GetField<engine::Text>(16);
  varTips_ad = &GetField<engine::Image>(17);
  varSetup_btn = &GetField<engine::Button>(18);
  varSetup_num_text = &GetField<engine::Text>(19);
  varSetup_ad = &GetField<engine::Image>(20);
  m_ComboBurst = &GetField<engine::SkeletonAnimation>(21);
  varTimeIcon = &FieldObject(22);
  varSetstop = &FieldObject(23);
  varBigreward_btn = &GetField<engine::Button>(24);
  varReward_Slider = &GetField<engine::Slider>(25);
  varRewardVaule = &GetField<engine::Text>(26);
  varCombo_Slider = &FieldObject(27);
  varCombo_Slider_vaule = &GetField<engine::Image>(28);
  varReddot = &FieldObject(29);
}

void GameForm::OnInit(const framework::UserData& userData) {
  UGuiForm::OnInit(userData);
  // One finger plays: a second one could tap a tile of another pair in the same frame.
  engine::Engine::Current().GetInput().SetMultiTouchEnabled(false);
  // The combo bar and the clock keep their balance on screens taller than 9:16.
  const engine::Vec2 screen = engine::Engine::Current().ScreenSize();
  // A screen without a height counts as 9:16, which leaves both objects where they are.
  const float aspect = screen.y > 0 ? screen.x / screen.y : 0.5625f;
  for (engine::SceneObject* moved : {varCombo_Slider, varTime_text->Object().Parent()}) {
    engine::Vec2 position = moved->GetTransform().AnchoredPosition();
    // Half of the full correction is applied. On 1080 x 2400 the aspect is 0.45 and the ratio
    // 1.25, so an object at y = 400 would go to 500 and is put at 450.
    position.y += (position.y * 0.5625f / aspect - position.y) * 0.5f;
    moved->GetTransform().SetAnchoredPosition(position);
  }
}

void GameForm::InitTransformList() {
  engine::Assets& assets = engine::Engine::Current().GetAssets();
  // SetMap picks from this pair by row plus column, even or odd, which gives the chequered board.
  itemBgList = {assets.LoadSpriteByName("Game/cell_light"), assets.LoadSpriteByName("Game/cell_dark")};
  for (const auto& child : varGame_layout->Object().Children()) {
    // The order of the children matters: SetMap turns an index in this list into a row and a
    // column.
    if (auto* tile = child->TryGet<BoxItem>()) allBoxItem.push_back(tile);
  }
  allLineList = {varLine_1, varLine_2, varLine_3};
  for (const auto& child : varAll_star->Children()) {
    if (auto* star = child->TryGet<starItem>()) {
      starList.push_back(star);
      // The first star is also the pattern that FlyStar copies once the list has run empty. It
      // stays in the list and flies like the others.
      if (!starTransform) starTransform = star;
    }
  }
  // The lists are appended to, so a second pass on a later opening would enter every tile and star
  // twice.
  initTransformList = true;
}

const std::vector<engine::SpriteRef>& GameForm::TileSprites(int set) {
  // Looking up a set creates its entry, which stays empty for a number outside 1 to kTileSets.
  // SetMap then finds no picture for a kind and gives the tile a null sprite.
  std::vector<engine::SpriteRef>& sprites = allTypeSprietDic[set];
  if (sprites.empty() && set >= 1 && set <= kTileSets) {
    // A board shows one set: reading every set's pictures would crowd the frame that builds the first board.
    engine::Assets& assets = engine::Engine::Current().GetAssets();
    std::vector<engine::SpriteRef> loaded;
    for (int kind = 1; kind <= kKindsPerSet; ++kind)
      loaded.push_back(assets.LoadSpriteByName(core::Format("Tiles/set{0}_{1}", set, kind)));
    sprites = std::move(loaded);
  }
  return sprites;
}

void GameForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  varBigreward_btn->Object().SetActive(false);
  if (!initTransformList) InitTransformList();

  WhileOpen(
      framework::Events().Subscribe<app::GameDispelEventArgs>([this](const app::GameDispelEventArgs& event) {
        // An event whose user data holds no removal gives null here and is passed over.
        if (const GameDispel* removal = GameManager::DispelOf(event.userData)) OnGameDispel(*removal);
      }));
  WhileOpen(framework::Events().Subscribe<app::ClickBoxEventArgs>(
      [this](const app::ClickBoxEventArgs&) { OnOnClickBox(); }));
  WhileOpen(framework::Events().Subscribe<app::GlobalNotifyGoldUpdateEventArgs>(
      [this](const app::GlobalNotifyGoldUpdateEventArgs&) { UpdateGoldEvent(); }));
  WhileOpen(framework::Events().Subscribe<app::BigRewardEventArgs>(
      [this](const app::BigRewardEventArgs&) { UpdateBigRewardEvent(); }));
  WhileOpen(framework::Events().Subscribe<app::NotifyLuckWithdrawFormStateEventArgs>(
      [this](const app::NotifyLuckWithdrawFormStateEventArgs& event) {
        // Without a bool in the user data the event is ignored, and the clock stays as it is.
        if (const bool* isShow = event.userData.As<bool>()) UpdateLuckWithdrawForm(*isShow);
      }));
  // The props and the pause click themselves, since they act only in some states.
  WhileOpen(varSet->OnClick([this] { OnClickSetting(); }));
  WhileOpen(varSetup_btn->OnClick([this] { OnClickUpSet(); }));
  WhileOpen(varTips_btn->OnClick([this] { OnClickTips(); }));
  WhileOpen(varBigreward_btn->OnClick([this] { OnClickBigReward(); }));

  SetMap(false);
}

void GameForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  // Ended before the manager forgets the board, so that no delayed call of this form runs against
  // a board that is gone.
  m_BoardLife.End();
  // GetInstance may give null, so it is checked, unlike the reference that Manager() returns.
  if (GameManager* manager = GameManager::GetInstance()) manager->ForgetBoard();
  UGuiForm::OnClose(isShutdown, userData);
}

void GameForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  if (ui::UIExtension::IsBackReleasedFor(*this)) {
    // The back key acts as a tap on the pause button, including its check that a game is running.
    // The call belongs to the board and goes with it if the form closes within the delay.
    engine::DelayedCall(m_BoardLife, 0.05f, [this] { OnClickSetting(); }).SetRealTime();
  }
}

double GameForm::Now() const {
  // The clock that the tweens marked SetRealTime go by, so noted start times and running timers
  // can be reckoned against each other.
  return engine::Time().realNow;
}

int GameForm::CellSizeFor(const levelData& level) {
  // The tutorial level has its size whatever its number of rows; the other levels go by rows, and
  // an unknown number is logged and still gets a playable size.
  if (level.level == kTutorialLevel) return 180;
  switch (level.Rows()) {
    case 10: return 100;
    case 8: return 120;
    case 6: return 150;
    default: core::Log::Error("levelData.size[1] :  {0}", level.Rows()); return kCellsAnyOther;
  }
}

int GameForm::StarsFor(float collected, const std::vector<float>& need) {
  // A finished level earns at least one star, so need[0] is not looked at. With needs of 30, 60
  // and 90, a count of 59 gives 1, 60 gives 2 and 90 gives 3. A list with fewer than three entries
  // also gives 1.
  if (need.size() < 3) return 1;
  if (collected >= need[2]) return 3;
  if (collected >= need[1]) return 2;
  return 1;
}

void GameForm::SetMap(bool isAuto) {
  GameManager& manager = Manager();
  // First of all, so that no timer, hint or settlement of the board before can act on the new one.
  m_BoardLife.End();
  // Has to come before the level data and the list of kinds are read from the manager.
  manager.GameInit();
  m_levelData = manager.currentlevelData;
  // Taps, props, hints and the pause all ask for the gaming state, so they do nothing while the
  // board is being set up.
  manager.gameState = EGameState::loading;

  weakGuideTween.Kill();
  CanelTipsLine();
  // CanelTipsLine leaves a removal's line standing, and the call that would have hidden it ended
  // with the board's life.
  HideLines();
  comboTween.Kill();
  downTimeTween.Kill();
  combo = 0;
  currentStarNum = 0;
  isTip = false;
  isShowRevival = false;
  // Zero means that no hint timer was started on this board; Resume relies on it.
  weakGuidetTimetime = 0;
  SetDownTime = false;
  downTime = 0;
  m_LevelEnding = false;
  m_LastLight = 1;
  m_LastTilt = 8;
  for (starItem* star : starList) star->Object().SetActive(false);

  // Group 0 leaves the set open, and one is drawn for each build of the board.
  const int set = m_levelData.group != 0 ? m_levelData.group
                                         : engine::Engine::Current().GetRandom().Between(1, kTileSets);
  const std::vector<engine::SpriteRef>& sprites = TileSprites(set);

  // The layout was switched off after the last build and is needed again to place the tiles.
  varGame_layout->SetEnabled(true);
  const int cell = CellSizeFor(m_levelData);
  const int columns = m_levelData.Columns();
  const int rows = m_levelData.Rows();
  const float step = static_cast<float>(cell) + kGridSpacing;
  // Each cell is counted with one spacing, so 8 columns get 8 spacings although there are 7 gaps
  // between them; the margins are added on both sides.
  varGame_layout->GetTransform().SetSizeDelta({static_cast<float>(columns) * step + 2 * kGridMargin,
                                               static_cast<float>(rows) * step + 2 * kGridMargin});
  varGame_layout->SetCellSize({static_cast<float>(cell), static_cast<float>(cell)});
  varGame_layout->SetSpacing({kGridSpacing, kGridSpacing});
  varGame_layout->SetColumns(columns);
  // The distance between the centres of neighbouring cells. The tiles' slides, the line's segments
  // and the stars' starting places all measure with it, so it must be set before any tile is
  // moved.
  manager.boxSize = cell + static_cast<int>(varGame_layout->Spacing().x);

  manager.boxItemList.clear();
  const int cells = m_levelData.CellCount();
  for (std::size_t i = 0; i < allBoxItem.size(); ++i) {
    BoxItem& tile = *allBoxItem[i];
    if (static_cast<int>(i) < cells) {
      // The list runs row by row: with 6 columns, index 15 is row 2, column 3. Their sum is odd,
      // so the tile gets the second background.
      const Cell at{static_cast<int>(i) / columns, static_cast<int>(i) % columns};
      const int kind = manager.boxItemTypeList[i];
      // Kinds count from 1 and the sprites from 0. A kind of 0, or one beyond the set, has no
      // picture.
      const engine::SpriteRef icon =
          kind >= 1 && kind <= static_cast<int>(sprites.size()) ? sprites[kind - 1] : nullptr;
      manager.boxItemList.emplace_back(tile);
      // A tile measures 100 units at scale 1, so cells of 180 give it a scale of 1.8.
      tile.Init(at, kind, icon, itemBgList[(at.x + at.y) % 2], static_cast<float>(cell) / 100.f);
    } else {
      // Tiles beyond the level's cell count stay hidden and out of boxItemList.
      tile.Object().SetActive(false);
    }
  }
  varGame_layout->GetTransform().SetLocalScale(1);

  // One shuffle suffices: it goes on until a pair connects.
  if (!manager.CanDispel()) manager.Upset(0);
  SetUI();

  // The reveal waits until the layout has had time to place the tiles, and the wait runs on real
  // time like the other timers of the board.
  engine::DelayedCall(m_BoardLife, kSetUpSeconds, [this, isAuto] {
    if (auto* sound = framework::Framework::Find<framework::SoundComponent>())
      data::SoundExtension::PlayMusic(*sound, kLevelMusic);
    // A board entered through the clouds of Play waits for them to part, also while the tutorial is still
    // pending; the tutorial's own first board, which nothing covers, is revealed at once.
    const bool cloudsWait = ui::UIExtension::HasUIForm(framework::Framework::Get<framework::UIComponent>(),
                                                       ui::UIFormId::GameLoadingForm);
    if (isAuto || (!FirstGuideDone() && !cloudsWait)) {
      // Reached for an automatic rebuild, and for a pending tutorial that no loading form covers.
      // In the other cases the reveal does not start here: the event below tells that the board is
      // ready.
      Manager().StartReveal();
    } else {
      framework::Events().Fire(app::GameLoadSuccessEventArgs::EventId(),
                               app::GameLoadSuccessEventArgs::Create(framework::UserData(this)));
    }
    engine::DelayedCall(m_BoardLife, kGridFreeSeconds, [this] {
      // The tiles keep the places they were given, and from now on only their images move.
      varGame_layout->SetEnabled(false);
    }).SetRealTime();
  }).SetRealTime();
}

void GameForm::SetUI() {
  varSetstop->SetActive(false);
  UpdateGoldEvent();
  varLevel_text->SetText(Localize("Game.Title"));
  // The number of the level, although the field is called after the stars; the bar and its three
  // lights show the stars.
  varStar_num_text->SetText(std::to_string(Manager().currentLevel));
  m_ComboBurst->Object().SetActive(false);
  // The parent holds the clock as a whole, and a level without a time limit hides all of it.
  varTime_text->Object().Parent()->SetActive(m_levelData.time > 0);
  if (m_levelData.time > 0) varTime_text->SetText(Clock(m_levelData.time));
  varCombo_Slider->SetActive(false);
  // Not in the frame that builds the board, which has enough to do.
  engine::DelayedCall(m_BoardLife, kReadyComboAfterSeconds, [this] { ReadyCombo(); }).SetRealTime();
  m_BarTween.Kill();
  // An empty bar still has a small fill, which BarTarget adds as well, so that the first star does
  // not start from a different zero.
  varStar_silder->SetFillAmount(kEmptyBar);
  for (engine::Image* light : {varStar_1_light, varStar_2_light, varStar_3_light})
    light->Object().SetActive(false);
  UpdatePropButtons();
}

void GameForm::UpdatePropButtons() {
  const auto show = [](int count, engine::Text& number, engine::Image& ad) {
    // A button shows either its count or the ad sign: a count of 0 hides the number with its
    // parent and offers the ad.
    ad.Object().SetActive(count <= 0);
    number.Object().Parent()->SetActive(count > 0);
    if (count > 0) number.SetText(core::ToText(count, "N0", core::Culture::Invariant()));
  };
  show(User().GetPropCount(data::RewardItem::kHintPropId), *varTips_num_text, *varTips_ad);
  show(User().GetPropCount(data::RewardItem::kShufflePropId), *varSetup_num_text, *varSetup_ad);
}

void GameForm::UpdateGoldEvent() {
  varGold_num->SetText(core::ToText(User().GoldRewards.num, "N0", core::Culture::Invariant()));
}

void GameForm::FillBar(float target, float seconds, engine::Ease ease) {
  m_BarTween.Kill();
  // Starts from the fill now on screen, so that a removal made while the bar still moves carries
  // it on without a jump.
  m_BarTween = engine::ValueTo(m_BoardLife, varStar_silder->FillAmount(), target, seconds,
                               [this](float value) { varStar_silder->SetFillAmount(value); })
                   .SetEase(ease)
                   .SetRealTime();
}

float GameForm::BarTarget() const {
  const std::vector<float>& need = Manager().star_need;
  // Without three thresholds, or with a last one of zero, the divisor is 1, which keeps the
  // division valid; the cap below holds the bar at full.
  const float full = need.size() == 3 && need[2] > 0 ? need[2] : 1;
  // With a last threshold of 90, a count of 45 fills half of kBarSpan on top of kEmptyBar.
  return std::min(1.f, static_cast<float>(currentStarNum) * kBarSpan / full + kEmptyBar);
}

void GameForm::LightReachedStars() {
  const std::vector<float>& need = Manager().star_need;
  engine::Image* lights[] = {varStar_1_light, varStar_2_light, varStar_3_light};
  for (std::size_t i = 0; i < 3 && i < need.size(); ++i) {
    // The check for an active light makes each one pop up once per board. The count was raised
    // when the tiles were removed, so the first star to arrive can already light what the whole
    // removal earned, even two lights at once.
    if (static_cast<float>(currentStarNum) >= need[i] && !lights[i]->Object().IsActiveSelf()) {
      engine::SceneObject& light = lights[i]->Object();
      light.SetActive(true);
      light.GetTransform().SetLocalScale(0.3f);
      engine::ScaleTo(light, 1, 0.35f).SetEase(engine::Ease::OutBack).SetRealTime();
    }
  }
}

void GameForm::FlyStar(engine::Vec2 from, int light, float tilt, float time, bool down,
                       std::function<void()> onArrive) {
  // A star comes from the list if one is free and is copied from the pattern otherwise. With
  // neither, nothing flies and onArrive is not called.
  starItem* star = nullptr;
  if (!starList.empty()) {
    star = starList.back();
    starList.pop_back();
  } else if (starTransform) {
    engine::SceneObject& copy = starTransform->Object().Clone(varAll_star);
    copy.GetTransform().SetLocalScale(1);
    star = &copy.Get<starItem>();
  }
  if (!star) return;
  star->Object().SetActive(true);
  star->GetTransform().SetWorldPosition(from);
  engine::Image* lights[] = {varStar_1_light, varStar_2_light, varStar_3_light};
  // Lights are numbered from 1; a number outside 1 to 3 is brought to the nearest one.
  const engine::Vec2 end = lights[std::clamp(light, 1, 3) - 1]->GetTransform().WorldPosition();
  // The star may be destroyed before it is due back, so the delayed call holds a handle and checks
  // it.
  engine::Handle<starItem> handle(*star);
  star->DoMove(
      end, tilt, time,
      [this, handle, onArrive = std::move(onArrive)] {
        if (onArrive) onArrive();
        LightReachedStars();
        engine::DelayedCall(m_BoardLife, kStarReturnSeconds, [this, handle] {
          if (handle) starList.push_back(handle.Get());
        }).SetRealTime();
      },
      down);
}

void GameForm::OnGameDispel(const GameDispel& removal) {
  GameManager& manager = Manager();
  const std::vector<float>& need = manager.star_need;
  // The light is chosen by the count before this removal. With needs of 30, 60 and 90, a count of
  // 29 sends the stars to the first light even if they carry it past 30, while 30 sends them to
  // the second. Light and tilt are kept, since the time bonus in EndLevel reuses them.
  const float before = static_cast<float>(currentStarNum);
  if (need.size() == 3 && before < need[0]) {
    m_LastLight = 1, m_LastTilt = 8;
  } else if (need.size() == 3 && before < need[1]) {
    m_LastLight = 2, m_LastTilt = 27;
  } else {
    m_LastLight = 3, m_LastTilt = 8;
  }
  // Every cell of the path is worth a star, the two tiles included: a link over 4 cells adds 4.
  // The count rises now, and the flying stars only show it.
  currentStarNum += static_cast<int>(removal.path.size());
  const float target = BarTarget();

  BoxItem* start = removal.start.Get();
  if (start) {
    // The removal's line takes the place of a hint's.
    CanelTipsLine();
    isTip = false;
    ShowLine(removal.path, *start, true);
    const engine::Vec2 origin = start->Icon().GetTransform().WorldPosition();
    const float unit = static_cast<float>(manager.boxSize);
    const Cell first = removal.path.front();
    // One flag shared by all stars of this removal: whichever arrives first plays the sound and
    // fills the bar, and the others find it set.
    auto arrived = std::make_shared<bool>(false);
    for (const Cell cell : removal.path) {
      // The world and the layout share their units, so the cell's place is an offset from the first.
      const engine::Vec2 from = origin + engine::Vec2{unit * static_cast<float>(cell.y - first.y),
                                                      unit * static_cast<float>(first.x - cell.x)};
      engine::Image* lights[] = {varStar_1_light, varStar_2_light, varStar_3_light};
      const engine::Vec2 end = lights[m_LastLight - 1]->GetTransform().WorldPosition();
      // The distance is taken along the two axes and not straight: 300 across and 400 up count as
      // 700.
      const float time = (std::abs(end.x - from.x) + std::abs(end.y - from.y)) / kStarSpeed;
      FlyStar(from, m_LastLight, m_LastTilt, time, true, [this, arrived, target] {
        if (*arrived) return;
        *arrived = true;
        PlayUISound(kFirstStarSound);
        FillBar(target, kBarSeconds, engine::Ease::Linear);
      });
    }
  }

  combo += 1;
  // The sound climbs with the combo and stops at the fourth: a combo of 1 plays kComboSoundBase +
  // 1, and 4 or more plays kComboSoundBase + 4.
  PlayUISound(kComboSoundBase + std::min(std::max(combo, 1), 4));
  ShowCombo(static_cast<float>(manager.combo_limit_time), 1, true);

  // Comes last, so that the removal that clears the board is still counted and shown before the
  // level ends.
  if (removal.boardCleared) EndLevel();
}

// Draws a path with one image for each straight stretch. The pen walks from cell to cell, the
// current image grows by one unit per step, and a turn moves on to the next image. With a unit of
// 120, right, right, down gives one of 240 x 10 and one of 10 x 120, which the joints then
// lengthen to 245 and 125. With `hide` false the line stays until something else hides it.
void GameForm::ShowLine(const Path& path, BoxItem& start, bool hide) {
  for (engine::Image* line : allLineList) {
    line->GetTransform().SetSize({0, 0});
    line->Object().SetActive(false);
  }
  if (path.empty()) return;
  const float unit = static_cast<float>(Manager().boxSize);
  engine::Transform& parent = varLine_1->Object().Parent()->GetTransform();
  // The pen is in the space of the first line's parent and is used for all three images, so they
  // must share that parent. Its units must also be those of boxSize.
  engine::Vec2 pen = parent.ToLocal(start.Icon().GetTransform().WorldPosition());

  std::size_t image = 0;
  Direction previous = Direction::None;
  engine::Image* line = allLineList[0];
  line->Object().SetActive(true);
  line->GetTransform().SetLocalPosition(pen);
  for (std::size_t i = 1; i < path.size(); ++i) {
    const Direction heading = Heading(path[i - 1], path[i]);
    if (previous != Direction::None && heading != previous && image + 1 < allLineList.size()) {
      ++image;
      line = allLineList[image];
      line->Object().SetActive(true);
      line->GetTransform().SetLocalPosition(pen);
    }
    const bool across = heading == Direction::Left || heading == Direction::Right;
    engine::Transform& shape = line->GetTransform();
    // The pivot goes to the edge where the stretch begins, so that a growing size extends the
    // image in the direction of travel while its start stays on the pen.
    if (heading != previous) {
      switch (heading) {
        case Direction::Left: shape.SetPivot({1, 0.5f}); break;
        case Direction::Right: shape.SetPivot({0, 0.5f}); break;
        case Direction::Up: shape.SetPivot({0.5f, 0}); break;
        default: shape.SetPivot({0.5f, 1}); break;
      }
      shape.SetLocalPosition(pen);
      shape.SetSize(across ? engine::Vec2{0, kLineThickness} : engine::Vec2{kLineThickness, 0});
    }
    const engine::Vec2 size = shape.Size();
    shape.SetSize(across ? engine::Vec2{size.x + unit, kLineThickness}
                         : engine::Vec2{kLineThickness, size.y + unit});
    switch (heading) {
      case Direction::Left: pen.x -= unit; break;
      case Direction::Right: pen.x += unit; break;
      case Direction::Up: pen.y += unit; break;
      default: pen.y -= unit; break;
    }
    previous = heading;
  }
  // The segments overlap by half their thickness at each corner, so that the joints close.
  for (std::size_t i = 0; i <= image; ++i) {
    engine::Transform& shape = allLineList[i]->GetTransform();
    const engine::Vec2 size = shape.Size();
    // An upright stretch is at least one unit high, well above the thickness, so the height tells
    // the two directions apart.
    const bool across = size.y <= kLineThickness;
    // An end that meets another stretch gets the joint, and the two ends of the whole line do not.
    shape.SetSize(
        across ? engine::Vec2{size.x + (i > 0 ? kLineJoint : 0) + (i < image ? kLineJoint : 0), size.y}
               : engine::Vec2{size.x, size.y + (i > 0 ? kLineJoint : 0) + (i < image ? kLineJoint : 0)});
    if (i > 0) {
      const engine::Vec2 pivot = shape.Pivot();
      const engine::Vec2 at = shape.LocalPosition();
      // Moving back by the joint along the segment's own direction.
      const engine::Vec2 back{pivot.x == 0   ? -kLineJoint
                              : pivot.x == 1 ? kLineJoint
                                             : 0,
                              pivot.y == 0   ? -kLineJoint
                              : pivot.y == 1 ? kLineJoint
                                             : 0};
      // Growth goes away from the pivot, so a stretch after a corner has to step back to cover it.
      // One that runs down has its pivot at the top and moves up by 5.
      shape.SetLocalPosition(at + back);
    }
  }
  // A removal's line that is still up gives way to this one, and its end must not take this one along.
  m_LineHide.Kill();
  if (hide)
    m_LineHide = engine::DelayedCall(m_BoardLife, kLineSeconds, [this] { HideLines(); }).SetRealTime();
}

void GameForm::CanelTipsLine() {
  // Only a hint's line goes: the line of a removal stays for its moment, although the tap that made the
  // removal cancels the hint right after it.
  if (isTip || startTips || endTips) HideLines();
  // A handle is empty without a hint, so this may be called at any time. isTip is left as it is:
  // the callers clear it, and ShuffleAction still reads it after the call.
  if (BoxItem* tile = startTips.Get()) tile->CanelShowTipAnimtor();
  if (BoxItem* tile = endTips.Get()) tile->CanelShowTipAnimtor();
  startTips = {};
  endTips = {};
}

void GameForm::HideLines() {
  for (engine::Image* line : allLineList) line->Object().SetActive(false);
}

// A match shows pictures that nothing on the board has shown before: the selection's rim, the link's line,
// the flying star, the digits of the clock, the combo's burst while it plays and the glyphs of the combo text
// at every size that its pulse draws them at. The first match would make and pack them all in its own frames.
// Copies, drawn nowhere, ready them in the frames of the reveal, a few at a time: first the burst far into
// its animation, then the match's pieces, then the text, with every digit, through a pulse that rests at its
// top as a quick run of combos keeps it there.
void GameForm::ReadyCombo() {
  engine::SceneObject& burst =
      ReadyCopy(m_ComboBurst->Object(), *m_ComboBurst->Object().Parent(), kReadyComboSeconds);
  auto& animation = burst.Get<engine::SkeletonAnimation>();
  animation.SetAnimation(0, "animation", false);
  animation.Advance(kReadyBurstSeconds);
  // The rest follows in later frames, which the burst's pictures would crowd.
  engine::DelayedCall(m_BoardLife, kReadyComboSeconds, [this] {
    // Counted from SetUI, the burst is readied at 0.2 s, these pieces at 0.3 s and the combo text
    // at 0.4 s.
    ReadyMatch();
    engine::DelayedCall(m_BoardLife, kReadyComboSeconds, [this] { ReadyComboText(); }).SetRealTime();
  }).SetRealTime();
}

void GameForm::ReadyMatch() {
  // The copy gets a size of its own, since ShowLine can leave the original at zero, and an empty
  // rectangle draws nothing.
  ReadyCopy(varLine_1->Object(), *varLine_1->Object().Parent(), kReadyComboSeconds)
      .GetTransform()
      .SetSize({kLineThickness * 4, kLineThickness});
  if (starTransform) ReadyCopy(starTransform->Object(), *varAll_star, kReadyComboSeconds);
  // In the combo's area, where it lies under no layout group as it would among the tiles.
  if (!allBoxItem.empty()) {
    ReadyCopy(allBoxItem.front()->Object().At("info/select"), *m_ComboBurst->Object().Parent(),
              kReadyComboSeconds);
  }
  // The clock counts down through digits that its first showing did not have.
  if (m_levelData.time > 0) {
    for (int seconds : kClockWithEveryDigit) {
      engine::SceneObject& clock =
          ReadyCopy(varTime_text->Object(), *varTime_text->Object().Parent(), kReadyComboSeconds);
      clock.Get<engine::Text>().SetText(Clock(seconds));
    }
  }
}

void GameForm::ReadyComboText() {
  // The copy lives for three pulse times, 0.3 s, which is what growing, resting and shrinking take
  // together.
  engine::SceneObject& slider = ReadyCopy(*varCombo_Slider, *varCombo_Slider->Parent(), 3 * kPulseSeconds);
  // Looked up by name inside the copy, because varCombo_text points to the original.
  engine::SceneObject& text = slider.At(varCombo_text->Object().Name());
  text.Get<engine::Text>().SetText(ComboText(kAllDigits));
  text.GetTransform().SetLocalScale(1);
  engine::Sequence pulse = engine::NewSequence(text);
  pulse.Append(engine::ScaleTo(text, kPulseScale, kPulseSeconds))
      .AppendInterval(kPulseSeconds)
      .Append(engine::ScaleTo(text, 1, kPulseSeconds))
      .SetRealTime();
}

engine::SceneObject& GameForm::ReadyCopy(const engine::SceneObject& original, engine::SceneObject& parent,
                                         float seconds) {
  // The original is left alone. The copy is switched on because originals such as the burst are
  // hidden at this point, and every graphic below it is marked, so that none appears on screen.
  // The reference returned is good until the copy is destroyed after `seconds`, so callers must
  // not keep it.
  engine::SceneObject& copy = original.Clone(&parent);
  copy.SetActive(true);
  for (engine::Graphic* graphic : copy.AllInChildren<engine::Graphic>()) graphic->SetReadyOnly(true);
  // Owned by the copy and not by the board, so that the copy goes even when the board is built again first.
  engine::Handle<engine::SceneObject> handle(copy);
  engine::NewSequence(copy)
      .AppendInterval(seconds)
      .OnComplete([handle] {
        // The copy may have gone earlier together with its parent.
        if (handle) handle->Destroy();
      })
      .SetRealTime();
  return copy;
}

std::string GameForm::ComboText(const std::string& count) const {
  // The count comes as text so that ReadyComboText can pass all ten digits. The tags take effect
  // because ShowCombo turns on rich text.
  return core::Format(Localize("Game.Combo"),
                      core::Format("<size=50><color=#FFEA00> {0}<size=50></color>", count));
}

// `time` is how long the combo still holds, and `value` the fill that the bar starts from, where 0
// keeps the present fill. Resume uses that to go on from where the bar stopped.
void GameForm::ShowCombo(float time, float value, bool animate) {
  comboTween.Kill();
  combotimeTime = Now();
  // A single match is no combo yet: nothing is shown, but the timer runs. A second match within it
  // makes 2, and the bar and the text appear.
  if (combo <= 1) {
    comboTween = engine::DelayedCall(m_BoardLife, time, [this] { combo = 0; }).SetRealTime();
    return;
  }
  if (value != 0) varCombo_Slider_vaule->SetFillAmount(value);
  varCombo_Slider->SetActive(true);
  varCombo_text->SetRich(true);
  varCombo_text->SetText(ComboText(std::to_string(combo)));
  if (animate) {
    m_ComboBurst->Object().SetActive(true);
    // The tracks are cleared so that a burst still playing starts again from its beginning.
    m_ComboBurst->ClearTracks();
    m_ComboBurst->SetAnimation(0, "animation", false);
    comboSequece.Kill();
    engine::SceneObject& text = varCombo_text->Object();
    comboSequece = engine::NewSequence(text);
    comboSequece.Append(engine::ScaleTo(text, kPulseScale, kPulseSeconds))
        .Append(engine::ScaleTo(text, 1, kPulseSeconds));
    comboSequece.SetRealTime();
  }
  // The draining bar is the timer itself: when it reaches zero, the combo ends and the next match
  // counts as the first.
  comboTween = engine::ValueTo(m_BoardLife, varCombo_Slider_vaule->FillAmount(), 0.f, time,
                               [this](float fill) { varCombo_Slider_vaule->SetFillAmount(fill); })
                   .SetEase(engine::Ease::Linear)
                   .SetRealTime()
                   .OnComplete([this] {
                     varCombo_Slider->SetActive(false);
                     combo = 0;
                   });
}

void GameForm::ShowTimeToStar(float time) {
  // Only the text runs down; downTime keeps its value.
  const int from = downTime;
  engine::ValueTo(m_BoardLife, static_cast<float>(from), 0.f, time,
                  [this, time, from](float value) {
                    // Fifty even steps down to nothing.
                    const float stepSize = static_cast<float>(from) / kTimeSteps;
                    // From 100 seconds a step is 2, so a value of 51 is rounded up to 52 and shows
                    // "00:52". A start of zero has no steps and shows zero.
                    const float stepped = stepSize > 0 ? std::ceil(value / stepSize) * stepSize : 0;
                    varTime_text->SetText(Clock(static_cast<int>(std::ceil(stepped))));
                    (void)time;
                  })
      .SetEase(engine::Ease::Linear)
      .SetRealTime();
}

void GameForm::EndLevel() {
  // The flag is cleared in SetMap, so a board is settled once.
  if (m_LevelEnding) return;
  m_LevelEnding = true;
  GameManager& manager = Manager();
  downTimeTween.Kill();
  weakGuideTween.Kill();
  // Whole stars only: 47 seconds left at 5 seconds a star give 9. A rate of zero gives none, and
  // so does a level without a clock, where downTime stays 0.
  const int bonus = manager.remaining_time_to_star > 0 ? downTime / manager.remaining_time_to_star : 0;
  if (bonus > 0) {
    engine::DelayedCall(m_BoardLife, kBonusDelaySeconds, [this, bonus] {
      ShowTimeToStar(static_cast<float>(bonus) * 0.1f);
      // Added before Settle reads the count, which the longer wait below makes sure of.
      currentStarNum += bonus;
      const float target = BarTarget();
      FillBar(target, kBonusBarSeconds, engine::Ease::OutQuad);
      auto arrived = std::make_shared<bool>(false);
      for (int k = 0; k < bonus; ++k) {
        engine::DelayedCall(m_BoardLife, static_cast<float>(k) * 0.1f, [this, k, arrived, target] {
          // Each star flies 0.02 s shorter than the one before, from 0.5 s down to 0.1 s, which
          // star number 20 is the first to reach, counting from 0.
          const float time = std::max(0.1f, std::min(0.5f, 0.5f - 0.02f * static_cast<float>(k)));
          FlyStar(varTimeIcon->GetTransform().WorldPosition(), m_LastLight, m_LastTilt, time, false,
                  [this, arrived, target] {
                    if (*arrived) return;
                    *arrived = true;
                    PlayUISound(kTimeBonusSound);
                    FillBar(target, kBonusBarSeconds, engine::Ease::OutQuad);
                  });
        }).SetRealTime();
      }
    }).SetRealTime();
  }
  // Long enough for the last star. With 9 of them the count starts at 1.7 s, the last leaves at
  // 2.5 s and flies for 0.34 s, and the level is settled at 3.1 s.
  const float settle = (bonus > 0 ? 2.2f : 1.2f) + static_cast<float>(bonus) * 0.1f;
  engine::DelayedCall(m_BoardLife, settle, [this] { Settle(); }).SetRealTime();
}

void GameForm::Settle() {
  GameManager& manager = Manager();
  const int stars = StarsFor(static_cast<float>(currentStarNum), manager.star_need);
  // Holds just the number and looks up the UI when it runs, so it does not depend on this form
  // while an ad is showing.
  const auto open = [stars] {
    if (auto* ui = Ui()) ui::UIExtension::OpenUIForm(*ui, ui::UIFormId::GameSuccessForm, stars);
  };
  // Below this level the result opens directly; from it on, opening the result is handed to the
  // ads manager.
  if (manager.currentLevel >= manager.interstitialAdsStartLevel) {
    services::InterstitialAdsManager& ads = services::InterstitialAdsManager::Instance();
    ads.AddProgress(services::InterstitialAdsNodeType::AfterLevelSettlement);
    ads.CheckAndShowInterstitialAds(open);
  } else {
    open();
  }
}

// Timers, props and revive.

void GameForm::OnOnClickBox() {
  // Any accepted tap takes the hint away and starts the wait for the next one afresh.
  CanelTipsLine();
  isTip = false;
  // The clock starts with the first tap and not with the reveal, and SetDownTime keeps later taps
  // from setting it back.
  if (!SetDownTime && m_levelData.time > 0) {
    downTime = m_levelData.time;
    SetDownTime = true;
    timeTime = 0;
    StartShowDownTime();
  }
  if (Manager().gameState != EGameState::win) {
    DownTimeShowTips(static_cast<float>(Manager().weakGuideTipsTime));
  } else {
    weakGuideTween.Kill();
  }
}

void GameForm::StartShowDownTime() {
  downTimeTween.Kill();
  varTime_text->SetText(Clock(downTime));
  // The start of the running second; Resume works out from it how much of that second was left at
  // a pause.
  timeTime = Now();
  ArmTick(1);
}

void GameForm::ArmTick(float seconds) {
  downTimeTween.Kill();
  downTimeTween = engine::DelayedCall(m_BoardLife, std::max(seconds, 0.f), [this] { Tick(); }).SetRealTime();
}

void GameForm::Tick() {
  const EGameState state = Manager().gameState;
  // Returning without a new timer ends the clock for good once the level is won or lost.
  if (state == EGameState::fail || state == EGameState::win) return;
  downTime -= 1;
  if (downTime > 0) {
    StartShowDownTime();
    return;
  }
  varTime_text->SetText("00:00");
  framework::UIComponent* ui = Ui();
  // The first time the clock runs out, the form for going on is offered. Revival sets the flag, so
  // the second time the level is lost.
  if (!isShowRevival) {
    weakGuideTween.Kill();
    if (ui) ui::UIExtension::OpenUIForm(*ui, ui::UIFormId::GameTimeOverForm);
  } else if (ui) {
    ui::UIExtension::OpenUIForm(*ui, ui::UIFormId::GameFailForm);
  }
}

void GameForm::DownTimeShowTips(float time) {
  if (m_levelData.level == kTutorialLevel) return;
  weakGuideTween.Kill();
  // Noted so that Resume and Revival can work out what is left of the wait.
  weakGuidetTimetime = Now();
  weakGuideTween =
      engine::DelayedCall(m_BoardLife, std::max(time, 0.f), [this] { ShowTipsLine(); }).SetRealTime();
}

// Tells whether a hint has come up, since OnClickTips charges the prop only then.
bool GameForm::ShowTipsLine() {
  GameManager& manager = Manager();
  if (isTip || manager.gameState != EGameState::gaming) return false;
  // The paths are read only after CanDispel has found a pair, and the first of them is the one
  // shown.
  if (!manager.CanDispel() || manager.allPath.empty()) return false;
  const Path& path = manager.allPath.front();
  BoxItem* first = nullptr;
  BoxItem* last = nullptr;
  for (const engine::Handle<BoxItem>& tile : manager.boxItemList) {
    if (!tile) continue;
    if (tile->Coordinate() == path.front()) first = tile.Get();
    if (tile->Coordinate() == path.back()) last = tile.Get();
  }
  // Both ends are needed, for the line begins at one tile and both of them wobble.
  if (!first || !last) return false;
  isTip = true;
  startTips = engine::Handle<BoxItem>(*first);
  endTips = engine::Handle<BoxItem>(*last);
  ShowLine(path, *first, false);
  first->ShowTipsAnimtor();
  last->ShowTipsAnimtor();
  return true;
}

void GameForm::OnClickTips() {
  GameManager& manager = Manager();
  // With a hint already on the board the button does nothing, so a second tap costs no prop and
  // shows no ad.
  if (!FirstGuideDone() || manager.gameState != EGameState::gaming || isTip) return;
  PlayUISound(data::SoundExtension::kClickSound);
  constexpr int id = data::RewardItem::kHintPropId;
  if (User().GetPropCount(id) > 0) {
    // A hint that shows nothing (only while tiles slide) costs nothing.
    if (ShowTipsLine()) SpendProp(id);
    return;
  }
  // With no prop left an ad stands in for it, and the hint comes up as soon as the reward is
  // granted.
  ShowPropAd(services::ReportEventType::Prop_tip, [](GameForm& form) {
    form.ShowTipsLine();
    form.AdsPropCallback(id);
    form.UpdatePropButtons();
  });
}

void GameForm::SpendProp(int id) {
  User().AddUserRewardInfo(data::RewardItem(id, core::Decimal(-1), data::RewardItem::kPropType));
  UpdatePropButtons();
  Manager().GamePropUpLoad(id, -1);
}

void GameForm::ShowPropAd(services::ReportEventType adSpace, std::function<void(GameForm&)> grant) {
  // The form may be gone by the time the ad ends. The handle then gives null, and the reward is
  // neither reported nor granted.
  engine::Handle<GameForm> self(*this);
  services::AdMediationComponent::Instance().ShowMainRewardAD(
      [self, adSpace, grant = std::move(grant)](bool success, const std::optional<platform::AdInfo>& info) {
        GameForm* form = self.Get();
        if (!success || !form) return;
        if (info) {
          if (auto* report = framework::Framework::Find<services::ReportComponent>())
            report->CreateADSReport(adSpace, *info);
        }
        grant(*form);
      });
}

void GameForm::ShuffleAction() {
  CanelTipsLine();
  // Still tells whether a hint was up, since the call above leaves it. That hint had used up its
  // timer, so a new wait begins; without one, the pending timer just runs on.
  if (isTip) {
    isTip = false;
    DownTimeShowTips(static_cast<float>(Manager().weakGuideTipsTime));
  }
  Manager().Upset(GameManager::kShuffleSeconds);
}

void GameForm::OnClickUpSet() {
  GameManager& manager = Manager();
  // A shuffle is refused while tiles slide or vanish.
  if (!FirstGuideDone() || manager.gameState != EGameState::gaming || manager.ItemMovingOrDispel()) return;
  PlayUISound(data::SoundExtension::kClickSound);
  constexpr int id = data::RewardItem::kShufflePropId;
  if (User().GetPropCount(id) > 0) {
    ShuffleAction();
    SpendProp(id);
    return;
  }
  ShowPropAd(services::ReportEventType::Prop_setup, [](GameForm& form) {
    // Tied to the board, so the delayed shuffle cannot fall on a board built in the meantime.
    engine::DelayedCall(form.m_BoardLife, kAdShuffleDelaySeconds, [&form] {
      form.ShuffleAction();
      form.AdsPropCallback(id);
      form.UpdatePropButtons();
      framework::Events().Fire(&form, app::GlobalNotifyCheckLuckyWithdrawEventArgs::Create(&form));
    }).SetRealTime();
  });
}

void GameForm::AdsPropCallback(int id) {
  GameManager& manager = Manager();
  // One of the props earned is used up by the action just carried out: with an ad_prop of 3 the
  // player keeps 2.
  User().AddUserRewardInfo(
      data::RewardItem(id, core::Decimal(manager.ad_prop - 1), data::RewardItem::kPropType));
  manager.GamePropUpLoad(id, 2);
  // Tied to the form and not to the board, so that a board rebuilt within the delay does not drop
  // the second report.
  engine::DelayedCall(Life(), kPropSettleSeconds, [this, id] {
    Manager().GamePropUpLoad(id, -1);
    framework::Events().Fire(this, app::GlobalNotifyCheckLuckyWithdrawEventArgs::Create(this));
  }).SetRealTime();
}

void GameForm::OnClickSetting() {
  if (Manager().gameState != EGameState::gaming) return;
  varSetstop->SetActive(true);
  PlayUISound(data::SoundExtension::kClickSound);
  weakGuideTween.Kill();
  // The moment of the pause is handed to Resume, which subtracts it from the noted start times, so
  // that the time spent in the settings does not count.
  const double pausedAt = Now();
  downTimeTween.Kill();
  comboTween.Kill();
  engine::Handle<GameForm> self(*this);
  // The settings form may outlive this one, so the callback holds a handle and does nothing once
  // the form is gone.
  std::function<void()> resume = [self, pausedAt] {
    if (GameForm* form = self.Get()) form->Resume(pausedAt);
  };
  if (auto* ui = Ui()) ui::UIExtension::OpenUIForm(*ui, ui::UIFormId::GameSettingForm, resume);
}

void GameForm::Resume(double pausedAt) {
  GameManager& manager = Manager();
  varSetstop->SetActive(false);
  if (m_levelData.time > 0) {
    manager.gameState = EGameState::stop;
    manager.gameState = EGameState::gaming;
    // Finishes the second that was cut off: begun at 100.0 and paused at 100.4, it has 0.6 s to
    // go. Before the first tap there is no clock to go on with.
    if (SetDownTime) ArmTick(static_cast<float>(timeTime - pausedAt + 1));
  }
  if (combo > 0) {
    // With a limit of 5 s, a match at 100 and a pause at 102 leave 3 s. The fill of 0 keeps the
    // bar where it stopped, and no burst is played.
    ShowCombo(static_cast<float>(combotimeTime - pausedAt + manager.combo_limit_time), 0, false);
  }
  if (weakGuidetTimetime != 0) {
    DownTimeShowTips(static_cast<float>(weakGuidetTimetime - pausedAt + manager.weakGuideTipsTime));
  }
}

void GameForm::Revival() {
  GameManager& manager = Manager();
  // Has to be set before the clock runs out again, as Tick then opens the fail form in place of
  // the offer.
  isShowRevival = true;
  downTime = manager.resurrection_time;
  StartShowDownTime();
  // The old wait goes on: started 40 s ago with 15 s to run, it gives -25, which DownTimeShowTips
  // raises to 0, so the hint comes at once.
  DownTimeShowTips(static_cast<float>(weakGuidetTimetime - Now() + manager.weakGuideTipsTime));
  engine::DelayedCall(Life(), kReviveCheckSeconds, [this] {
    framework::Events().Fire(this, app::GlobalNotifyCheckLuckyWithdrawEventArgs::Create(this));
  }).SetRealTime();
}

void GameForm::OnClickBigReward() {
  PlayUISound(data::SoundExtension::kClickSound);
  activities::BigRewardManager::Instance().ShowBigRewardForm(true);
}

void GameForm::UpdateBigRewardEvent() {
  const data::LevelBigPackInfo& pack = *data::DataActivityInfoManager::Instance().m_LevelBigPackInfo;
  // The tutorial does not show the button, nor does a pack with none left.
  if (m_levelData.level == kTutorialLevel || pack.LeftCount <= 0) {
    varBigreward_btn->Object().SetActive(false);
    return;
  }
  varBigreward_btn->Object().SetActive(true);
  // Keeps the division valid when no levels are required; 3 cleared of 5 put the slider at 0.6.
  const int required = std::max(pack.RequiredLevelCount, 1);
  varReward_Slider->SetValue(static_cast<float>(pack.ClearedLevelCount) / static_cast<float>(required));
  varRewardVaule->SetText(core::Format("{0}/{1}", pack.ClearedLevelCount, pack.RequiredLevelCount));
  // The dot appears when the count has exactly reached the requirement, not when it is past it.
  varReddot->SetActive(pack.ClearedLevelCount == pack.RequiredLevelCount);
}

void GameForm::ClearBigReward() {
  const data::LevelBigPackInfo& pack = *data::DataActivityInfoManager::Instance().m_LevelBigPackInfo;
  if (pack.LeftCount <= 0) {
    varBigreward_btn->Object().SetActive(false);
    return;
  }
  varBigreward_btn->Object().SetActive(true);
  // The progress is shown as zero without a look at ClearedLevelCount, whatever the pack still
  // holds.
  varReward_Slider->SetValue(0);
  varReddot->SetActive(false);
  varRewardVaule->SetText(core::Format("{0}/{1}", 0, pack.RequiredLevelCount));
}

void GameForm::UpdateLuckWithdrawForm(bool isShow) {
  // Before the first tap, or on a level without a limit, there is no clock to hold or to let go
  // on.
  if (!downTimeTween) return;
  if (isShow) {
    downTimeTween.Pause();
  } else {
    downTimeTween.Play();
  }
}

}  // namespace game

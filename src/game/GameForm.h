// The level screen: the board of the current level, the gold, level number, countdown, star bar and combo,
// and the two props. It draws the line of each removal, flies a star for each of its cells into the bar,
// counts left-over time into stars at the end and opens the success form. Its timers, props, pause, idle
// hint and revive follow the same story further down the file.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Handle.h"
#include "engine/task/Lifetime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/rules/Cell.h"
#include "game/rules/levelData.h"
#include "services/ReportEventType.h"
#include "ui/UGuiForm.h"

namespace engine {
class Button;
class GridLayout;
class Image;
class SkeletonAnimation;
class Slider;
class Text;
}  // namespace engine

namespace game {

class BoxItem;
class starItem;
struct GameDispel;

class GameForm final : public ui::UGuiForm {
 public:
  static constexpr int kFirstStarSound = 8;
  static constexpr int kComboSoundBase = 10;
  static constexpr int kTimeBonusSound = 20;
  static constexpr int kLevelMusic = 1;
  static constexpr float kEmptyBar = 0.09f;
  static constexpr float kBarSpan = 0.51f;
  static constexpr float kGridSpacing = 5;
  static constexpr float kGridMargin = 15;
  static constexpr float kStarSpeed = 1500;

  /// Builds or rebuilds the current level; `isAuto` reveals it at once, without the entry transition.
  void SetMap(bool isAuto);

  void OnClickTips();
  void OnClickUpSet();
  /// The time-over form's rewarded ad went well: the clock starts again, once a level.
  void Revival();
  void ClearBigReward();
  /// Shows the progress towards the big reward, which the big-pack reply announces.
  void UpdateBigRewardEvent();

  /// The cell size of the board on screen, by its rows.
  static int CellSizeFor(const levelData& level);
  /// The stars of a level by the path cells collected.
  static int StarsFor(float collected, const std::vector<float>& need);

  int Combo() const { return combo; }
  int DownTime() const { return downTime; }
  float CurrentStarNum() const { return static_cast<float>(currentStarNum); }
  bool IsShowRevival() const { return isShowRevival; }
  bool IsTipShown() const { return isTip; }

 protected:
  void InitUIProperties() override;
  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  engine::SceneObject& FieldObject(std::size_t index) const;
  void InitTransformList();
  /// The pictures of a tile set by kind, read when a board first shows that set.
  const std::vector<engine::SpriteRef>& TileSprites(int set);
  void SetUI();
  void OnGameDispel(const GameDispel& removal);
  void OnOnClickBox();
  void ShowLine(const Path& path, BoxItem& start, bool hide);
  void CanelTipsLine();
  void HideLines();
  void ShowCombo(float time, float value, bool animate);
  /// Readies the first showing of a match and its combo while the board is revealed.
  void ReadyCombo();
  void ReadyMatch();
  void ReadyComboText();
  /// A copy, drawn nowhere, that readies the object's pictures for that long and goes.
  engine::SceneObject& ReadyCopy(const engine::SceneObject& original, engine::SceneObject& parent,
                                 float seconds);
  /// The combo text with that count.
  std::string ComboText(const std::string& count) const;
  void ShowTimeToStar(float time);
  void UpdateGoldEvent();
  void UpdatePropButtons();
  void FlyStar(engine::Vec2 from, int light, float tilt, float time, bool down,
               std::function<void()> onArrive);
  void LightReachedStars();
  float BarTarget() const;
  void FillBar(float target, float seconds, engine::Ease ease);
  void EndLevel();
  void Settle();

  void StartShowDownTime();
  void ArmTick(float seconds);
  void Tick();
  void DownTimeShowTips(float time);
  bool ShowTipsLine();
  void AdsPropCallback(int id);
  /// Takes one of the prop from the stock, and tells the backend.
  void SpendProp(int id);
  /// A rewarded ad; `grant` runs when it was watched and the form is still there.
  void ShowPropAd(services::ReportEventType adSpace, std::function<void(GameForm&)> grant);
  void OnClickSetting();
  void OnClickBigReward();
  void UpdateLuckWithdrawForm(bool isShow);
  void Resume(double pausedAt);
  void ShuffleAction();
  double Now() const;

  engine::GridLayout* varGame_layout = nullptr;
  engine::Image* varLine_1 = nullptr;
  engine::Image* varLine_2 = nullptr;
  engine::Image* varLine_3 = nullptr;
  engine::SceneObject* varAll_star = nullptr;
  engine::Image* varStar_silder = nullptr;
  engine::Text* varLevel_text = nullptr;
  engine::Text* varStar_num_text = nullptr;
  engine::Image* varStar_1_light = nullptr;
  engine::Image* varStar_2_light = nullptr;
  engine::Image* varStar_3_light = nullptr;
  engine::Text* varGold_num = nullptr;
  engine::Button* varSet = nullptr;
  engine::Text* varTime_text = nullptr;
  engine::Text* varCombo_text = nullptr;
  engine::Button* varTips_btn = nullptr;
  engine::Text* varTips_num_text = nullptr;
  engine::Image* varTips_ad = nullptr;
  engine::Button* varSetup_btn = nullptr;
  engine::Text* varSetup_num_text = nullptr;
  engine::Image* varSetup_ad = nullptr;
  engine::SkeletonAnimation* m_ComboBurst = nullptr;
  engine::SceneObject* varTimeIcon = nullptr;
  engine::SceneObject* varSetstop = nullptr;
  engine::Button* varBigreward_btn = nullptr;
  engine::Slider* varReward_Slider = nullptr;
  engine::Text* varRewardVaule = nullptr;
  engine::SceneObject* varCombo_Slider = nullptr;
  engine::Image* varCombo_Slider_vaule = nullptr;
  engine::SceneObject* varReddot = nullptr;

  std::map<int, std::vector<engine::SpriteRef>> allTypeSprietDic;
  std::vector<engine::SpriteRef> itemBgList;
  std::vector<BoxItem*> allBoxItem;
  std::vector<engine::Image*> allLineList;
  std::vector<starItem*> starList;
  starItem* starTransform = nullptr;
  levelData m_levelData;
  bool initTransformList = false;
  bool SetDownTime = false;
  bool isShowRevival = false;
  int currentStarNum = 0;
  engine::Handle<BoxItem> startTips;
  engine::Handle<BoxItem> endTips;
  engine::Tween downTimeTween;
  int downTime = 0;
  double timeTime = 0;
  int combo = 0;
  engine::Tween comboTween;
  /// The moment after which a removal's line goes.
  engine::Tween m_LineHide;
  double combotimeTime = 0;
  engine::Sequence comboSequece;
  engine::Tween weakGuideTween;
  double weakGuidetTimetime = 0;
  bool isTip = false;
  int m_LastLight = 1;
  float m_LastTilt = 8;
  bool m_LevelEnding = false;
  engine::Tween m_BarTween;

  /// Delayed steps of the board on screen: ended by a rebuild and by closing.
  engine::Lifetime m_BoardLife;
};

}  // namespace game

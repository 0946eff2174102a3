// One tile of the board: its kind and cell, the taps that select and match it, and every motion of its image.
// The tile object stays in the grid slot it was built in; only "info" moves, and it is always sent to the
// place of the tile's cell, so that an image never ends beside its cell however moves overlap.
#pragma once

#include <functional>

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/rules/Cell.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class BoxItem final : public engine::Component {
 public:
  static constexpr int kTapSound = 15;
  static constexpr int kMismatchSound = 10;
  static constexpr float kPopSeconds = 0.05f;
  static constexpr float kSettleSeconds = 0.02f;
  static constexpr float kPulseSeconds = 0.1f;
  static constexpr float kGuideDelaySeconds = 0.05f;

  void Init(Cell coo, int type, engine::SpriteRef icon, engine::SpriteRef background, float size);

  int IconType() const { return iconType; }
  Cell Coordinate() const { return coordinate; }
  Cell MoveEndCoordinate() const { return moveEndCoordinate; }
  /// The cell of the grid slot the tile object was built in.
  Cell Slot() const { return m_Slot; }
  bool IsOnBoard() const { return ishave; }
  engine::SceneObject& Infotra() const { return *infotra; }
  engine::SceneObject& Icon() const;

  void DoShow(float time);
  void CanelChooseState();
  void DoDispel();
  /// Slides by `num` cells: the cell changes at once and the image follows in num x 0.4 s.
  void DoMove(int num, int direction, std::function<void()> callback = {});
  /// Slides the image from where it stands to the tile's cell, at 0.4 s a cell.
  void SlideToCell(std::function<void()> callback = {});
  /// Glides the image to the tile's cell after a shuffle.
  void ChangeLocation(float time);
  void ShowTipsAnimtor();
  void CanelShowTipAnimtor();
  void DOShake();
  void UpSet(Cell cell) { coordinate = cell; }

  /// The local place of "info" that shows the tile on `cell`.
  engine::Vec2 PlaceOf(Cell cell) const;

  bool setShowAnimator = false;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Bind();
  void OnClick();
  void Select();
  void Pulse(float delay);
  void ResetWobble();
  void SendImage(float seconds, engine::Ease ease);
  bool GuideRunning() const;

  engine::Image* bgImage = nullptr;
  engine::Image* icon = nullptr;
  engine::Button* btn = nullptr;
  engine::SkeletonAnimation* m_SelectAnimation = nullptr;
  engine::SkeletonAnimation* m_HintAnimation = nullptr;
  engine::SceneObject* infotra = nullptr;
  int iconType = 0;
  Cell coordinate;
  Cell moveEndCoordinate;
  Cell m_Slot;
  float transformSize = 1;
  bool initOk = false;
  engine::Sequence tipsSeque;
  bool ishave = true;
  engine::Tween ClickTween;
  engine::Tween m_MoveTween;
  bool Select_guide = false;
};

}  // namespace game

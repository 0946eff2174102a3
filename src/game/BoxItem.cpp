/*
 * Handles the taps on one tile and moves its image. A tap plays out against the selection that all
 * tiles share in GameManager, and ends in a select, a deselect, a removal or a mismatch. For
 * motion the cell changes first and the image follows: SendImage takes "info" to
 * PlaceOf(coordinate), whichever method asked. Bind has to run before anything else touches the
 * children, and Init then resets the tile for each new board.
 */
#include "game/BoxItem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/events/ClickBoxEventArgs.h"
#include "data/SoundExtension.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/Framework.h"
#include "framework/event/EventComponent.h"
#include "framework/sound/SoundComponent.h"
#include "game/GameManager.h"
#include "game/guide/GuideConfigInfo.h"

namespace game {
namespace {

constexpr float kPressedScale = 0.8f;
constexpr float kPopScale = 1.2f;

void PlayUISound(int id) {
  if (auto* sound = framework::Framework::Find<framework::SoundComponent>())
    data::SoundExtension::PlayUISound(*sound, id);
}

}  // namespace

void BoxItem::OnCreate() {
  Bind();
}

void BoxItem::OnDestroy() {
  initOk = false;
}

void BoxItem::Bind() {
  // OnCreate and Init both call this, and whichever comes first does the work. A second pass would
  // hook the button again, and one tap would then run OnClick twice.
  if (initOk) return;
  bgImage = &Object().Get<engine::Image>("bg");
  infotra = &Object().At("info");
  icon = &Object().Get<engine::Image>("info/icon");
  m_SelectAnimation = &Object().Get<engine::SkeletonAnimation>("info/select");
  m_HintAnimation = &Object().Get<engine::SkeletonAnimation>("info/hint");
  btn = &Object().At("info/icon").Get<engine::Button>();
  Life().Hold(btn->OnClick([this] { OnClick(); }));
  initOk = true;
}

engine::SceneObject& BoxItem::Icon() const {
  return icon->Object();
}

void BoxItem::Init(Cell coo, int type, engine::SpriteRef iconSprite, engine::SpriteRef background,
                   float size) {
  Bind();
  Object().SetActive(true);
  m_SelectAnimation->Object().SetActive(false);
  m_HintAnimation->Object().SetActive(false);
  tipsSeque = {};
  setShowAnimator = false;
  Select_guide = false;

  iconType = type;
  // The slot is the origin that PlaceOf measures from; the moves below change the cell and leave
  // the slot alone.
  coordinate = moveEndCoordinate = m_Slot = coo;
  transformSize = size;
  GetTransform().SetLocalScale(size);

  engine::KillTweensOf(*infotra);
  m_MoveTween = {};
  infotra->GetTransform().SetLocalPosition({0, 0});
  infotra->SetActive(true);
  icon->SetSprite(iconSprite);
  bgImage->SetSprite(background);
  // The image waits at scale zero, unseen, until DoShow pops it up.
  infotra->GetTransform().SetLocalScale(0);
  infotra->GetTransform().SetLocalRotation(0);
  ishave = true;
}

void BoxItem::DoShow(float time) {
  setShowAnimator = true;
  engine::KillTweensOf(*infotra);
  engine::Sequence pop = engine::NewSequence(*infotra);
  pop.AppendInterval(time * GameManager::kRevealStepSeconds)
      .Append(engine::ScaleTo(*infotra, kPopScale, kPopSeconds))
      .Append(engine::ScaleTo(*infotra, 1, kSettleSeconds));
  // A move in flight when the board was rebuilt is gone with the tweens above.
  m_MoveTween = {};
  // The cell and not the slot decides the place, since a shuffle may have changed the cell between
  // Init and the reveal.
  infotra->GetTransform().SetLocalPosition(PlaceOf(coordinate));
}

bool BoxItem::GuideRunning() const {
  return GuideConfigInfo::Instance().isGuide;
}

void BoxItem::OnClick() {
  GameManager& manager = GameManager::Instance();
  // Select_guide is set by the first accepted tap and cleared by Init, so during the guide a tile
  // takes no second tap.
  if ((GuideRunning() && Select_guide) || !ishave) return;
  if (manager.gameState != EGameState::gaming) return;

  PlayUISound(kTapSound);
  Select_guide = true;
  if (tipsSeque) CanelShowTipAnimtor();

  BoxItem* selected = manager.curretnBoxItem.Get();
  if (!selected) {
    Select();
    Pulse(GuideRunning() ? kGuideDelaySeconds : 0);
  } else if (selected == this) {
    m_SelectAnimation->Object().SetActive(false);
    manager.curretnBoxItem = {};
    Pulse(0);
  } else if (selected->IconType() == iconType) {
    // Two tiles of one kind are removed only if the manager finds them connectable; otherwise both
    // shake and the selection is dropped.
    if (manager.JudgeCanDispel(*this)) {
      manager.DoDispel(*this, false);
    } else {
      PlayUISound(kMismatchSound);
      DOShake();
      selected->DOShake();
      selected->CanelChooseState();
      manager.curretnBoxItem = {};
    }
  } else {
    // A tile of another kind takes over the selection.
    selected->CanelChooseState();
    Select();
    Pulse(0);
  }

  framework::Events().Fire(this, app::ClickBoxEventArgs::Create(this));
  GuideConfigInfo::Instance().isGetItem = true;
}

void BoxItem::Select() {
  GameManager::Instance().curretnBoxItem = engine::Handle<BoxItem>(*this);
  m_SelectAnimation->Object().SetActive(true);
}

void BoxItem::Pulse(float delay) {
  // Quick taps would otherwise leave two sequences pulling at the same scale.
  ClickTween.Kill();
  engine::Sequence pulse = engine::NewSequence(*infotra);
  pulse.AppendInterval(delay)
      .Append(engine::ScaleTo(*infotra, kPressedScale, kPulseSeconds))
      .Append(engine::ScaleTo(*infotra, 1, kPulseSeconds));
  ClickTween = pulse;
}

void BoxItem::CanelChooseState() {
  m_SelectAnimation->Object().SetActive(false);
}

void BoxItem::DoDispel() {
  // Cleared at once, so the tile takes no more taps even while the guide keeps its image up a
  // little longer.
  ishave = false;
  CanelShowTipAnimtor();
  const auto hide = [this] {
    m_SelectAnimation->Object().SetActive(false);
    infotra->SetActive(false);
  };
  if (GuideRunning()) {
    engine::DelayedCall(Life(), kGuideDelaySeconds, hide).SetRealTime();
  } else {
    hide();
  }
}

// A cell's x is its row and y its column, while the local y axis points up. With boxSize 180 and
// transformSize 1.5 a step is 120, so one row down and one column right of the slot is (120,
// -120). The division undoes the tile's own scale.
engine::Vec2 BoxItem::PlaceOf(Cell cell) const {
  const float step = static_cast<float>(GameManager::Instance().boxSize) / transformSize;
  return {step * static_cast<float>(cell.y - m_Slot.y), step * static_cast<float>(m_Slot.x - cell.x)};
}

void BoxItem::SendImage(float seconds, engine::Ease ease) {
  m_MoveTween.Kill();
  const engine::Vec2 target = PlaceOf(coordinate);
  if (seconds <= 0) {
    infotra->GetTransform().SetLocalPosition(target);
  } else {
    m_MoveTween = engine::LocalMoveTo(*infotra, target, seconds).SetEase(ease).SetRealTime();
  }
  // Set when the image is sent, not when it arrives.
  moveEndCoordinate = coordinate;
}

void BoxItem::DoMove(int num, int direction, std::function<void()> callback) {
  coordinate = Step(coordinate, static_cast<Direction>(direction), num);
  SlideToCell(std::move(callback));
}

void BoxItem::SlideToCell(std::function<void()> callback) {
  // The image may still be on its way from an earlier move: it goes to the new cell from where it is.
  const engine::Vec2 from = infotra->GetTransform().LocalPosition();
  const engine::Vec2 to = PlaceOf(coordinate);
  const float step = static_cast<float>(GameManager::Instance().boxSize) / transformSize;
  // The longer axis sets the time: with a step of 120, an image 180 units from its target has 1.5
  // cells to go and takes 0.6 s. A step of zero gives an immediate placement.
  const float cells = step > 0 ? std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)) / step : 0;
  SendImage(cells * GameManager::kSlideSecondsPerCell, engine::Ease::OutSine);
  if (callback) {
    // The callback waits for the tween, or runs on the spot when there is none to wait for.
    if (m_MoveTween) {
      m_MoveTween.OnComplete(std::move(callback));
    } else {
      callback();
    }
  }
}

void BoxItem::ChangeLocation(float time) {
  if (tipsSeque) CanelShowTipAnimtor();
  SendImage(time, engine::Ease::OutQuad);
}

void BoxItem::ShowTipsAnimtor() {
  m_HintAnimation->Object().SetActive(true);
  tipsSeque.Kill();
  tipsSeque = engine::NewSequence(*infotra);
  // One round lasts 0.6 s: the dip in scale is over at 0.45 s, the swing to 15 degrees, back, to
  // -15 and back at 0.6 s.
  tipsSeque.Insert(0, engine::ScaleTo(*infotra, 0.8f, 0.225f))
      .Insert(0.225f, engine::ScaleTo(*infotra, 1, 0.225f))
      .Insert(0, engine::RotateTo(*infotra, 15, 0.15f))
      .Insert(0.15f, engine::RotateTo(*infotra, 0, 0.15f))
      .Insert(0.3f, engine::RotateTo(*infotra, -15, 0.15f))
      .Insert(0.45f, engine::RotateTo(*infotra, 0, 0.15f));
  tipsSeque.SetLoops(-1);
}

void BoxItem::CanelShowTipAnimtor() {
  m_HintAnimation->Object().SetActive(false);
  if (tipsSeque) {
    tipsSeque.Kill();
    tipsSeque = {};
    // A killed loop leaves the image at whatever size and angle it had reached.
    ResetWobble();
  }
}

void BoxItem::ResetWobble() {
  infotra->GetTransform().SetLocalScale(1);
  infotra->GetTransform().SetLocalRotation(0);
}

void BoxItem::DOShake() {
  // Shakes the icon inside "info", so a slide of "info" itself is not disturbed.
  engine::ShakePosition(icon->Object(), 0.2f, {.strength = 15, .vibrato = 30, .randomness = 90});
}

}  // namespace game

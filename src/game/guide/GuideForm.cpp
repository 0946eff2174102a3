/*
 * Runs the guide overlay one step at a time. OnOpen hands the first step to ShowGuideUI, which
 * stores a copy, cuts the hole and remembers the target. From then on OnUpdate watches for a press
 * and release on that target, or the overlay's own button is clicked, and both ways lead to
 * NextGuide. NextGuide reports the step if it asks for it, drops the target, and then shows the
 * next row or closes. The flags isGuide and isGetItem in GuideConfigInfo decide whether it may
 * advance.
 */
#include "game/guide/GuideForm.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "app/events/NotifyActiveEntryBtnInMainForm.h"
#include "cashout/WithdrawForm.h"
#include "core/Log.h"
#include "data/DataUserInfoManager.h"
#include "engine/Engine.h"
#include "engine/collision/BoxCollider.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/HoleMask.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/event/EventComponent.h"
#include "framework/ui/UIComponent.h"
#include "game/guide/GuideConfig.h"
#include "game/guide/GuideConfigInfo.h"
#include "ui/UIExtension.h"

namespace game {
namespace {

/// The screen shape for which the mask's centres are world positions as they stand.
constexpr float kPortraitShape = 0.5625f;
constexpr char kPathSeparator = ';';

// The result has at least one entry, an empty one for empty text, so a size other than 1 means two
// or more. "a;b" gives "a" and "b". A trailing separator adds an empty last entry, because the
// loop still runs when start equals the text's size.
std::vector<std::string> SplitPaths(const std::string& text) {
  std::vector<std::string> paths;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = text.find(kPathSeparator, start);
    paths.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return paths;
}

framework::UIComponent* Forms() {
  return framework::Framework::Find<framework::UIComponent>();
}

/// The root of an open form of that number, or null.
engine::SceneObject* FormRoot(int formId) {
  framework::UIComponent* forms = Forms();
  if (!forms) return nullptr;
  ui::UGuiForm* form = ui::UIExtension::GetUIForm(*forms, formId);
  return form ? &form->Object() : nullptr;
}

/// How much the mask's centres are scaled for this screen's shape.
float ShapeFactor(const engine::World& world) {
  const engine::Vec2 screen = world.ScreenRect().Size();
  return screen.y > 0 && screen.x > 0 ? kPortraitShape / (screen.x / screen.y) : 1;
}

}  // namespace

engine::Vec2 ParseGuideOffset(const std::string& text) {
  const std::size_t comma = text.find(',');
  engine::Vec2 offset{};
  if (comma != std::string::npos) {
    const std::string_view x(text.data(), comma);
    const std::string_view y(text.data() + comma + 1, text.size() - comma - 1);
    int ix = 0;
    int iy = 0;
    const auto rx = std::from_chars(x.data(), x.data() + x.size(), ix);
    const auto ry = std::from_chars(y.data(), y.data() + y.size(), iy);
    // Both numbers must parse and use up their whole half. "12,-30" gives (12, -30), while "12,
    // 30" fails on the space and "1,2,3" on the second comma. A number too large for int fails
    // too.
    if (rx.ec == std::errc() && ry.ec == std::errc() && rx.ptr == x.data() + x.size() &&
        ry.ptr == y.data() + y.size()) {
      return {static_cast<float>(ix), static_cast<float>(iy)};
    }
  }
  core::Log::Warning("The guide offset '{0}' is not two whole numbers", text);
  return offset;
}

void GuideForm::OnInit(const framework::UserData& userData) {
  UGuiForm::OnInit(userData);
  m_Mask = Object().Get<engine::HoleMask>("Mask");
  material = &m_Mask->GetMaterial();
  head = Object().At("head");
  text_guide_desc = Object().Get<engine::Text>("text_guide_desc");
  otherBtn = Object().Get<engine::Button>("otherBtn");
  otherBtnText = Object().Get<engine::Text>("otherBtn/otherText");
  const int uiLayer = engine::World::LayerByName("UI");
  // Takes the first camera on the UI layer. If there is none, curCamera stays empty and
  // PointerWorldPoint works from the screen rectangle instead.
  for (engine::Camera* camera : engine::Camera::All()) {
    if (camera->Object().Layer() == uiLayer) {
      curCamera = camera;
      break;
    }
  }
}

void GuideForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  engine::Engine::Current().GetInput().SetMultiTouchEnabled(false);
  WhileOpen(otherBtn->OnClick([this] {
    PlayUISound(1);
    NextGuide();
  }));
  // Cleared before the step is shown, so that opening without a step leaves no current guide and
  // NextGuide does nothing.
  curGuideConfig.reset();
  isOnClick = false;
  if (const auto* config = userData.As<GuideConfig>()) {
    ShowGuideUI(*config);
  } else {
    core::Log::Error("The guide overlay opened without a step");
  }
  GuideConfigInfo::Instance().isGuide = true;
  framework::Events().Fire(this, app::NotifyActiveEntryBtnInMainForm::Create(true));
}

void GuideForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  if (curGuideConfig) ForgetTarget();
  curGuideConfig.reset();
  isOnClick = false;
  // Instance() is reached only if the singleton exists, so closing does not depend on it still
  // being there.
  if (GuideConfigInfo::HasInstance()) GuideConfigInfo::Instance().isGuide = false;
  UGuiForm::OnClose(isShutdown, userData);
}

void GuideForm::ShowGuideUI(const GuideConfig& config) {
  curGuideConfig = config;
  engine::SceneObject* formRoot = FormRoot(config.ui);
  if (!formRoot) {
    core::Log::Error("界面未打开，无法引导");
    return;
  }

  otherBtn->Object().SetActive(config.IsotherBtn);
  if (config.IsotherBtn) otherBtnText->SetText(Localize(config.otherBtnDescription));
  // A step without a description empties the text, so the previous step's words do not stay on
  // screen.
  text_guide_desc->SetText(config.HasDescription() ? Localize(config.description) : std::string());

  engine::Transform& text = text_guide_desc->GetTransform();
  // Without a target the hole shrinks to nothing at the origin and the text sits at the world's
  // origin plus its offset. SetTargetImage is not reached, so the overlay takes the taps itself.
  if (!config.HasTarget()) {
    material->SetVector("_Origin", {});
    material->SetFloat("_Raid", 0);
    text.SetWorldPosition({0, 0});
    text.SetLocalPosition(text.LocalPosition() + ParseGuideOffset(config.descriptionLocation));
    return;
  }

  material->SetFloat("_Raid", kHoleRadius);
  const std::vector<std::string> paths = SplitPaths(config.tagre);
  const float k = ShapeFactor(Object().GetWorld());
  if (paths.size() == 1) {
    material->SetFloat("_MaskType", 2);
    engine::SceneObject* found = formRoot->Find(paths[0]);
    if (!found) {
      core::Log::Error("The guide's target '{0}' is not on form {1}", paths[0], config.ui);
      return;
    }
    // Only the centre is scaled by k. The size comes from the target's own size times its parent's
    // local scale, and the text, hand and button are placed from the unscaled p.
    const engine::Vec2 p = found->GetTransform().WorldPosition();
    const engine::Vec2 s = found->Parent() ? found->Parent()->GetTransform().LocalScale() : engine::Vec2(1);
    const engine::Vec2 size = found->GetTransform().Size();
    // For a 200 by 80 target under a parent of scale 1, a step up to 112 gets a hole of 160 by 80,
    // and a later step one of 180 by 100.
    if (config.id <= kCompactStepLast) {
      material->SetVector("_Origin", {p.x * k, p.y * k, size.x * s.x - kCompactInset, size.y * s.y});
    } else {
      material->SetVector("_Origin",
                          {p.x * k, p.y * k, size.x * s.x - kWideInset, size.y * s.y + kWideInset});
    }
    SetTargetImage(*found);
    if (config.HasDescription()) {
      // Compact steps put the text at a fixed height and ignore descriptionLocation; later ones
      // place it relative to the target.
      if (config.id <= kCompactStepLast) {
        text.SetLocalPosition({0, kCompactTextHeight});
      } else {
        PlaceAt(text.Object(), p, config.descriptionLocation);
      }
    }
    head->SetActive(config.Ishead);
    if (config.Ishead) PlaceAt(*head, p, config.headLocation);
    if (config.IsotherBtn) PlaceAt(otherBtn->Object(), p, config.otherBtnLocation);
    return;
  }

  material->SetFloat("_MaskType", 0);
  // Two targets are supported on the main form only; a step for another form stops here with an
  // error.
  if (config.ui != static_cast<int>(ui::UIFormId::MainForm)) {
    core::Log::Error("暂不支持");
    return;
  }
  engine::SceneObject* first = formRoot->Find(paths[0]);
  engine::SceneObject* second = formRoot->Find(paths[1]);
  if (!first || !second) {
    core::Log::Error("The guide's targets '{0}' are not on the home screen", config.tagre);
    return;
  }
  const engine::Vec2 p1 = first->GetTransform().WorldPosition();
  const engine::Vec2 p2 = second->GetTransform().WorldPosition();
  PlaceAt(*head, p1, "0,0");
  material->SetVector("_Origin", {p1.x * k, p1.y * k, kDiscRadius, 0});
  material->SetVector("_TopOri", {p2.x * k, p2.y * k, kDiscRadius, 0});
  // Only the first target is remembered, so the second disc is drawn but neither lets the finger
  // through nor advances the guide.
  SetTargetImage(*first);
  PlaceAt(text.Object(), p1, config.descriptionLocation);
}

// The world position has to be set first: the offset is then added in the parent's local units, to
// the local position that results.
void GuideForm::PlaceAt(engine::SceneObject& object, engine::Vec2 worldPosition, const std::string& offset) {
  engine::Transform& transform = object.GetTransform();
  transform.SetWorldPosition(worldPosition);
  transform.SetLocalPosition(transform.LocalPosition() + ParseGuideOffset(offset));
}

// PointerIsOnTarget finds objects by their colliders, so a target without one is given a box of
// its own size. addBox2D records that the box was added here, which keeps ForgetTarget from
// removing a collider the target already had.
void GuideForm::SetTargetImage(engine::SceneObject& targetObject) {
  target = &targetObject;
  if (!targetObject.TryGet<engine::BoxCollider>()) {
    targetObject.Add<engine::BoxCollider>().SetSize(targetObject.GetTransform().Size());
    addBox2D = true;
  }
}

void GuideForm::ForgetTarget() {
  if (addBox2D && target) {
    if (auto* collider = target->TryGet<engine::BoxCollider>()) collider->RemoveFromObject();
  }
  target = nullptr;
  addBox2D = false;
}

bool GuideForm::IsRaycastLocationValid(engine::Vec2 /*screenPoint*/, engine::Vec2 worldPoint) const {
  // A point inside the target is not the overlay's: it goes through to the target.
  return !(target && target->GetTransform().ContainsWorldPoint(worldPoint));
}

// Without a UI camera, the pointer's position is taken as an offset from the lower corner of the
// world's screen rectangle.
engine::Vec2 GuideForm::PointerWorldPoint() const {
  const engine::Vec2 screen = engine::Engine::Current().GetInput().PointerPosition();
  if (curCamera) return curCamera->ScreenToWorld(screen);
  return Object().GetWorld().ScreenRect().min + screen;
}

bool GuideForm::PointerIsOnTarget() const {
  const engine::BoxCollider* hit = engine::BoxCollider::At(PointerWorldPoint());
  return hit && target && hit->Object().Name() == target->Name();
}

void GuideForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  // Steps that show the overlay's button advance through its click handler, not by taps on the
  // target.
  if (!curGuideConfig || curGuideConfig->IsotherBtn) return;
  const engine::Input& input = engine::Engine::Current().GetInput();
  // A tap counts only when press and release both land on the target. Dragging onto it from
  // elsewhere does nothing, and any release ends the attempt.
  if (input.PointerPressed() && target && PointerIsOnTarget()) isOnClick = true;
  if (input.PointerReleased() && isOnClick) {
    isOnClick = false;
    if (PointerIsOnTarget()) NextGuide();
  }
}

void GuideForm::NextGuide() {
  GuideConfigInfo& guides = GuideConfigInfo::Instance();
  // isGetItem is used up here, so a second call does nothing until something sets the flag again.
  if (!guides.isGuide || !guides.isGetItem || !curGuideConfig) return;
  guides.isGetItem = false;
  if (addBox2D && target) {
    if (auto* collider = target->TryGet<engine::BoxCollider>()) collider->RemoveFromObject();
    addBox2D = false;
  }
  // ShowGuideUI overwrites curGuideConfig, while this copy keeps the row that is being left.
  const GuideConfig step = *curGuideConfig;
  // An UpLoad of 0 has nothing to report. Otherwise the guide is marked done in the local user
  // data before the request goes out.
  if (step.UpLoad != 0) {
    data::DataUserInfoManager::Instance().User().SetGuideState(step.UpLoad, data::UserInfos::kGuideDone);
    guides.UpLoadGuideRequest(step.UpLoad);
    guides.AllGuideComp();
    auto& forms = framework::Framework::Get<framework::UIComponent>();
    // The cast gives null when the form is not open, and the call is then skipped.
    if (auto* withdraw = dynamic_cast<cashout::WithdrawForm*>(
            ui::UIExtension::GetUIForm(forms, ui::UIFormId::WithdrawForm))) {
      withdraw->SetClick(true);
    }
  }
  // Must come before ShowGuideUI: a step without a target leaves the field alone, and the old
  // target would go on letting the finger through.
  ForgetTarget();
  if (const GuideConfig* next = guides.GetGuideConfig(step.nextGuide)) {
    ShowGuideUI(*next);
  } else if (step.id != GuideConfigInfo::kStayOpenStep) {
    Close(true);
  }
}

}  // namespace game

// The tutorial overlay: it dims the screen with a soft hole over the one thing to tap, says what to do,
// points at it with a hand, and lets the finger through only inside the hole. Using the target moves on to
// the next step of the guide table; a step without a target waits for the overlay's own button.
#pragma once

#include <optional>
#include <string>

#include "engine/Geometry.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Handle.h"
#include "game/guide/GuideConfig.h"
#include "ui/UGuiForm.h"

namespace engine {
class Button;
class Camera;
class HoleMask;
class Material;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class GuideForm final : public ui::UGuiForm, public engine::RaycastFilter {
 public:
  /// Corner radius of the hole with a target.
  static constexpr float kHoleRadius = 10;
  /// The hole is this much narrower than the target (steps up to kCompactStepLast), or this much wider.
  static constexpr float kCompactInset = 40;
  static constexpr float kWideInset = 20;
  static constexpr int kCompactStepLast = 112;
  /// A disc of the two-target mask.
  static constexpr float kDiscRadius = 55;
  /// Where the text goes in the compact steps, above the target.
  static constexpr float kCompactTextHeight = 380;

  bool IsRaycastLocationValid(engine::Vec2 screenPoint, engine::Vec2 worldPoint) const override;

  /// Shows a step; one whose form is not open is refused with an error and changes nothing.
  void ShowGuideUI(const GuideConfig& config);
  /// Moves on to the next step once a tile was tapped since the last one.
  void NextGuide();

  const GuideConfig* CurrentGuide() const { return curGuideConfig ? &*curGuideConfig : nullptr; }
  engine::SceneObject* Target() const { return target.Get(); }
  engine::HoleMask& Mask() const { return *m_Mask; }

 protected:
  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  void SetTargetImage(engine::SceneObject& targetObject);
  void ForgetTarget();
  engine::Vec2 PointerWorldPoint() const;
  /// The object whose collider lies under the pointer, by name.
  bool PointerIsOnTarget() const;
  void PlaceAt(engine::SceneObject& object, engine::Vec2 worldPosition, const std::string& offset);

  engine::Material* material = nullptr;
  engine::Handle<engine::SceneObject> target;
  engine::Handle<engine::Camera> curCamera;
  engine::Handle<engine::SceneObject> head;
  engine::Handle<engine::Text> text_guide_desc;
  engine::Handle<engine::Button> otherBtn;
  engine::Handle<engine::Text> otherBtnText;
  engine::Handle<engine::HoleMask> m_Mask;
  /// A copy: the table's rows are replaced when it loads again.
  std::optional<GuideConfig> curGuideConfig;
  bool addBox2D = false;
  bool isOnClick = false;
};

/// A step's "x,y" offset; a malformed one is (0, 0), with a warning.
engine::Vec2 ParseGuideOffset(const std::string& text);

}  // namespace game

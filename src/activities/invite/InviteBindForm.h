// Entering a friend's invitation code, once: a box for the seven characters and a button that sends them.
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/scene/Handle.h"
#include "ui/UGuiForm.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace activities {

class InviteBindForm final : public ui::UGuiForm {
 public:
  static constexpr int kClickSound = 1;
  static constexpr std::size_t kCodeLength = 7;
  static constexpr float kSlideSeconds = 0.5f;

  /// The code as typed, without zero-width spaces and without white space at its ends.
  static std::string CleanCode(const std::string& typed);

  /// Slides the panel up by its own height from where it stands, remembering where that was.
  void EnterForm();

 protected:
  void InitUIProperties() override;
  void OnOpen(const framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  void OnOk();
  void OnBound(bool success, const std::string& message);
  void OnBack();

  engine::Handle<engine::Text> varText_title;
  engine::Handle<engine::Button> varBtn_back;
  engine::Handle<engine::Text> varText_code_title;
  engine::Handle<engine::InputField> varInput_code;
  engine::Handle<engine::Text> varPlaceholder;
  engine::Handle<engine::Text> varText;
  engine::Handle<engine::Text> varText_desc;
  engine::Handle<engine::Button> varBtn_ok;
  engine::Handle<engine::Text> varText_ok;
  engine::Handle<engine::SceneObject> varMain;
  engine::Vec2 m_MainPosition{};
};

}  // namespace activities

// The album: every colouring picture, one at a time, with arrows to leaf through them. A picture is in
// colour once it is finished, and grey until then.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "ui/UGuiForm.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace activities {

class PhotoForm final : public ui::UGuiForm {
 public:
  static constexpr float kTurnSeconds = 0.25f;

  int Shown() const { return num; }
  /// Whether picture `index` (from 0) is finished, and so shows in colour.
  static bool IsColoured(int index);

  void ClickLeft();
  void ClickRight();

 protected:
  void Load(engine::Properties& properties) override;
  void InitUIProperties() override;
  void OnOpen(const framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  void ShowPicture(int turn);

  engine::Handle<engine::Button> varBackbtn;
  engine::Handle<engine::Image> varPhoto_image;
  engine::Handle<engine::Button> varLeftbtn;
  engine::Handle<engine::SceneObject> varLeftlight;
  engine::Handle<engine::Button> varRightbtn;
  engine::Handle<engine::SceneObject> varRightlight;
  engine::Handle<engine::Text> varIcon_num;
  engine::Handle<engine::SceneObject> varLogo_us;
  engine::Handle<engine::SceneObject> varLogo_br;
  engine::Handle<engine::SceneObject> varLock;

  std::vector<std::string> photos;
  /// The look of a picture not yet finished: the picture drawn in grey.
  bool greyMaterial = true;
  int num = 0;
};

}  // namespace activities

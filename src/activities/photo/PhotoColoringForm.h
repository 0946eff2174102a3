// Colouring a picture with the stars won in levels: each tap on the colour button, or on the picture, spends
// one star and colours the card a step further from the bottom, with a brush that sweeps the new edge and a
// star that flies into it. A finished card opens its picture; the stars spent are told to the backend once a
// visit, when the card is finished or the form is left.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/scene/Handle.h"
#include "ui/UGuiForm.h"

namespace engine {
class Button;
class Image;
class PointerTrigger;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace ui {
class MainForm;
}

namespace activities {

class PhotoColoringForm final : public ui::UGuiForm {
 public:
  /// The preference that is there once the colouring form has been opened on this installation.
  static constexpr const char* kFirstOpenKey = "FirestOpenColoring";
  static constexpr const char* kBrushAnimation = "shua_once";
  static constexpr float kGreyFillSeconds = 0.2f;
  static constexpr float kStarFlightSeconds = 0.4f;
  /// How high a flying star hops on its way, in layout units.
  static constexpr float kStarJumpHeight = 160;
  static constexpr int kColourSound = 40;
  static constexpr float kPunch = 0.03f;
  static constexpr float kPunchSeconds = 0.25f;

  /// The picture of card `cardIndex` (from 0), as the layout lists them.
  const std::string& PictureName(int cardIndex) const;

  // For tests and the driver: where the form stands.
  int SpentThisVisit() const { return cilckNum; }
  float FillAmount() const { return fillAmount; }

  /// Spends a star on the current card (the colour button and a tap on the picture).
  void ClickColoring();
  /// The close button: leaves and reports the stars spent.
  void ClickClose();

 protected:
  void Load(engine::Properties& properties) override;
  void InitUIProperties() override;
  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  void ShowHint(bool show);
  void ShowProgress();
  void PlaceLine();
  void FlyStar();
  void PlayBrush();
  /// Tells the backend of the stars spent since the form opened, if any.
  void ReportSpent();

  engine::Handle<engine::Image> varLight_image;
  engine::Handle<engine::Image> varGtayImage;
  engine::Handle<engine::SceneObject> varLine;
  engine::Handle<engine::Button> varColorBtn;
  engine::Handle<engine::Text> varColorText;
  engine::Handle<engine::Text> varStarNum;
  engine::Handle<engine::Text> varLineVaule;
  engine::Handle<engine::SceneObject> varStarall;
  engine::Handle<engine::SceneObject> varPoint;
  engine::Handle<engine::SkeletonAnimation> varLineAnimation;
  engine::Handle<engine::Button> varCloseBtn;
  engine::Handle<engine::SceneObject> varTitle_us;
  engine::Handle<engine::SceneObject> varTitle_br;
  engine::Handle<engine::SceneObject> varHint;
  engine::Handle<engine::PointerTrigger> varPictureTap;

  std::vector<std::string> sprites;
  int photoIndex = 0;
  bool allUnlock = false;
  float fillAmount = 0;
  float imageSizeY = 0;
  float varGtayImageY = 0;
  int cilckNum = 0;
  bool isAnimationPlaying = false;
  std::deque<engine::Handle<engine::SceneObject>> flyStars;
  engine::Handle<ui::MainForm> mainForm;
};

}  // namespace activities

// The rating prompt: one to five stars and OK, the only way out. Five stars are reported as praise, and the
// thank-you form that follows then opens the store's review.
#pragma once

#include <array>
#include <memory>

#include "engine/scene/Handle.h"
#include "ui/UGuiForm.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace ui {

class EvaluateForm final : public UGuiForm {
 public:
  static constexpr int kStarCount = 5;

  int CurrentStarNum() const { return currentStarNum; }
  /// Fills stars 1 to n and empties the rest.
  void SelectStars(int starNum);

 protected:
  void InitUIProperties() override;
  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;

 private:
  void OnOk();

  engine::Handle<engine::Text> varTitle;
  engine::Handle<engine::Text> varDes;
  std::array<engine::Handle<engine::Button>, kStarCount> varStar;
  engine::Handle<engine::Button> varOkButton;
  engine::Handle<engine::Text> varOkText;

  int currentStarNum = 1;
  std::shared_ptr<const engine::Sprite> star_1;
  std::shared_ptr<const engine::Sprite> star_2;
};

/// Thanks for the rating; after five stars, closing it opens the store's review.
class EvaluateSuccessForm final : public UGuiForm {
 protected:
  void InitUIProperties() override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

 private:
  engine::Handle<engine::Text> varTitle;
  engine::Handle<engine::Text> varContent;
  engine::Handle<engine::Button> varBtn_comfrim;
  engine::Handle<engine::Text> varText_btn_comfrim;

  int currentStarNum = 0;
};

}  // namespace ui

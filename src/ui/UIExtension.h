// The one way the game opens, finds and closes its forms: by number, through the "UIForm" table. It also
// answers which form is on top, which is the form that the back key is for.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Decimal.h"
#include "engine/task/Task.h"
#include "framework/UserData.h"
#include "ui/UIFormId.h"

namespace engine {
class CanvasGroup;
class Lifetime;
class Image;
class Slider;
class Sprite;
}  // namespace engine

namespace framework {
class UIComponent;
}

namespace ui {

class UGuiForm;

class UIExtension {
 public:
  /// The asset priority of form layouts.
  static constexpr int kUIFormAssetPriority = 50;

  /// The home screen's selected bottom tab: 0 home, 1 daily tasks, 2 invitations.
  static inline int currentClickFormID = 0;

  /// Answers the opening's serial id, or none: for a number without a row (with a warning), and for a form
  /// that allows one instance while it is loading or open (quietly; the open one is left as it is).
  static std::optional<int> OpenUIForm(framework::UIComponent& uiComponent, UIFormId uiFormId,
                                       framework::UserData userData = {});
  static std::optional<int> OpenUIForm(framework::UIComponent& uiComponent, int uiFormId,
                                       framework::UserData userData = {});

  /// Whether a form of that row is open, in any group when `uiGroupName` is empty, else in that one.
  static bool HasUIForm(framework::UIComponent& uiComponent, UIFormId uiFormId,
                        std::string_view uiGroupName = {});
  static bool HasUIForm(framework::UIComponent& uiComponent, int uiFormId, std::string_view uiGroupName = {});

  /// Whether the form's row names a layout that the game's assets hold; the game's later screens bring
  /// theirs, and a screen offers a way there only once it can open.
  static bool HasUIFormLayout(int uiFormId);

  /// The first open form of that row, or null.
  static UGuiForm* GetUIForm(framework::UIComponent& uiComponent, UIFormId uiFormId,
                             std::string_view uiGroupName = {});
  static UGuiForm* GetUIForm(framework::UIComponent& uiComponent, int uiFormId,
                             std::string_view uiGroupName = {});

  static void CloseUIForm(framework::UIComponent& uiComponent, UGuiForm& uiForm);

  /// Opens form 1 with a dialog description as its user data.
  static std::optional<int> OpenDialog(framework::UIComponent& uiComponent, framework::UserData dialogParams);

  /// The open form with the highest root sorting order, or null when none is open.
  static UGuiForm* GetHighestUIForm();
  /// The back key was released in this frame and `form` is the topmost: the test of every form's back key.
  static bool IsBackReleasedFor(const UGuiForm& form);

  /// Routines that move a fade, or a slider's value, linearly to the target in scaled time.
  static engine::Task<> FadeToAlpha(engine::CanvasGroup& canvasGroup, float alpha, float duration);
  static engine::Task<> SmoothValue(engine::Slider& slider, float value, float duration);

  /// Loads a sprite into the image, then calls back; a failure is logged and the image keeps its picture.
  /// The load ends with the image.
  static void SetImageBySpriteUrl(engine::Image& image, const std::string& assetPath,
                                  std::function<void()> callback = {});

  /// Loads the same way for a sprite field and calls back, leaving the field as it is. The load ends with
  /// `owner`.
  static void SetImageBySpriteUrl(engine::Lifetime& owner,
                                  const std::shared_ptr<const engine::Sprite>& sprite,
                                  const std::string& assetPath, std::function<void()> callback = {});

  /// The same as UGuiForm::FormatCoinDisplay.
  static std::string FormatCoinDisplay(const core::Decimal& coins, bool isFontWeight = true,
                                       int decimalPlaces = 2);
};

}  // namespace ui

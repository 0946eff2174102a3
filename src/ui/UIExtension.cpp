/*
 * Turns a form's number into its table row, the row into a layout's asset name, and asks the UI
 * component about that name. The overloads that take a UIFormId only convert it and pass it on to
 * those that take an int. HasUIForm and GetUIForm share one search, while OpenUIForm makes its own
 * test for a form already there. A missing table, row or group gives an empty answer and not an
 * exception. The sprite loads go to the resource component and are bound to the lifetime of an
 * image or of a given owner.
 */
#include "ui/UIExtension.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "app/boot/UIExtension.h"
#include "core/Log.h"
#include "data/AssetUtility.h"
#include "data/DRUIForm.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/Framework.h"
#include "framework/data_table/DataTableComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIGroup.h"
#include "ui/UGuiForm.h"

namespace ui {
namespace {

constexpr int kSpritePriority = 0;

// Null stands both for a missing table component and for a missing row, so callers treat the two
// alike.
const data::DRUIForm* FindRow(int uiFormId) {
  const auto* tables = framework::Framework::Find<framework::DataTableComponent>();
  return tables ? tables->GetRow<data::DRUIForm>(uiFormId) : nullptr;
}

/// The open form of that row, in the named group or in any when the name is empty.
framework::FormLogic* FindOpenForm(framework::UIComponent& uiComponent, int uiFormId,
                                   std::string_view uiGroupName) {
  const data::DRUIForm* row = FindRow(uiFormId);
  if (!row) return nullptr;
  const std::string assetName = data::AssetUtility::GetUIFormAsset(row->AssetName);
  if (uiGroupName.empty()) return uiComponent.GetForm(assetName);
  // A group name that does not exist answers the same as a group in which the form is not open.
  const framework::UIGroup* group = uiComponent.GetGroup(uiGroupName);
  return group ? group->GetForm(assetName) : nullptr;
}

}  // namespace

std::optional<int> UIExtension::OpenUIForm(framework::UIComponent& uiComponent, UIFormId uiFormId,
                                           framework::UserData userData) {
  return OpenUIForm(uiComponent, static_cast<int>(uiFormId), std::move(userData));
}

std::optional<int> UIExtension::OpenUIForm(framework::UIComponent& uiComponent, int uiFormId,
                                           framework::UserData userData) {
  const data::DRUIForm* row = FindRow(uiFormId);
  if (!row) {
    core::Log::Warning("Can not load UI form '{0}' from data table.", uiFormId);
    return std::nullopt;
  }
  const std::string assetName = data::AssetUtility::GetUIFormAsset(row->AssetName);
  // Loading counts as well as open, or two quick requests would both pass before the first layout
  // has arrived. The test goes by asset name and in no particular group, so two rows that share a
  // layout block each other, and a form open in one group is not opened in another.
  if (!row->AllowMultiInstance && (uiComponent.IsLoadingForm(assetName) || uiComponent.HasForm(assetName))) {
    return std::nullopt;
  }
  return uiComponent.OpenForm(assetName, row->UIGroupName, kUIFormAssetPriority, row->PauseCoveredUIForm,
                              std::move(userData));
}

bool UIExtension::HasUIForm(framework::UIComponent& uiComponent, UIFormId uiFormId,
                            std::string_view uiGroupName) {
  return HasUIForm(uiComponent, static_cast<int>(uiFormId), uiGroupName);
}

bool UIExtension::HasUIForm(framework::UIComponent& uiComponent, int uiFormId, std::string_view uiGroupName) {
  return FindOpenForm(uiComponent, uiFormId, uiGroupName) != nullptr;
}

bool UIExtension::HasUIFormLayout(int uiFormId) {
  auto* tables = framework::Framework::Find<framework::DataTableComponent>();
  const data::DRUIForm* row = tables ? tables->GetRow<data::DRUIForm>(uiFormId) : nullptr;
  if (!row) return false;
  // Whether the layout exists is found out by loading its text, so each call costs a load. A null
  // result and an exception both mean that there is none.
  try {
    return engine::Engine::Current().GetAssets().LoadText(
               data::AssetUtility::GetUIFormAsset(row->AssetName)) != nullptr;
  } catch (const std::exception&) {
    return false;
  }
}

UGuiForm* UIExtension::GetUIForm(framework::UIComponent& uiComponent, UIFormId uiFormId,
                                 std::string_view uiGroupName) {
  return GetUIForm(uiComponent, static_cast<int>(uiFormId), uiGroupName);
}

UGuiForm* UIExtension::GetUIForm(framework::UIComponent& uiComponent, int uiFormId,
                                 std::string_view uiGroupName) {
  // A form that is open but is not a UGuiForm gives null here, although HasUIForm answers true for
  // it.
  return dynamic_cast<UGuiForm*>(FindOpenForm(uiComponent, uiFormId, uiGroupName));
}

void UIExtension::CloseUIForm(framework::UIComponent& uiComponent, UGuiForm& uiForm) {
  uiComponent.CloseForm(uiForm);
}

// When the dialog's row allows one instance and one is already loading or open, the answer is none
// and the new parameters are dropped.
std::optional<int> UIExtension::OpenDialog(framework::UIComponent& uiComponent,
                                           framework::UserData dialogParams) {
  return OpenUIForm(uiComponent, UIFormId::DialogForm, std::move(dialogParams));
}

UGuiForm* UIExtension::GetHighestUIForm() {
  const auto* uiComponent = framework::Framework::Find<framework::UIComponent>();
  if (!uiComponent) return nullptr;
  UGuiForm* highest = nullptr;
  // The forms come topmost first by group and place, so of two at one sorting order the upper one wins.
  for (framework::FormLogic* form : uiComponent->LoadedForms()) {
    auto* candidate = dynamic_cast<UGuiForm*>(form);
    // The first form of the list is not enough, because a layout's own order counts too: in group
    // 1, place 1 with an original order of 500 stands at 10600, above place 3 with 0 at 10300.
    // Forms of other classes are passed over.
    if (candidate && (!highest || candidate->Depth() > highest->Depth())) highest = candidate;
  }
  return highest;
}

bool UIExtension::IsBackReleasedFor(const UGuiForm& form) {
  // The input is asked first, so the search through the forms runs only in a frame in which the
  // key was released.
  return engine::Engine::Current().GetInput().BackReleased() && GetHighestUIForm() == &form;
}

// The boot layer's interpolations, which are the same steps.
engine::Task<> UIExtension::FadeToAlpha(engine::CanvasGroup& canvasGroup, float alpha, float duration) {
  // The reference becomes a handle here because the routine goes on over later frames, in which
  // the canvas group may be destroyed.
  return app::boot::UIExtension::FadeToAlpha(engine::Handle<engine::CanvasGroup>(canvasGroup), alpha,
                                             duration);
}

engine::Task<> UIExtension::SmoothValue(engine::Slider& slider, float value, float duration) {
  return app::boot::UIExtension::SmoothValue(engine::Handle<engine::Slider>(slider), value, duration);
}

void UIExtension::SetImageBySpriteUrl(engine::Image& image, const std::string& assetPath,
                                      std::function<void()> callback) {
  const engine::Handle<engine::Image> target(image);
  framework::Framework::Get<framework::ResourceComponent>().LoadAsset<engine::Sprite>(
      image.Life(), assetPath, kSpritePriority,
      [target, callback = std::move(callback)](std::shared_ptr<const engine::Sprite> sprite) {
        // The image may have gone while its sprite was loading; the callback is then skipped as
        // well.
        if (!target) return;
        target->SetSprite(sprite);
        // Called after the sprite is set, so the callback already finds the new picture on the
        // image. It is not called after a failed load, so nothing that must happen in either case
        // can wait for it.
        if (callback) callback();
      },
      [](const std::string& errorMessage) {
        core::Log::Error("LoadTextureFaile errorMessgae : {0}", errorMessage);
      });
}

// The callback learns only that the load succeeded and is not given the sprite; a failure is
// logged without calling it. There is no handle to test here, so whatever the callback uses has to
// live as long as `owner`.
void UIExtension::SetImageBySpriteUrl(engine::Lifetime& owner,
                                      const std::shared_ptr<const engine::Sprite>& /*sprite*/,
                                      const std::string& assetPath, std::function<void()> callback) {
  framework::Framework::Get<framework::ResourceComponent>().LoadAsset<engine::Sprite>(
      owner, assetPath, kSpritePriority,
      [callback = std::move(callback)](std::shared_ptr<const engine::Sprite>) {
        if (callback) callback();
      },
      [](const std::string& errorMessage) {
        core::Log::Error("LoadTextureFaile errorMessgae : {0}", errorMessage);
      });
}

std::string UIExtension::FormatCoinDisplay(const core::Decimal& coins, bool isFontWeight, int decimalPlaces) {
  return UGuiForm::FormatCoinDisplay(coins, isFontWeight, decimalPlaces);
}

}  // namespace ui

/*
 * Takes a form from its layout to the screen and off again. Load turns the layout's references
 * into entries, which a derived form binds in OnInit; OnInit also takes the handles to the root
 * canvas and the fade group that the later steps work on. OnOpen and OnResume bring the form back
 * to full opacity with no routine running, and both ways of closing end in UIExtension. Load
 * therefore has to fill the list before OnInit runs. Sounds and closing do nothing when their
 * framework component is absent.
 */
#include "ui/UGuiForm.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include <fmt/core.h>

#include "app/utility/TimerUtility.h"
#include "core/Log.h"
#include "core/Text.h"
#include "data/SoundExtension.h"
#include "engine/assets/Sprite.h"
#include "engine/layout/Properties.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/sound/SoundComponent.h"
#include "framework/ui/UIComponent.h"
#include "ui/TextCurve.h"
#include "ui/UGuiGroupHelper.h"
#include "ui/UIExtension.h"

namespace ui {
namespace {

constexpr float kSliderSeconds = 0.5f;
constexpr int kSpritePriority = 0;

}  // namespace

void UGuiForm::Load(engine::Properties& properties) {
  std::vector<std::string> references;
  // A layout without the attribute leaves the list as it was. Otherwise the list is rebuilt in the
  // layout's order, and that order gives the indices GetField takes.
  if (!properties.Read("fields", references)) return;
  _fields.clear();
  for (const std::string& reference : references) {
    // Targets starts empty here because its default already holds one null handle: with it, "a,b"
    // would give three targets, the first of them null.
    SerializeFieldData field{.VarName = reference, .Targets = {}};
    for (const std::string& target : core::Split(reference, ',')) {
      field.Targets.emplace_back(properties.Resolve<engine::SceneObject>("fields", target));
    }
    // An entry keeps at least one target, though a null one, so reading its first target finds
    // null instead of running past the end.
    if (field.Targets.empty()) field.Targets.resize(1);
    _fields.push_back(std::move(field));
  }
}

int UGuiForm::Depth() const {
  // Answers 0 until OnInit has taken the canvas.
  return m_CachedCanvas ? m_CachedCanvas->sortingOrder : 0;
}

void UGuiForm::OnInit(const framework::UserData& userData) {
  FormLogic::OnInit(userData);
  InitUIProperties();

  engine::Canvas& canvas = Object().GetOrAdd<engine::Canvas>();
  canvas.overrideSorting = true;
  m_CachedCanvas = canvas;
  // Read before the form is first sorted, while the order is still the layout's own;
  // OnDepthChanged adds it to each new place.
  m_OriginalDepth = canvas.sortingOrder;
  m_CanvasGroup = Object().GetOrAdd<engine::CanvasGroup>();
  GetTransform().Stretch();
  // The pointer finds the topmost graphic under it by itself, so a form needs no hit tester of its own.
  LocalizeTexts();
}

// Runs once, from OnInit: the text is replaced by its string, so a second pass would look up that
// string as if it were a key. Texts with a font of their own keep it, and empty texts are not
// looked up.
void UGuiForm::LocalizeTexts() {
  const auto* localization = framework::Framework::Find<framework::LocalizationComponent>();
  for (engine::Text* text : Object().AllInChildren<engine::Text>()) {
    if (!text->GetFont() && s_MainFont) text->SetFont(s_MainFont);
    if (!text->GetText().empty() && localization) text->SetText(localization->GetString(text->GetText()));
  }
}

void UGuiForm::OnOpen(const framework::UserData& userData) {
  FormLogic::OnOpen(userData);
  // FadeOut ends at 0, so a form opened again after it would stay invisible without this.
  if (m_CanvasGroup) m_CanvasGroup->SetAlpha(1);
  StopAllRoutines();
}

void UGuiForm::OnResume() {
  FormLogic::OnResume();
  if (m_CanvasGroup) m_CanvasGroup->SetAlpha(1);
  StopAllRoutines();
}

// Moves every canvas by the same amount, so that the root lands on its new place and the nested ones keep
// their offsets from it.
void UGuiForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
  // Taken before the base class is told, as the amount to move is measured from where the root
  // stands now. With an original order of 5, a move to group 2, place 3 gives 20000 + 300 - 5 + 5
  // = 20300 and puts the root at 20305. A later move to place 1 gives 20000 + 100 - 20305 + 5 =
  // -200, so the root goes to 20105.
  const int oldDepth = Depth();
  FormLogic::OnDepthChanged(uiGroupDepth, depthInUIGroup);
  const int delta =
      uiGroupDepth * UGuiGroupHelper::DepthFactor + depthInUIGroup * DepthFactor - oldDepth + m_OriginalDepth;
  Object().CollectInChildren(m_CachedCanvasContainer);
  for (engine::Canvas* canvas : m_CachedCanvasContainer) canvas->sortingOrder += delta;
  // The list holds plain pointers, so it is emptied at once and not kept until a later sort, when
  // a canvas may be gone.
  m_CachedCanvasContainer.clear();
}

void UGuiForm::Close() {
  PlayUISound(data::SoundExtension::kClickSound);
  Close(false);
}

void UGuiForm::PopIn(engine::SceneObject& panel, float seconds, float startScale) {
  // Has to come before the start scale is set: completing the old tween puts the panel at its end
  // scale, which would overwrite the start.
  engine::KillTweensOf(panel, /*complete=*/true);
  panel.GetTransform().SetLocalScale(startScale);
  engine::ScaleTo(panel, 1, seconds).SetEase(engine::Ease::OutBack).SetRealTime();
}

void UGuiForm::Close(bool /*ignoreFade*/) {
  StopAllRoutines();
  if (auto* uiComponent = framework::Framework::Find<framework::UIComponent>()) {
    UIExtension::CloseUIForm(*uiComponent, *this);
  }
}

std::optional<int> UGuiForm::PlayUISound(int uiSoundId) {
  auto* sound = framework::Framework::Find<framework::SoundComponent>();
  return sound ? data::SoundExtension::PlayUISound(*sound, uiSoundId) : std::nullopt;
}

void UGuiForm::StopUISound(std::optional<int> serialId) {
  if (auto* sound = framework::Framework::Find<framework::SoundComponent>()) {
    data::SoundExtension::StopUISound(*sound, serialId);
  }
}

// LocalizeTexts reads the font when a form is first made, so forms made before this call keep what
// they have. After a refusal the earlier font stays.
void UGuiForm::SetMainFont(engine::FontRef mainFont) {
  if (!mainFont) {
    core::Log::Error("Main font is invalid.");
    return;
  }
  s_MainFont = std::move(mainFont);
}

void UGuiForm::SetImageBySpriteName(const std::string& spritePath,
                                    std::function<void(std::shared_ptr<const engine::Sprite>)> onSuccess) {
  framework::Framework::Get<framework::ResourceComponent>().LoadAsset<engine::Sprite>(
      Life(), spritePath, kSpritePriority, std::move(onSuccess), [](const std::string& errorMessage) {
        core::Log::Error("LoadTextureFaile errorMessgae : {0}", errorMessage);
      });
}

void UGuiForm::DOVauleSilder(engine::Slider& slider, float end, int soundId) {
  if (auto* sound = framework::Framework::Find<framework::SoundComponent>()) {
    data::SoundExtension::PlaySound(*sound, soundId, false);
  }
  const engine::Handle<engine::Slider> target(slider);
  engine::ValueTo(slider.Life(), slider.Value(), end, kSliderSeconds, [target](float value) {
    if (target) target->SetValue(value);
  }).SetEase(engine::Ease::Linear);
}

// Cuts down and never rounds up, so 999.999 shows as 999.99. For 1234567, two divisions give
// 1.234567 and "M", the cut to three decimals gives 1.234, and two places give 123.4, then 123,
// then 1.23M. Division stops at "B", so larger amounts just grow in front of it. The first cut
// means more than three decimal places are never shown.
std::string UGuiForm::FormatCoinDisplay(const core::Decimal& coins, bool isFontWeight, int decimalPlaces) {
  static constexpr const char* kSuffixes[] = {"", "K", "M", "B"};
  core::Decimal value = coins;
  int step = 0;
  while (value >= core::Decimal(1000) && step < 3) {
    value /= core::Decimal(1000);
    ++step;
  }
  const float truncated = value.Floor(3).ToFloat();
  const double scale = std::pow(10.0, decimalPlaces);
  // Narrowing to float before the floor takes up the small error of the binary fraction: 0.29
  // times 100 comes to just under 29 in double, and would be cut to 28.
  const float scaled = static_cast<float>(static_cast<double>(truncated) * scale);
  const float shown = std::floor(scaled) / static_cast<float>(scale);
  return isFontWeight ? fmt::format("<font-weight=\"500\">{0}{1}</font-weight>", shown, kSuffixes[step])
                      : fmt::format("{0}{1}", shown, kSuffixes[step]);
}

// The listener goes when the form closes, so it has to be added at each opening. An empty action
// still gives the click sound.
void UGuiForm::OnClickWhileOpen(engine::Button& button, std::function<void()> action) {
  WhileOpen(button.OnClick([this, action = std::move(action)] {
    PlayUISound(data::SoundExtension::kClickSound);
    if (action) action();
  }));
}

std::string UGuiForm::Localize(std::string_view key) const {
  return framework::Framework::Get<framework::LocalizationComponent>().GetString(key);
}

bool UGuiForm::IsEnglish() {
  return framework::Framework::Get<framework::LocalizationComponent>().GetLanguage() ==
         framework::Language::English;
}

// The timer object goes when its count ends, so the returned reference must not be used after
// that.
app::TimerUtility& UGuiForm::CreateTimer(double resetTime, const std::string& timerName,
                                         std::function<void()> onComplete,
                                         std::function<void(double)> onUpdate) {
  app::TimerUtility& timer = app::TimerUtility::CreateTimer(timerName);
  timer.StartTiming(resetTime, true, std::move(onComplete), std::move(onUpdate), false, true, true);
  return timer;
}

engine::Task<> UGuiForm::WarpText(engine::Text& targetText, std::shared_ptr<const AnimationCurve> curve,
                                  float scale) {
  const engine::Handle<engine::Text> text(targetText);
  std::string shownText;
  std::optional<AnimationCurve> shownCurve;
  while (text && curve) {
    // The curve is shared and may be edited in place, so a copy of its contents is compared, not
    // the pointer. The first pass has no copy yet and so always sets the bend.
    if (!shownCurve || *shownCurve != *curve || shownText != text->GetText()) {
      shownText = text->GetText();
      shownCurve = CopyAnimationCurve(*curve);
      text->SetBend(CurveBend(*text, *shownCurve, scale));
      text->MarkMeshDirty();
    }
    co_await engine::NextFrame();
  }
}

engine::Task<> UGuiForm::FadeOut(float seconds) {
  co_await UIExtension::FadeToAlpha(*m_CanvasGroup, 0, seconds);
  Close(true);
}

void UGuiForm::ThrowMissingField(std::size_t index) const {
  // An index past the end of the list has no name to report and shows as "(none)".
  const std::string name = index < _fields.size() ? _fields[index].VarName : std::string("(none)");
  throw std::runtime_error(
      fmt::format("The form '{0}' has no widget of the needed kind in its field {1}, '{2}'.", Object().Name(),
                  index, name));
}

}  // namespace ui

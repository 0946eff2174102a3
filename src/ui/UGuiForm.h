// The base of every form of the game. When a form is first made it takes its canvas and fade, fills the
// screen, gives its texts the main font and replaces each text, a dictionary key, by its string. Whenever its
// group re-sorts, it moves all its canvases to the form's new place in the drawing order.
//
// A form that binds its widgets from its layout's field list does so in InitUIProperties:
//
//   <GameFailForm fields="varDes varRetry_btn"> ...
//   void GameFailForm::InitUIProperties() { varDes = &GetField<engine::Text>(0); ... }
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/Decimal.h"
#include "engine/assets/Font.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Task.h"
#include "framework/ui/FormLogic.h"
#include "ui/AnimationCurve.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class Slider;
class Sprite;
class Text;
}  // namespace engine

namespace app {
class TimerUtility;
}

namespace ui {

/// One entry of a form's field list: the objects that one name of the layout's `fields` refers to.
struct SerializeFieldData {
  std::string VarName;
  std::vector<engine::Handle<engine::SceneObject>> Targets{1};
  std::string VarType;
  int VarPrefix = 0;

  /// The component of class T on target `index`; null when it has none or the index is out of range.
  template <class T>
  T* GetComponent(std::size_t index = 0) const {
    if (index >= Targets.size() || !Targets[index]) return nullptr;
    return Targets[index]->TryGet<T>();
  }

  /// One entry a target, in target order; null for a target without one.
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> components;
    for (std::size_t index = 0; index < Targets.size(); ++index) components.push_back(GetComponent<T>(index));
    return components;
  }
};

class UGuiForm : public framework::FormLogic {
 public:
  /// The step in sorting order between two forms of one group.
  static constexpr int DepthFactor = 100;
  static constexpr float FadeTime = 0.3f;
  /// A popup's panel scales in from this size over this time.
  static constexpr float kPopSeconds = 0.3f;
  static constexpr float kPopStartScale = 0.7f;

  /// The root canvas's sorting order as the layout had it.
  int OriginalDepth() const { return m_OriginalDepth; }
  /// The root canvas's sorting order now.
  int Depth() const;

  /// The click sound, then Close(false). Made to be a button's listener.
  void Close();
  /// Closes at once, with every routine of the form stopped; the flag changes nothing.
  void Close(bool ignoreFade);

  /// Plays a row of the UI sound table; none when the row or the sound component is missing.
  std::optional<int> PlayUISound(int uiSoundId);
  void StopUISound(std::optional<int> serialId);

  /// Given to every text of a form that has no font of its own. A missing font is refused with an error.
  static void SetMainFont(engine::FontRef mainFont);
  static const engine::FontRef& MainFont() { return s_MainFont; }

  /// Loads a sprite for as long as the form lives; a failure is logged.
  void SetImageBySpriteName(const std::string& spritePath,
                            std::function<void(std::shared_ptr<const engine::Sprite>)> onSuccess);

  /// Plays row `soundId` of the sound table and slides the slider to `end` in half a second.
  void DOVauleSilder(engine::Slider& slider, float end, int soundId);

  /// A short amount: 999.99, 1.23K, 1.5M, 2500B.
  static std::string FormatCoinDisplay(const core::Decimal& coins, bool isFontWeight = true,
                                       int decimalPlaces = 2);

  /// A count-down of `resetTime` seconds of real time on a timer object of that name, which goes when it
  /// ends. Nothing makes one yet.
  app::TimerUtility& CreateTimer(double resetTime, const std::string& timerName,
                                 std::function<void()> onComplete, std::function<void(double)> onUpdate);

  /// Bends the text's characters along the curve, from its left end (time 0) to its right end (time 1),
  /// raised by the curve's value times `scale`, each turned with the curve. The bend follows changes of the
  /// text and of the curve for as long as the routine runs. Nothing starts it yet.
  engine::Task<> WarpText(engine::Text& targetText, std::shared_ptr<const AnimationCurve> curve, float scale);
  static AnimationCurve CopyAnimationCurve(const AnimationCurve& curve) { return curve; }

  /// Empty: for controls that want something to call.
  void ClickUIButton(const std::string& /*name*/) {}
  void ClickUIButton(engine::Button& /*button*/) {}
  void OnClickClose() {}

  const std::vector<SerializeFieldData>& GetFieldsProperties() const { return _fields; }
  void ModifyFieldsProperties(std::vector<SerializeFieldData> fields) { _fields = std::move(fields); }

 protected:
  /// Scales a popup's panel in from kPopStartScale, in real time, so that a paused game does not hold it;
  /// a pop still running from the last opening ends first.
  void PopIn(engine::SceneObject& panel, float seconds = kPopSeconds, float startScale = kPopStartScale);
  /// Reads `fields`: references separated by spaces, each an entry; "a,b" makes an entry of two targets.
  void Load(engine::Properties& properties) override;

  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnResume() override;
  void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

  /// Binds the widgets from the field list; the base init calls it before its own steps.
  virtual void InitUIProperties() {}

  /// The component of class T on the first target of field `index`: an error that names the field and the
  /// form when there is none, since the layout and the form's code then disagree.
  template <class T>
  T& GetField(std::size_t index) const {
    T* component = index < _fields.size() ? _fields[index].GetComponent<T>() : nullptr;
    if (!component) ThrowMissingField(index);
    return *component;
  }

  /// The first target of field `index`, for a field that names an object rather than a component; an error
  /// that names the field and the form when there is none.
  engine::SceneObject& GetFieldObject(std::size_t index) const {
    engine::SceneObject* object = index < _fields.size() && !_fields[index].Targets.empty()
                                      ? _fields[index].Targets.front().Get()
                                      : nullptr;
    if (!object) ThrowMissingField(index);
    return *object;
  }

  /// Until the form closes, a tap on the button plays the click and then runs the action.
  void OnClickWhileOpen(engine::Button& button, std::function<void()> action);

  /// The dictionary's string for a key.
  std::string Localize(std::string_view key) const;
  /// Whether the game speaks English, for forms that show one of two pictures of a title.
  static bool IsEnglish();

  /// Fades the form out and then closes it. Nothing starts it yet.
  engine::Task<> FadeOut(float seconds);

  engine::Canvas& CachedCanvas() const { return *m_CachedCanvas; }
  engine::CanvasGroup& CachedCanvasGroup() const { return *m_CanvasGroup; }

 private:
  [[noreturn]] void ThrowMissingField(std::size_t index) const;
  void LocalizeTexts();

  std::vector<SerializeFieldData> _fields;
  engine::Handle<engine::Canvas> m_CachedCanvas;
  engine::Handle<engine::CanvasGroup> m_CanvasGroup;
  std::vector<engine::Canvas*> m_CachedCanvasContainer;
  int m_OriginalDepth = 0;

  static inline engine::FontRef s_MainFont;
};

}  // namespace ui

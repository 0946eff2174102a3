// Shows one option and, when tapped, a list of all of them over a blocker that closes it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/task/Signal.h"
#include "engine/ui/Control.h"

namespace engine {

class Button;
class Image;
class Sprite;
class Text;

class Dropdown : public Control {
 public:
  struct Option {
    std::string text;
    std::shared_ptr<const Sprite> sprite;
  };

  Dropdown() : Control(1, LockedLook::Dim) {}

  const std::vector<Option>& Options() const { return m_Options; }
  /// Keeps the value where it still fits; tells no handler.
  void SetOptions(std::vector<Option> options);

  int Value() const { return m_Value; }
  /// Clamps to the options, and tells the handlers when the value changes.
  void SetValue(int index);
  Subscription OnValueChanged(std::function<void(int)> handler) {
    return m_Changed.Connect(std::move(handler));
  }

  /// Builds the child "Dropdown List", with one entry an option under "Viewport/Content".
  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(m_List); }

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  /// The list is complete and the blocker already hides it when tapped.
  virtual void OnListShown(SceneObject& /*list*/, Button& /*blocker*/) {}

  void Load(Properties& properties) override;
  void OnCreate() override;
  void OnDisable() override;

 private:
  void ShowCaption();
  void FillList(SceneObject& list);
  void AddEntry(SceneObject& entry, int index);
  Button& CreateBlocker(int sortingOrder);

  std::vector<Option> m_Options;
  int m_Value = 0;
  Handle<Text> m_Caption;
  Handle<Image> m_CaptionImage;
  Handle<SceneObject> m_Template;
  Handle<SceneObject> m_List;
  Handle<SceneObject> m_Blocker;
  Lifetime m_WhileExpanded;
  Signal<int> m_Changed;
};

}  // namespace engine

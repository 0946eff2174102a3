// A row of a language list: the language's flag, its name and a toggle. No list of the game uses it yet.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace data {
class DRLanguage;
}

namespace engine {
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace ui {

class SelectLanguageItem final : public engine::Component {
 public:
  /// Shows the row's flag and name, sets the toggle, and shows the item.
  void Init(const data::DRLanguage& row, bool isSelected);

  const data::DRLanguage* LanguageInfo = nullptr;

 protected:
  void OnCreate() override;

 private:
  engine::Handle<engine::Toggle> m_Toggle;
  engine::Handle<engine::Text> text_language;
  engine::Handle<engine::Text> text_country;
  engine::Handle<engine::Image> icon_country;
};

}  // namespace ui

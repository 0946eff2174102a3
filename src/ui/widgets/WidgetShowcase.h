// Brings the demo scene of the game's own widgets to life: a round progress towards today's goal, a long
// recycling list of days with their gold, and a piece of news that opens up when its link is tapped.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "ui/widgets/LoopScrollItem.h"
#include "ui/widgets/LoopScrollItemModel.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace ui {

class CircleImage;
class LoopScroll;
class TextClickHandler;

/// One day of the demo list.
struct GoldDayModel final : LoopScrollItemModel {
  GoldDayModel(int index, int goldEarned) : LoopScrollItemModel(index), gold(goldEarned) {}
  int gold = 0;
};

/// A row of the demo list: the day and its gold; nothing past the end of the list.
class WidgetDemoRow final : public LoopScrollItem {
 protected:
  void RefreshUI() override;
};

class WidgetShowcase final : public engine::Component {
 public:
  static constexpr std::string_view kScene = "Assets/Game/Scenes/WidgetDemo.scene";

  /// The gold of a day of the list: a little more each day, with a lucky one now and then.
  static int GoldOfDay(int day);

 protected:
  void Load(engine::Properties& properties) override;
  void OnStart() override;

 private:
  void LocalizeTexts();

  engine::Handle<CircleImage> m_Goal;
  engine::Handle<engine::Text> m_GoalLabel;
  engine::Handle<LoopScroll> m_List;
  engine::Handle<engine::SceneObject> m_Row;
  engine::Handle<TextClickHandler> m_News;
  float m_Percent = 0;
  int m_Days = 0;
};

}  // namespace ui

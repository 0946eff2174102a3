// A boot panel that shows the progress of a resource update as a bar and a line of text.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace app::boot {

class UpdateResourceForm final : public engine::Component {
 public:
  void SetProgress(float progress, const std::string& text);

 protected:
  void Load(engine::Properties& properties) override;

 private:
  engine::Handle<engine::Slider> m_ProgressSlider;
  engine::Handle<engine::Text> m_ProgressText;
};

}  // namespace app::boot

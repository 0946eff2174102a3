// A short list of rewards over the player's gold: a slot for each reward, and it closes by itself after two
// seconds. It has no number of its own, so it is opened by its layout.
#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "ui/UGuiForm.h"

namespace engine {
class Text;
}

namespace activities {

class RewardPopItem;

class RewardPopForm final : public ui::UGuiForm {
 public:
  static constexpr const char* kAssetName = "RewardPopForm";
  static constexpr float kCloseAfter = 2;

 protected:
  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;

 private:
  engine::Handle<engine::SceneObject> m_Panel;
  engine::Handle<engine::SceneObject> m_Reward;
  std::vector<engine::Handle<RewardPopItem>> m_Items;
  engine::Handle<engine::Text> m_GoldNum;
};

}  // namespace activities

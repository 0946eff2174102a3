// The props (or any rewards) of one entry of the reward popup queue, a row each with its icon and amount.
// Its button hands the popup back to the queue, which closes it and shows the next.
#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "ui/UGuiForm.h"

namespace engine {
class Button;
}

namespace activities {

class ItemRewardPopupForm final : public ui::UGuiForm {
 public:
  static constexpr const char* kScrollPath = "ItemScroll";
  static constexpr const char* kGroupPath = "ItemScroll/Viewport/ItemGroup";
  static constexpr const char* kTemplatePath = "ItemScroll/Viewport/ItemGroup/PropItem";
  static constexpr const char* kConfirmPath = "btn_confirm";
  static constexpr const char* kAmountName = "text_item_num";

  /// The rows of the rewards shown now, in list order.
  const std::vector<engine::Handle<engine::SceneObject>>& Rows() const { return m_Rows; }

 protected:
  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

 private:
  engine::Handle<engine::SceneObject> m_Panel;
  engine::Handle<engine::SceneObject> m_Scroll;
  engine::Handle<engine::SceneObject> m_ItemGroup;
  engine::Handle<engine::SceneObject> m_PropItem;
  engine::Handle<engine::Button> m_Confirm;
  std::vector<engine::Handle<engine::SceneObject>> m_Rows;
};

}  // namespace activities

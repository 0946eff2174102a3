// Check before sending: one row for each line the account form made, and Next, which sends the order.
#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "ui/UGuiForm.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace cashout {

class InfoItem;

class WithdrawConfirmForm final : public ui::UGuiForm {
 public:
  /// The panel's height less its rows: the title above them and Next below.
  static constexpr float kPanelFrame = 420;
  static constexpr float kRowSpacing = 24;

  const std::vector<engine::Handle<InfoItem>>& Rows() const { return m_infoItems; }

 protected:
  void InitUIProperties() override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  void ItemInit(const framework::UserData& userData);
  void OnSubmitClick();

  engine::Handle<engine::Button> varBtn_submit;
  engine::Handle<engine::Button> varBtn_close;
  engine::Handle<engine::Text> varText_submit;
  engine::Handle<InfoItem> varWithdraw_info_item;
  engine::Handle<engine::Text> varText_title;
  engine::Handle<engine::SceneObject> varInfo_content;

  std::vector<engine::Handle<InfoItem>> m_infoItems;
  /// The display lines it was opened with, held until it closes.
  framework::UserData m_parameters;
};

}  // namespace cashout

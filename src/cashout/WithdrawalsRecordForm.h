// The records of past cash-outs of the current balance, as the backend lists them, each with its state.
// Rows are made as needed and kept; a shorter list hides the rest.
#pragma once

#include <vector>

#include "cashout/WithdrawRecords.h"
#include "engine/scene/Handle.h"
#include "engine/task/Lifetime.h"
#include "ui/UGuiForm.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace cashout {

class WithdrawalsRecordItem;

class WithdrawalsRecordForm final : public ui::UGuiForm {
 public:
  static constexpr float kBackKeyDelay = 0.05f;
  /// The days the backend keeps, as the tip says.
  static constexpr int kDaysKept = 7;

  /// The rows that show a record, in order.
  std::vector<const WithdrawalsRecordItem*> ShownRows() const;

 protected:
  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  void BaseUIInit();
  void UpdateRecord();

  engine::Handle<engine::Button> m_Back;
  engine::Handle<engine::SceneObject> m_Content;
  engine::Handle<engine::Text> m_Tips;
  engine::Handle<engine::Text> m_Title;
  engine::Handle<engine::SceneObject> m_TitleIconUs;
  engine::Handle<engine::SceneObject> m_TitleIconBr;
  /// Says that there is nothing to list yet.
  engine::Handle<engine::SceneObject> m_Empty;
  std::vector<engine::Handle<WithdrawalsRecordItem>> list;
  std::vector<WithdrawRecord> m_WithdrawRecords;
  engine::Lifetime m_BackKey;
};

}  // namespace cashout

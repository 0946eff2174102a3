// The first run's language choice. A stored language goes on at once; otherwise the language form asks.
#pragma once

#include "engine/scene/Handle.h"
#include "framework/procedure/Procedure.h"

namespace ui {
class SelectLanguageForm;
}

namespace app {

class ProcedureSelectLanguage final : public framework::Procedure {
 public:
  static constexpr const char* kLanguageSetting = "Setting.Language";

 protected:
  void OnEnter(framework::StateMachine& owner) override;
  void OnUpdate(framework::StateMachine& owner, float elapseSeconds, float realElapseSeconds) override;

 private:
  engine::Handle<ui::SelectLanguageForm> m_selectLanguageForm;
};

}  // namespace app

// Downloads the version list that the version check announced.
#pragma once

#include <functional>
#include <string>

#include "framework/procedure/Procedure.h"

namespace app::boot {

class ProcedureVersionUpdate final : public framework::Procedure {
 protected:
  void OnInit(framework::StateMachine& owner) override;
  void OnEnter(framework::StateMachine& owner) override;
  void OnUpdate(framework::StateMachine& owner, float elapseSeconds, float realElapseSeconds) override;

 private:
  void OnUpdateVersionListSuccess();
  void OnUpdateVersionListFailure(const std::string& downloadUri, const std::string& errorMessage);

  bool m_UpdateVersionComplete = false;
  std::function<void()> m_OnSuccess;
  std::function<void(const std::string&, const std::string&)> m_OnFailure;
};

}  // namespace app::boot

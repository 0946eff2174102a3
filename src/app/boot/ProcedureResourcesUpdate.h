// Downloads the packs of the group "Base" and shows the progress on the loading view.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/procedure/Procedure.h"

namespace app::boot {

class ProcedureResourcesUpdate final : public framework::Procedure {
 public:
  static constexpr const char* kGroup = "Base";

  /// "1023 Bytes", "1.50 KB", ... "EB", in the device's number format.
  static std::string GetByteLengthString(std::int64_t byteLength);

 protected:
  void OnEnter(framework::StateMachine& owner) override;
  void OnUpdate(framework::StateMachine& owner, float elapseSeconds, float realElapseSeconds) override;

 private:
  struct UpdateLengthData {
    std::string name;
    int length = 0;
  };

  UpdateLengthData* Find(const std::string& name);
  /// The same, with a warning when the name is not in the list.
  UpdateLengthData* FindOrWarn(const std::string& name);
  void RefreshProgress();

  bool m_UpdateResourcesComplete = false;
  int m_UpdateCount = 0;
  std::int64_t m_UpdateTotalCompressedLength = 0;
  int m_UpdateSuccessCount = 0;
  std::vector<UpdateLengthData> m_UpdateLengthData;
};

}  // namespace app::boot

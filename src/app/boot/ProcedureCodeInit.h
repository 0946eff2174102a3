// The last boot phase: hands over to the game layer.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/procedure/Procedure.h"

namespace framework {
class PackStore;
}

namespace app::boot {

class VerifiedCodeLibrary;

class ProcedureCodeInit final : public framework::Procedure {
 public:
  /// Where a downloaded build of the game layer and of the library it uses would lie among the packs' assets.
  static constexpr std::string_view kGameCodeAsset = "Assets/Game/Code/GameLogic.so";
  static constexpr std::string_view kUtilityCodeAsset = "Assets/Game/Code/GameUtility.so";
  /// The name under which such a build exports its entry, a function without arguments.
  static constexpr const char* kEntryName = "GameHotfixEntry_Start";

  /// Starts the game layer from the code of the resource packs rather than the code built in. Only files
  /// that the version list vouches for are loaded (VerifiedCodeLibrary.h); false, with nothing started, when
  /// one is not vouched for, does not load or lacks the entry. The game always starts the built-in way.
  static bool StartFromResources(const framework::PackStore& store);

 protected:
  void OnEnter(framework::StateMachine& owner) override;
};

}  // namespace app::boot

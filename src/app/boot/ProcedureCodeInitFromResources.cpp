// The start from the code of the resource packs, beside the built-in start of ProcedureCodeInit.cpp.
#include "app/boot/ProcedureCodeInit.h"
#include "app/boot/VerifiedCodeLibrary.h"
#include "core/Log.h"

namespace app::boot {
namespace {

/// What has been loaded stays loaded: the game's code runs for the rest of the process.
std::vector<std::shared_ptr<VerifiedCodeLibrary>>& LoadedCode() {
  static std::vector<std::shared_ptr<VerifiedCodeLibrary>> loaded;
  return loaded;
}

}  // namespace

bool ProcedureCodeInit::StartFromResources(const framework::PackStore& store) {
  // Both files are checked before either is loaded.
  if (!VerifiedCodeLibrary::ReadVerified(store, kUtilityCodeAsset) ||
      !VerifiedCodeLibrary::ReadVerified(store, kGameCodeAsset)) {
    return false;
  }
  std::shared_ptr<VerifiedCodeLibrary> utility = VerifiedCodeLibrary::Load(store, kUtilityCodeAsset, true);
  if (!utility) return false;
  LoadedCode().push_back(utility);
  std::shared_ptr<VerifiedCodeLibrary> game = VerifiedCodeLibrary::Load(store, kGameCodeAsset);
  if (!game) return false;
  LoadedCode().push_back(game);
  void* entry = game->Find(kEntryName);
  if (!entry) {
    core::Log::Error("Can not find the entry '{0}' in '{1}'.", kEntryName, game->AssetPath());
    return false;
  }
  reinterpret_cast<void (*)()>(entry)();
  return true;
}

}  // namespace app::boot

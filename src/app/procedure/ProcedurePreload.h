// The first procedure of the game layer: reads the configuration, the six tables, the dictionary and the
// font, and makes the object of the app's own services. It goes on once every load has reported done.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "framework/procedure/Procedure.h"

namespace app {

class ProcedurePreload final : public framework::Procedure {
 public:
  static constexpr std::array<std::string_view, 6> DataTableNames{"Music", "Language", "Scene",
                                                                  "Sound", "UIForm",   "UISound"};
  static constexpr std::string_view kConfigName = "DefaultConfig";
  static constexpr std::string_view kDictionaryName = "Default";
  static constexpr std::string_view kFontName = "MainFont";
  static constexpr std::string_view kExtensionTemplate = "Other/UGFExtension";

 protected:
  void OnEnter(framework::StateMachine& owner) override;
  void OnUpdate(framework::StateMachine& owner, float elapseSeconds, float realElapseSeconds) override;

 private:
  void PreloadResources();
  void LoadConfig(std::string_view configName);
  void LoadDataTable(std::string_view dataTableName);
  void LoadDictionary(std::string_view dictionaryName);
  void LoadFont(std::string_view fontName);
  void LoadExtension();
  void Done(const std::string& key);

  std::map<std::string, bool> m_LoadedFlag;
};

}  // namespace app

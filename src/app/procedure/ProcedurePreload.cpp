/*
 * Starts the asset loads that precede the language choice and waits for them side by side.
 * m_LoadedFlag has one entry per load, made false before the load begins and set true on success;
 * OnUpdate goes on to ProcedureSelectLanguage when no false is left. The configuration, tables and
 * dictionary report through framework events, the font and the services object through callbacks.
 * A failure shows the start-up dead end and leaves its entry false, which keeps the procedure
 * here.
 */
#include "app/procedure/ProcedurePreload.h"

#include <memory>

#include "app/Constant.h"
#include "app/UGF.h"
#include "app/procedure/ProcedureSelectLanguage.h"
#include "app/procedure/StartupDeadEnd.h"
#include "core/Format.h"
#include "core/Log.h"
#include "data/AssetUtility.h"
#include "data/DataTableExtension.h"
#include "engine/layout/ObjectTemplate.h"
#include "engine/scene/SceneObject.h"
#include "framework/config/ConfigComponent.h"
#include "framework/data_table/DataTableComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "ui/UGuiForm.h"

namespace app {

void ProcedurePreload::OnEnter(framework::StateMachine& /*owner*/) {
  // Loads begun elsewhere raise the same events, so the user data passed along with each load
  // picks out those begun here.
  Listen<framework::ConfigLoaded>([this](const framework::ConfigLoaded& event) {
    if (event.userData == this) Done(event.assetName);
  });
  Listen<framework::ConfigLoadFailed>([this](const framework::ConfigLoadFailed& event) {
    if (event.userData != this) return;
    core::Log::Error("Can not load config '{0}' from '{1}' with error message '{2}'.", event.assetName,
                     event.assetName, event.errorMessage);
    ShowStartupDeadEnd("the configuration did not load");
  });
  Listen<framework::DataTableLoaded>([this](const framework::DataTableLoaded& event) {
    if (event.userData == this) Done(event.assetName);
  });
  Listen<framework::DataTableLoadFailed>([this](const framework::DataTableLoadFailed& event) {
    if (event.userData != this) return;
    core::Log::Error("Can not load data table '{0}' from '{1}' with error message '{2}'.", event.assetName,
                     event.assetName, event.errorMessage);
    ShowStartupDeadEnd("a table did not load");
  });
  Listen<framework::DictionaryLoaded>([this](const framework::DictionaryLoaded& event) {
    if (event.userData == this) Done(event.assetName);
  });
  Listen<framework::DictionaryLoadFailed>([this](const framework::DictionaryLoadFailed& event) {
    if (event.userData != this) return;
    core::Log::Error("Can not load dictionary '{0}' from '{1}' with error message '{2}'.", event.assetName,
                     event.assetName, event.errorMessage);
    ShowStartupDeadEnd("the dictionary did not load");
  });
  // Emptied before PreloadResources fills it again, since true entries left from before could let
  // OnUpdate pass. An empty map would pass as well, so the new entries must be in place by the end
  // of OnEnter.
  m_LoadedFlag.clear();
  PreloadResources();
}

void ProcedurePreload::OnUpdate(framework::StateMachine& owner, float /*elapseSeconds*/,
                                float /*realElapseSeconds*/) {
  for (const auto& [key, done] : m_LoadedFlag) {
    if (!done) return;
  }
  owner.ChangeState<ProcedureSelectLanguage>();
}

void ProcedurePreload::PreloadResources() {
  LoadConfig(kConfigName);
  for (const std::string_view name : DataTableNames) LoadDataTable(name);
  LoadDictionary(kDictionaryName);
  LoadFont(kFontName);
  LoadExtension();
}

void ProcedurePreload::LoadConfig(std::string_view configName) {
  const std::string assetName = data::AssetUtility::GetConfigAsset(configName, false);
  // The entry comes before ReadData, so that Done finds it however early the event fires. Its key
  // must be the very asset name that the event carries back.
  m_LoadedFlag[assetName] = false;
  UGF::Config().ReadData(assetName, Constant::AssetPriority::ConfigAsset, this);
}

void ProcedurePreload::LoadDataTable(std::string_view dataTableName) {
  const std::string assetName = data::AssetUtility::GetDataTableAsset(dataTableName, false);
  m_LoadedFlag[assetName] = false;
  data::DataTableExtension::LoadDataTable(UGF::DataTable(), dataTableName, assetName, this);
}

void ProcedurePreload::LoadDictionary(std::string_view dictionaryName) {
  const std::string assetName = data::AssetUtility::GetDictionaryAsset(dictionaryName, false);
  m_LoadedFlag[assetName] = false;
  UGF::Localization().ReadData(assetName, Constant::AssetPriority::DictionaryAsset, this);
}

void ProcedurePreload::LoadFont(std::string_view fontName) {
  // The font is tracked under a key of its own and not by asset name: the success callback
  // captures the key and sets the entry itself, without Done. For a font named Main the key is
  // Font.Main.
  const std::string key = core::Format("Font.{0}", fontName);
  const std::string assetName = data::AssetUtility::GetFontAsset(fontName);
  m_LoadedFlag[key] = false;
  // The failure callback takes a copy of the name, because the string_view refers to characters it
  // does not own and the callback may run after LoadFont has returned.
  UGF::Resource().LoadAsset<engine::Font>(
      WhileCurrent(), assetName, Constant::AssetPriority::FontAsset,
      [this, key](std::shared_ptr<const engine::Font> font) {
        m_LoadedFlag[key] = true;
        ui::UGuiForm::SetMainFont(std::move(font));
      },
      [name = std::string(fontName), assetName](const std::string& errorMessage) {
        core::Log::Error("Can not load font '{0}' from '{1}' with error message '{2}'.", name, assetName,
                         errorMessage);
        ShowStartupDeadEnd("the font did not load");
      });
}

void ProcedurePreload::LoadExtension() {
  const std::string assetName = data::AssetUtility::GetPrefabsAsset(kExtensionTemplate);
  m_LoadedFlag[assetName] = false;
  UGF::Resource().LoadAsset<engine::ObjectTemplate>(
      WhileCurrent(), assetName, Constant::AssetPriority::ConfigAsset,
      [this, assetName](std::shared_ptr<const engine::ObjectTemplate> objectTemplate) {
        // Instantiated before the entry turns true, so the next procedure does not start without
        // this object.
        objectTemplate->Instantiate();
        m_LoadedFlag[assetName] = true;
      },
      [](const std::string& /*errorMessage*/) {
        ShowStartupDeadEnd("the object of the app's services did not load");
      });
}

void ProcedurePreload::Done(const std::string& key) {
  // Looks the key up with find, because operator[] would add an entry for an unknown name; here
  // such a name is ignored.
  if (const auto found = m_LoadedFlag.find(key); found != m_LoadedFlag.end()) found->second = true;
}

}  // namespace app

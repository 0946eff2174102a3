// A framework with the components that forms use, the game's UI groups and a form table of the test's own,
// on a stepped clock with an asset folder of the test's own.
#pragma once

#include <string>
#include <vector>

#include "data/AssetUtility.h"
#include "data/DataTableExtension.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "framework/base/BaseComponent.h"
#include "framework/data_table/DataTableComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/sound/SoundComponent.h"
#include "framework/ui/UIComponent.h"
#include "tests/framework/support/FrameworkTest.h"
#include "ui/UGuiGroupHelper.h"

namespace ui {

// A test class registers its own form types, writes the layouts it needs and then calls Start;
// only after that do the two component pointers below hold anything.
class UIFormTest : public framework::FrameworkTest {
 protected:
  // The fields stand in the order of the table's columns. The defaults describe an ordinary form,
  // so a test names only what differs.
  struct FormRow {
    int id;
    std::string assetName;
    std::string group = "Default";
    bool allowMultiInstance = false;
    bool pauseCovered = false;
  };

  UIFormTest() {
    // The framework is built from a layout that names these types as strings, so they have to be
    // in the registry before Start runs.
    registry.Add<framework::BaseComponent, framework::EventComponent, framework::ResourceComponent,
                 framework::DataTableComponent, framework::LocalizationComponent, framework::SettingComponent,
                 framework::SoundComponent, framework::UIComponent, UGuiGroupHelper>();
  }

  /// Writes the form table and builds the framework, which reads it.
  void Start(const std::vector<FormRow>& rows) {
    // Four heading rows come before the data, so the first form is the fifth row of the table.
    std::string table = R"([["title"], ["names"], ["types"], ["comments"])";
    for (const FormRow& row : rows) {
      // All values are written as strings, with an empty second column. The row for 102, "Toast",
      // "Top" becomes ["102", "", "Toast", "Top", "False", "False"]. Names go in unescaped, so
      // they must not contain quotes or backslashes.
      table += ", [\"" + std::to_string(row.id) + "\", \"\", \"" + row.assetName + "\", \"" + row.group +
               "\", \"" + (row.allowMultiInstance ? "True" : "False") + "\", \"" +
               (row.pauseCovered ? "True" : "False") + "\"]";
    }
    // Adds the bracket that closes the outer list, and writes the file before the load below asks
    // for it.
    WriteAsset(data::AssetUtility::GetDataTableAsset("UIForm", false), table + "]");
    // The group helper is given by its type name, one of those registered in the constructor. The
    // numbers after the groups set their depth: Default's 2 is the 20000 in a form's depth.
    Build(R"(
      <Node name="Framework">
        <Add type="BaseComponent"/>
        <Add type="EventComponent"/>
        <Add type="ResourceComponent"/>
        <Add type="DataTableComponent"/>
        <Add type="LocalizationComponent"/>
        <Add type="SettingComponent"/>
        <Add type="SoundComponent" groups="Music:1 Sound:2 UISound:4"/>
        <Add type="UIComponent" groups="Default:2 Popup:3 Top:4" groupHelper="UGuiGroupHelper"/>
      </Node>)");
    uiComponent = &framework::Framework::Get<framework::UIComponent>();
    localization = &framework::Framework::Get<framework::LocalizationComponent>();
    data::DataTableExtension::LoadDataTable(framework::Framework::Get<framework::DataTableComponent>(),
                                            "UIForm", data::AssetUtility::GetDataTableAsset("UIForm", false));
    // Lets the table finish loading, so that a test can open a form by its number right after
    // Start.
    StepFrames();
  }

  /// A form layout under the name that a row's asset name gives.
  void WriteForm(const std::string& assetName, const std::string& layout) {
    // Nothing is read yet; the layout is taken from the file when the form is loaded, so this may
    // also be called after Start.
    WriteAsset(data::AssetUtility::GetUIFormAsset(assetName), layout);
  }

  // Only queues the press and the release. Forms see them in the next frames, so the caller has to
  // step before checking what closed.
  void ReleaseBack() {
    engine.GetInput().Push(engine::KeyInput{.key = engine::Key::Back, .down = true});
    engine.GetInput().Push(engine::KeyInput{.key = engine::Key::Back, .down = false});
  }

  framework::UIComponent* uiComponent = nullptr;
  framework::LocalizationComponent* localization = nullptr;
};

}  // namespace ui

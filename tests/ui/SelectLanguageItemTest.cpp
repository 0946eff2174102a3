// A row of a language list, filled from the language table in both languages.
#include <gmock/gmock.h>

#include "data/AssetUtility.h"
#include "data/DRLanguage.h"
#include "data/DataTableExtension.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/data_table/DataTableComponent.h"
#include "tests/app/support/GameSceneTest.h"
#include "ui/SelectLanguageItem.h"

namespace ui {
namespace {

using framework::Language;

// Both rows are the same piece under one ToggleGroup, told apart by the names "first" and
// "second", which the paths in the test depend on.
constexpr const char* kScene = R"(
<Node name="Game" stretch="0">
  <Node name="Main Camera" tag="MainCamera"><Add type="Camera" background="#4FC3F7"/></Node>
  <Use piece="Background"/>
  <Node name="Framework" stretch="0">
    <BaseComponent/>
    <ResourceComponent mode="package"/>
    <EventComponent/>
    <DataTableComponent/>
    <LocalizationComponent/>
  </Node>
  <Image name="panel" sprite="Kit/panel" size="900,560">
    <Node name="list" size="760,380">
      <Add type="ToggleGroup"/>
      <Use piece="SelectLanguageItem" name="first" anchor="top" pivot="top"/>
      <Use piece="SelectLanguageItem" name="second" anchor="bottom" pivot="bottom"/>
    </Node>
  </Image>
</Node>)";

class SelectLanguageItemTest : public app::GameSceneTest {
 protected:
  // The scene is built in the initialiser list, so the framework is already there when the body
  // asks it for the data table component. The two frames let the table be read before a test asks
  // for a row.
  SelectLanguageItemTest() : scene(Build(kScene)) {
    data::DataTableExtension::LoadDataTable(framework::Framework::Get<framework::DataTableComponent>(),
                                            "Language",
                                            data::AssetUtility::GetDataTableAsset("Language", false));
    StepFrames(2);
  }

  // Returns a reference to the table's own row and not a copy, which lets the test compare
  // addresses to see that an item kept the very row it was given.
  const data::DRLanguage& Row(int id) {
    const auto* row = framework::Framework::Get<framework::DataTableComponent>().GetRow<data::DRLanguage>(id);
    EXPECT_NE(row, nullptr);
    return *row;
  }
  engine::Text& TextOf(const char* item, const char* path) {
    return scene.At(std::string("panel/list/") + item + "/" + path).Get<engine::Text>();
  }

  engine::SceneObject& scene;
};

// The row of the current language is the chosen one, so the two passes set the toggles opposite
// ways: on and off in English, off and on in Portuguese. The language names are the same in both
// passes.
TEST_F(SelectLanguageItemTest, InitShowsTheRowsFlagNamesAndChoice) {
  for (const Language language : {Language::English, Language::PortugueseBrazil}) {
    const bool english = language == Language::English;
    UseLanguage(language, data::AssetUtility::GetDictionaryAsset(language, "Default", false));
    engine::SceneObject& first = scene.At("panel/list/first");
    engine::SceneObject& second = scene.At("panel/list/second");
    // This holds in the second pass only because the loop hides both rows again at its end.
    EXPECT_FALSE(first.IsActiveSelf());  // hidden until filled
    auto& english_item = first.Get<SelectLanguageItem>();
    auto& portuguese_item = second.Get<SelectLanguageItem>();
    english_item.Init(Row(1), english);
    portuguese_item.Init(Row(2), !english);
    // Init asks for the flag sprite, and these frames give it time to arrive before the image is
    // read.
    StepFrames(2);

    EXPECT_TRUE(first.IsActiveSelf());
    EXPECT_EQ(english_item.LanguageInfo, &Row(1));
    EXPECT_EQ(first.Get<engine::Toggle>().IsOn(), english);
    EXPECT_EQ(second.Get<engine::Toggle>().IsOn(), !english);
    EXPECT_EQ(TextOf("first", "Background/text_language").GetText(), "English");
    EXPECT_EQ(TextOf("second", "Background/text_language").GetText(), "Português (Brasil)");
    EXPECT_EQ(TextOf("second", "text_country").GetText(), "Português (Brasil)");
    // The sprite must be there and must differ from the first row's, so a picture shared by both
    // rows would not pass.
    const auto* flag = second.At("mask/icon_country").Get<engine::Image>().GetSprite().get();
    ASSERT_NE(flag, nullptr);
    EXPECT_NE(flag, first.At("mask/icon_country").Get<engine::Image>().GetSprite().get());
    // The longer of the two names is the one tested for fitting its box.
    EXPECT_FALSE(TextOf("second", "Background/text_language").Overflows());
    Shot(english ? "language_items_en" : "language_items_pt");
    // Hidden again so that the next pass can show that Init is what makes the rows visible.
    first.SetActive(false);
    second.SetActive(false);
  }
}

}  // namespace
}  // namespace ui

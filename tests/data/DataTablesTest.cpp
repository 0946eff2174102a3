/*
 * Tests the data tables in three steps: single rows parsed from text and bytes, tables loaded by
 * name through the framework, and the tables that ship with the game. The row tests use small
 * inputs made by Table and RowWriter. The loading tests write an asset, start a load and step
 * frames before they look. The shipped tests read the real asset folder and follow references from
 * one table to another, to files on disk and to the dictionaries.
 */
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "core/Record.h"
#include "data/AssetUtility.h"
#include "data/DREntity.h"
#include "data/DRLanguage.h"
#include "data/DRMusic.h"
#include "data/DRQuizData.h"
#include "data/DRScene.h"
#include "data/DRSound.h"
#include "data/DRUIForm.h"
#include "data/DRUISound.h"
#include "data/DataTableExtension.h"
#include "data/Item.h"
#include "data/Tables.h"
#include "engine/assets/AssetSource.h"
#include "framework/base/BaseComponent.h"
#include "framework/data_table/DataTableComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/Language.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "tests/framework/support/FrameworkTest.h"
#include "ui/UIFormId.h"

namespace data {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Puts four header rows in front of the given rows, as the table parser expects them. The comma is
// added only when there are rows, because a trailing one would make the JSON invalid.
std::string Table(const std::string& rows) {
  return R"([["title"], ["names"], ["types"], ["comments"])" + (rows.empty() ? "" : ", " + rows) + "]";
}

TEST(DataRows, CellsAreReadByPositionWithoutTheirQuotes) {
  framework::DataTable<DRUIForm> forms("DRUIForm");
  // The second cell is a comment and does not land in a field. The row with id 1 shows that quotes
  // inside a cell are stripped and that TRUE and false are read whatever their case.
  ASSERT_TRUE(forms.ParseText(Table(R"(["200", "any comment", "GameForm", "Default", "False", "True"],)"
                                    R"(["1", "", "\"DialogForm\"", "Popup", "TRUE", "false"])")));
  const DRUIForm& game = *forms.GetRow(200);
  EXPECT_EQ(game.AssetName, "GameForm");
  EXPECT_EQ(game.UIGroupName, "Default");
  EXPECT_FALSE(game.AllowMultiInstance);
  EXPECT_TRUE(game.PauseCoveredUIForm);
  EXPECT_EQ(forms.GetRow(1)->AssetName, "DialogForm");
  EXPECT_TRUE(forms.GetRow(1)->AllowMultiInstance);

  framework::DataTable<DRSound> sounds("DRSound");
  ASSERT_TRUE(sounds.ParseText(Table(R"(["0", "", "progress", "64", "True", "0.5", "0", "100"])")));
  EXPECT_EQ(sounds.GetRow(0)->Priority, 64);
  EXPECT_TRUE(sounds.GetRow(0)->Loop);
  EXPECT_FLOAT_EQ(sounds.GetRow(0)->Volume, 0.5f);
  EXPECT_FLOAT_EQ(sounds.GetRow(0)->MaxDistance, 100);

  framework::DataTable<DRLanguage> languages("DRLanguage");  // no comment cell
  // Here the second cell is already LanguageName; a reader that skipped it as a comment would
  // shift the fields by one.
  ASSERT_TRUE(languages.ParseText(Table(R"(["2", "PortugueseBrazil", "Brasil", "Flags/br.png"])")));
  EXPECT_EQ(languages.GetRow(2)->LanguageName, "PortugueseBrazil");
  EXPECT_EQ(languages.GetRow(2)->CountryIconPath, "Flags/br.png");

  // A row short of its cells fails the table; the rows before it stay.
  framework::DataTable<DRScene> scenes("DRScene");
  EXPECT_FALSE(scenes.ParseText(Table(R"(["1", "", "Main", "2"], ["2", "", "Other"])")));
  EXPECT_EQ(scenes.Count(), 1u);
}

// The id 200 takes two bytes: its low seven bits are 0x48, which with the continuation bit make
// 0xC8, and the remaining 1 follows. The pieces that are given a length of 2 need it where they
// hold a zero byte, which would otherwise end the string early.
TEST(DataRows, TheBytesFormHoldsTheFieldsWithoutTheComment) {
  // Id 200, "Game", "Pop", no several instances, pauses.
  const std::string row = std::string("\xC8\x01", 2) + "\x04Game" + "\x03Pop" + std::string("\x00\x01", 2);
  DRUIForm form;
  ASSERT_TRUE(form.ParseBytes(row, {}));
  EXPECT_EQ(form.Id, 200);
  EXPECT_EQ(form.AssetName, "Game");
  EXPECT_EQ(form.UIGroupName, "Pop");
  EXPECT_FALSE(form.AllowMultiInstance);
  EXPECT_TRUE(form.PauseCoveredUIForm);
  // Five bytes are the id, the length 4 and just "Ga", so the name runs past the end of the row.
  EXPECT_THROW(form.ParseBytes(row.substr(0, 5), {}), std::runtime_error);
}

/// Writes a row of the bytes form: 7-bit encoded integers, texts behind their length, bools as one byte,
/// floats as four bytes, little end first.
class RowWriter {
 public:
  // Writes seven bits at a time, lowest first, with the top bit set while more follow. 300 is 2 *
  // 128 + 44, so it becomes 0xAC and 0x02.
  RowWriter& Int(std::uint32_t value) {
    // The test stands at the end so that 0 still writes one byte.
    do {
      const auto low = static_cast<char>(value & 0x7F);
      value >>= 7;
      bytes.push_back(static_cast<char>(low | (value ? 0x80 : 0)));
    } while (value);
    return *this;
  }
  RowWriter& Text(std::string_view text) {
    // The length counts bytes, not characters, and is itself written as a 7-bit encoded integer.
    Int(static_cast<std::uint32_t>(text.size()));
    bytes.append(text);
    return *this;
  }
  RowWriter& Bool(bool value) {
    bytes.push_back(value ? 1 : 0);
    return *this;
  }
  RowWriter& Float(float value) {
    std::uint32_t word = 0;
    // Copies the bits of the float unchanged; a cast would convert the value to a whole number
    // instead.
    std::memcpy(&word, &value, sizeof word);
    // Shifting rather than copying the memory gives the same order on any machine: 0.5 is
    // 0x3F000000 and is written as 00 00 00 3F.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((word >> (8 * i)) & 0xFF));
    return *this;
  }

  // Read straight from the end of a chain of calls. The temporary writer lives until the end of
  // the full expression, so the bytes stay valid during the ParseBytes call.
  std::string bytes;
};

TEST(DataRows, TheOtherRowsOfTheBytesFormReadTheirFieldsInTableOrder) {
  // The three floats differ from one another, so two fields read in the wrong order would show up
  // below.
  DRSound sound;
  ASSERT_TRUE(sound.ParseBytes(
      RowWriter().Int(300).Text("spin").Int(64).Bool(true).Float(0.75f).Float(0.5f).Float(12.5f).bytes, {}));
  EXPECT_EQ(sound.Id, 300);
  EXPECT_EQ(sound.AssetName, "spin");
  EXPECT_EQ(sound.Priority, 64);
  EXPECT_TRUE(sound.Loop);
  EXPECT_FLOAT_EQ(sound.Volume, 0.75f);
  EXPECT_FLOAT_EQ(sound.SpatialBlend, 0.5f);
  EXPECT_FLOAT_EQ(sound.MaxDistance, 12.5f);

  DRUISound uiSound;
  ASSERT_TRUE(uiSound.ParseBytes(RowWriter().Int(1).Text("click").Int(10).Float(0.8f).bytes, {}));
  EXPECT_EQ(uiSound.AssetName, "click");
  EXPECT_EQ(uiSound.Priority, 10);
  EXPECT_FLOAT_EQ(uiSound.Volume, 0.8f);

  DRMusic music;
  ASSERT_TRUE(music.ParseBytes(RowWriter().Int(2).Text("home_loop").bytes, {}));
  EXPECT_EQ(music.Id, 2);
  EXPECT_EQ(music.AssetName, "home_loop");

  DRScene scene;
  // The bytes form has no comment, so the name follows the id directly, unlike in the text rows
  // above.
  ASSERT_TRUE(scene.ParseBytes(RowWriter().Int(1).Text("Main").Int(2).bytes, {}));
  EXPECT_EQ(scene.AssetName, "Main");
  EXPECT_EQ(scene.BackgroundMusicId, 2);

  DREntity entity;
  ASSERT_TRUE(entity.ParseBytes(RowWriter().Int(7).Text("Balloon").bytes, {}));
  EXPECT_EQ(entity.Id, 7);
  EXPECT_EQ(entity.AssetName, "Balloon");

  // A row cut inside a float is refused.
  EXPECT_THROW(uiSound.ParseBytes(RowWriter().Int(1).Text("click").Int(10).bytes + "\x01", {}),
               std::runtime_error);
}

// Option cells need not be texts: true and the object are kept as their JSON text. The answer
// comes from the last cell, so the additional "extra" before it does no harm. A row that is not an
// array is refused with false, not with an exception.
TEST(DataRows, AQuizRowTakesAnyJsonAndItsLastCellAsTheAnswer) {
  DRQuizData quiz;
  ASSERT_TRUE(quiz.ParseText(R"([7, "Quiz.Q", "Quiz.A", "Quiz.B", true, {"k": 1}, "extra", 3])", {}));
  EXPECT_EQ(quiz.Id, 7);
  EXPECT_EQ(quiz.option3Key, "true");
  EXPECT_EQ(quiz.option4Key, R"({"k":1})");
  EXPECT_EQ(quiz.answerID, 3);
  EXPECT_FALSE(quiz.ParseText(R"({"id": 7})", {}));
}

TEST(DataRows, TheGeneratedItemTableRefusesAnItemThatIsNotWhole) {
  // Builds the tables through a loader that gives the JSON under test for item_dtitem and a null
  // value for any other name, so that only the item table has content.
  const auto tables = [](const char* json) {
    return Tables([&](std::string_view name) {
      return name == "item_dtitem" ? core::Json::Parse(json) : core::Json();
    });
  };
  const Tables whole = tables(R"([{"id": 1003, "type": 2, "name": "n", "desc": "d", "image_path": "p"}])");
  ASSERT_NE(whole.TbItem().Get(1003), nullptr);
  EXPECT_EQ(whole.TbItem().Get(1003)->image_path, "p");
  // The image_path is missing here, and in the next case the id is a text instead of a number.
  // Both make the constructor throw, so no half-filled table comes to exist.
  EXPECT_THROW(tables(R"([{"id": 1003, "type": 2, "name": "n", "desc": "d"}])"), core::JsonError);
  EXPECT_THROW(tables(R"([{"id": "1003", "type": 2, "name": "n", "desc": "d", "image_path": "p"}])"),
               core::JsonError);
}

TEST(DataRows, NumberCellsAreReadInTheirOrder) {
  EXPECT_EQ(DataTableExtension::ParseColor32("255, 0, 51, 255"), engine::Color::FromBytes(255, 0, 51, 255));
  // The cells are x, y, width and height, while the Rect holds two corners: 10 + 30 = 40 and 20 +
  // 40 = 60.
  EXPECT_EQ(DataTableExtension::ParseRect("10,20,30,40"), (engine::Rect{{10, 20}, {40, 60}}));
  EXPECT_EQ(DataTableExtension::ParseVector3("1,2,3"), glm::vec3(1, 2, 3));
  // The cells run x, y, z, w, whereas the glm::quat constructor usually takes w first. Different
  // values for z and w make a mix-up visible.
  const glm::quat turn = DataTableExtension::ParseQuaternion("0,0,0.5,0.25");
  EXPECT_FLOAT_EQ(turn.z, 0.5f);
  EXPECT_FLOAT_EQ(turn.w, 0.25f);
  // Too few numbers and a cell that is no number are both refused with an exception; no default is
  // filled in.
  EXPECT_THROW(DataTableExtension::ParseVector2("1"), std::invalid_argument);
  EXPECT_THROW(DataTableExtension::ParseColor("1,x,1,1"), std::invalid_argument);
}

// Sets up one object with the components that a table load works with, and one small form table as
// an asset for the tests to load.
class LoadDataTableTest : public framework::FrameworkTest {
 protected:
  LoadDataTableTest() {
    WriteAsset("Forms.json", Table(R"(["5", "", "Extra", "Default", "False", "False"])"));
    engine::SceneObject& object = world.Create("Framework");
    object.Add<framework::BaseComponent>();
    object.Add<framework::EventComponent>();
    object.Add<framework::ResourceComponent>();
    tables = &object.Add<framework::DataTableComponent>();
  }

  // Points into the object created by the constructor; the world owns the component, so it is not
  // deleted here.
  framework::DataTableComponent* tables = nullptr;
};

// The part before the underscore picks the row class, DRUIForm, and the part after it names the
// table, Extra. Without an underscore the table has no name, so the same file can be loaded into
// two tables side by side.
TEST_F(LoadDataTableTest, TheNameGivesTheRowClassAndATableOfItsOwn) {
  DataTableExtension::LoadDataTable(*tables, "UIForm_Extra", "Forms.json");
  DataTableExtension::LoadDataTable(*tables, "UIForm", "Forms.json");
  // The loads need frames to finish, so the tables are looked up only after these steps.
  StepFrames(2);
  ASSERT_NE(tables->GetTable<DRUIForm>("Extra"), nullptr);
  EXPECT_EQ(tables->GetTable<DRUIForm>("Extra")->GetRow(5)->AssetName, "Extra");
  EXPECT_EQ(tables->GetRow<DRUIForm>(5)->AssetName, "Extra");
}

TEST_F(LoadDataTableTest, ABadNameLoadsNothing) {
  struct Case {
    const char* name;
    const char* warning;
  };
  for (const Case& c :
       {Case{"", "Data table name is invalid."}, Case{"UIForm_A_B", "Data table name is invalid."},
        Case{"Nothing", "Can not get data row type with class name 'DRNothing'."}}) {
    // Cleared for each case, so that a warning from the case before cannot satisfy this one.
    logged.clear();
    DataTableExtension::LoadDataTable(*tables, c.name, "Forms.json");
    EXPECT_THAT(logged, Contains(HasSubstr(c.warning))) << c.name;
  }
  // Gives a load that was started by mistake the time to finish; otherwise the checks below would
  // pass too early. "UIForm_A_B" must leave neither an unnamed table nor one called A.
  StepFrames(2);
  EXPECT_EQ(tables->GetTable<DRUIForm>(), nullptr);
  EXPECT_EQ(tables->GetTable<DRUIForm>("A"), nullptr);
}

/// The tables as the game ships them.
class ShippedTables : public ::testing::Test {
 protected:
  // A missing file gives an empty text and no error here; it shows up later, when the text is
  // parsed.
  static std::string Read(const std::string& assetPath) {
    std::ifstream file(std::filesystem::path(engine::AssetSource::DefaultFolder()) / assetPath);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  template <class Row>
  static std::unique_ptr<framework::DataTable<Row>> Load(const char* name) {
    auto table = std::make_unique<framework::DataTable<Row>>(name);
    // EXPECT rather than ASSERT, because a fatal assertion can stand only in a function that
    // returns void. A table that failed to parse is still returned.
    EXPECT_TRUE(table->ParseText(Read(AssetUtility::GetDataTableAsset(name, false)))) << name;
    return table;
  }

  static bool Exists(const std::string& assetPath) {
    return std::filesystem::exists(std::filesystem::path(engine::AssetSource::DefaultFolder()) / assetPath);
  }
};

TEST_F(ShippedTables, EveryFormWithALogicHasARowInAGroup) {
  const auto forms = Load<DRUIForm>("UIForm");
  // Walks the whole range of ids and passes over the gaps, so a new row with an id up to 255 is
  // checked without a change here.
  for (int id = 1; id <= 255; ++id) {
    const DRUIForm* row = forms->GetRow(id);
    if (!row) continue;
    // The extra parentheses keep the commas inside the braces from being taken as separate macro
    // arguments.
    EXPECT_THAT((std::set<std::string>{"Default", "Popup", "Guide", "Top"}), Contains(row->UIGroupName))
        << id;
    EXPECT_FALSE(row->PauseCoveredUIForm) << id;  // a paused home screen would stop its balloon for good
  }
  using ui::UIFormId;
  for (const UIFormId id : {UIFormId::DialogForm,
                            UIFormId::CoinRewardPopupForm,
                            UIFormId::ItemRewardPopupForm,
                            UIFormId::MainForm,
                            UIFormId::SettingForm,
                            UIFormId::TextPromptForm,
                            UIFormId::GuideForm,
                            UIFormId::PrivacyPolicyForm,
                            UIFormId::UserRuleForm,
                            UIFormId::EvaluateForm,
                            UIFormId::EvaluateSuccessForm,
                            UIFormId::TurntableForm,
                            UIFormId::WebViewForm,
                            UIFormId::SelectLanguageForm,
                            UIFormId::WithdrawAccountForm,
                            UIFormId::WithdrawForm,
                            UIFormId::SubmitSuccessPopupForm,
                            UIFormId::WithdrawalsRecordForm,
                            UIFormId::WithdrawConfirmForm,
                            UIFormId::WithDrawPolicyForm,
                            UIFormId::BigRewardForm,
                            UIFormId::TaskForm,
                            UIFormId::TaskRewardPopupForm,
                            UIFormId::PhotoForm,
                            UIFormId::PhotoColoringForm,
                            UIFormId::PhotoRewardForm,
                            UIFormId::NetLoadingForm,
                            UIFormId::GameForm,
                            UIFormId::GameSettingForm,
                            UIFormId::GameTimeOverForm,
                            UIFormId::GameFailForm,
                            UIFormId::GameSuccessForm,
                            UIFormId::GameLoadingForm,
                            UIFormId::LuckyWithdrawForm}) {
    EXPECT_NE(forms->GetRow(static_cast<int>(id)), nullptr) << static_cast<int>(id);
  }
  for (int invite = 151; invite <= 155; ++invite) EXPECT_NE(forms->GetRow(invite), nullptr) << invite;
  EXPECT_EQ(forms->GetRow(static_cast<int>(UIFormId::AboutForm)), nullptr);  // no logic
  EXPECT_EQ(forms->GetRow(102)->UIGroupName, "Top");
  EXPECT_EQ(forms->GetRow(133)->UIGroupName, "Top");
  EXPECT_TRUE(forms->GetRow(50)->AllowMultiInstance);  // a second reward must not be lost
}

TEST_F(ShippedTables, EverySoundThatTheGamePlaysHasARowAndAFile) {
  const auto uiSounds = Load<DRUISound>("UISound");
  // The list leaves out 2 and 5, so nothing is asserted about those two ids.
  for (int id : {1, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}) {
    const DRUISound* row = uiSounds->GetRow(id);
    // Fatal, since the row is dereferenced on the next line.
    ASSERT_NE(row, nullptr) << id;
    EXPECT_TRUE(Exists(AssetUtility::GetUISoundAsset(row->AssetName))) << row->AssetName;
  }
  const auto music = Load<DRMusic>("Music");
  for (int id : {1, 2}) {
    ASSERT_NE(music->GetRow(id), nullptr) << id;
    EXPECT_TRUE(Exists(AssetUtility::GetMusicAsset(music->GetRow(id)->AssetName))) << id;
  }
  const auto sounds = Load<DRSound>("Sound");
  ASSERT_NE(sounds->GetRow(0), nullptr);
  EXPECT_TRUE(Exists(AssetUtility::GetSoundAsset(sounds->GetRow(0)->AssetName, false)));

  const auto scenes = Load<DRScene>("Scene");
  ASSERT_NE(scenes->GetRow(1), nullptr);
  // The scene names its music by id, so this id has to exist in the Music table as well.
  EXPECT_NE(music->GetRow(scenes->GetRow(1)->BackgroundMusicId), nullptr);
}

TEST_F(ShippedTables, LanguagesItemsAndTheirIconsAreThere) {
  const auto languages = Load<DRLanguage>("Language");
  ASSERT_EQ(languages->Count(), 2u);
  for (const DRLanguage* row : languages->GetRows()) {
    // LanguageName must be a name that ParseLanguage knows, or the row could not be turned into a
    // Language.
    EXPECT_TRUE(framework::ParseLanguage(row->LanguageName).has_value()) << row->LanguageName;
    EXPECT_TRUE(Exists(row->CountryIconPath)) << row->CountryIconPath;
  }
  const auto items =
      core::FromJsonText<std::vector<Item>>(Read(AssetUtility::GetDataTableAsset("item_dtitem", false)));
  std::set<int> ids;
  for (const Item& item : items) {
    ids.insert(item.id);
    EXPECT_TRUE(Exists(item.image_path)) << item.image_path;
  }
  // The set makes the order of the items in the file irrelevant, but an item added or removed
  // there has to be entered here too.
  EXPECT_EQ(ids, (std::set<int>{10001, 1002, 1003}));
}

}  // namespace
}  // namespace data

namespace data {
namespace {

class ShippedTexts : public framework::FrameworkTest {};

TEST_F(ShippedTexts, BothDictionariesNameEveryItemAndLanguage) {
  // Reads from the shipped asset folder, not from assets written by the fixture, so the real
  // dictionaries are tested.
  const auto read = [](const std::string& assetPath) {
    std::ifstream file(std::filesystem::path(engine::AssetSource::DefaultFolder()) / assetPath);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  };
  const auto items =
      core::FromJsonText<std::vector<Item>>(read(AssetUtility::GetDataTableAsset("item_dtitem", false)));
  for (const framework::Language language :
       {framework::Language::English, framework::Language::PortugueseBrazil}) {
    // Each language gets a component of its own, so a key found in English cannot hide that it is
    // missing in Portuguese.
    auto& localization = world.Create("Localization").Add<framework::LocalizationComponent>();
    localization.SetLanguage(language);
    ASSERT_TRUE(localization.ParseData(read(AssetUtility::GetDictionaryAsset(language, "Default", false))));
    for (const Item& item : items) {
      // The name and desc of an item are dictionary keys, not texts to show, so each must have an
      // entry in both languages.
      EXPECT_TRUE(localization.HasString(item.name)) << item.name;
      EXPECT_TRUE(localization.HasString(item.desc)) << item.desc;
    }
    for (const char* key : {"Language.English", "Language.PortugueseBrazil", "Common_NoAd"}) {
      EXPECT_TRUE(localization.HasString(key)) << key;
    }
  }
}

}  // namespace
}  // namespace data

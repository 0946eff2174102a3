/*
 * Checks how dictionary XML turns into looked-up text: which entries are read, what a missing key
 * shows, where a fault stops the parser, and how a dictionary arrives as an asset. Several tests
 * hand XML straight to ParseData and query the component at once, while one asks with ReadData and
 * steps frames until an event answers. Parsed strings stay in the component and build up over
 * calls, so the order of SetLanguage, ParseData and lookup within a test matters. Language names,
 * locales and acronyms are compared pair by pair.
 */
#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/base/BaseComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/localization/Localized.h"
#include "framework/resource/ResourceComponent.h"
#include "tests/framework/support/FrameworkTest.h"

namespace framework {
namespace {

using ::testing::HasSubstr;

// The tests lean on the irregular entries: "Game.Level" appears twice in English and not at all in
// Portuguese, "Empty" is present without text, and "Only.Portuguese" has no English counterpart.
constexpr std::string_view kDictionary = R"(<?xml version="1.0" encoding="utf-8"?>
<Dictionaries>
  <Dictionary Language="English">
    <String Key="Common_Loading" Value="Loading..."/>
    <String Key="Game.Level" Value="Level {0}"/>
    <String Key="Game.Level" Value="Level {0}!"/>
    <String Key="Empty" Value=""/>
  </Dictionary>
  <Dictionary Language="PortugueseBrazil">
    <String Key="Common_Loading" Value="Carregando..."/>
    <String Key="Only.Portuguese" Value="Só aqui"/>
  </Dictionary>
</Dictionaries>)";

class LocalizationTest : public FrameworkTest {
 protected:
  LocalizationTest() { Framework::Options().deviceLanguage = Language::English; }
  // The options are reached through a static call and are not part of the fixture, so the fixed
  // language is taken back here; otherwise later tests in the same process would inherit it.
  ~LocalizationTest() override { Framework::Options().deviceLanguage.reset(); }

  LocalizationComponent& localization = world.Create("Framework").Add<LocalizationComponent>();
};

TEST_F(LocalizationTest, OnlyTheCurrentLanguageIsReadAndAMissingKeyShowsItself) {
  ASSERT_TRUE(localization.ParseData(kDictionary));
  EXPECT_EQ(localization.GetString("Common_Loading"), "Loading...");
  EXPECT_EQ(localization.GetString("Game.Level", 7), "Level 7!") << "the later of two equal keys wins";
  // An entry with an empty value counts as present, so a lookup gives the empty text and not the
  // "<NoKey>" form.
  EXPECT_TRUE(localization.HasString("Empty"));
  EXPECT_EQ(localization.GetString("Empty"), "");
  EXPECT_FALSE(localization.HasString("Only.Portuguese"));
  EXPECT_EQ(localization.GetString("Only.Portuguese"), "<NoKey>Only.Portuguese");

  // A switch overwrites what the new file has and keeps the rest.
  localization.SetLanguage(Language::PortugueseBrazil);
  ASSERT_TRUE(localization.ParseData(kDictionary));
  EXPECT_EQ(localization.GetString("Common_Loading"), "Carregando...");
  EXPECT_EQ(localization.GetString("Only.Portuguese"), "Só aqui");
  // The Portuguese dictionary has no "Game.Level", so the English text from the first parse still
  // answers, with 2 put in place of {0}.
  EXPECT_EQ(localization.GetString("Game.Level", 2), "Level 2!");
}

TEST_F(LocalizationTest, ATreeShowsItsKeysUntilTheDictionaryHoldsThem) {
  engine::SceneObject& page = world.Create("Page");
  engine::Text& known = page.CreateChild("Known").Add<engine::Text>();
  // The second text sits two levels below the page, so the walk has to go deeper than the direct
  // children.
  engine::Text& unknown = page.CreateChild("Box").CreateChild("Unknown").Add<engine::Text>();
  known.SetText("Common_Loading");
  unknown.SetText("Only.Portuguese");

  // Nothing is parsed yet, so the key stays as the text. That is what lets the second call below
  // find the key again and replace it.
  LocalizeTexts(page);
  EXPECT_EQ(known.GetText(), "Common_Loading");
  ASSERT_TRUE(localization.ParseData(kDictionary));
  EXPECT_EQ(Localized("Game.Level"), "Level {0}!");
  LocalizeTexts(page);
  EXPECT_EQ(known.GetText(), "Loading...");
  EXPECT_EQ(unknown.GetText(), "Only.Portuguese") << "a missing key shows itself, not <NoKey>";
}

TEST_F(LocalizationTest, AFaultStopsTheReadingAndKeepsWhatCameBefore) {
  // The entries are taken in order: "Before" is stored, the empty key ends the reading with an
  // error, and "After" is not reached. What was stored is not rolled back, so a false result can
  // still leave new strings behind.
  EXPECT_FALSE(localization.ParseData(R"(<Dictionaries><Dictionary Language="English">
      <String Key="Before" Value="kept"/><String Key="" Value="x"/><String Key="After" Value="lost"/>
    </Dictionary></Dictionaries>)"));
  EXPECT_EQ(localization.GetString("Before"), "kept");
  EXPECT_FALSE(localization.HasString("After"));
  EXPECT_THAT(logged.back(), HasSubstr("Can not add raw string with key ''"));

  // The outer elements are left open here, so the XML itself cannot be parsed. The next call
  // closes them, which leaves the lacking Value as the reason for its failure.
  EXPECT_FALSE(
      localization.ParseData(R"(<Dictionaries><Dictionary Language="English"><String Key="NoValue"/>)"));
  EXPECT_THAT(logged.back(), HasSubstr("Can not parse dictionary data with exception"));
  EXPECT_FALSE(localization.ParseData(R"(<Dictionaries><Dictionary Language="English">
      <String Key="NoValue"/></Dictionary></Dictionaries>)"));
  EXPECT_FALSE(localization.HasString("NoValue"));
}

TEST_F(LocalizationTest, TheAcronymFollowsEverySetting) {
  EXPECT_EQ(localization.LanguageAcronym(), "en") << "the device's language at the start";
  // Several languages share an acronym: both kinds of Portuguese give "pt" and both kinds of
  // Chinese give "cn", so the language cannot be told back from it.
  const std::pair<Language, const char*> cases[] = {
      {Language::PortugueseBrazil, "pt"},  {Language::PortuguesePortugal, "pt"}, {Language::Indonesian, "id"},
      {Language::Spanish, "es"},           {Language::Vietnamese, "vn"},         {Language::Thai, "th"},
      {Language::ChineseSimplified, "cn"}, {Language::ChineseTraditional, "cn"}, {Language::English, "en"},
  };
  for (const auto& [language, acronym] : cases) {
    localization.SetLanguage(language);
    EXPECT_EQ(localization.LanguageAcronym(), acronym) << LanguageName(language);
  }
}

TEST_F(LocalizationTest, ADictionaryAssetIsReadInALaterFrameAndAnswersWithTheCallersData) {
  engine::SceneObject& framework = localization.Object();
  framework.Add<BaseComponent>();
  framework.Add<EventComponent>();
  framework.Add<ResourceComponent>();
  WriteAsset("Localization/English/Default.xml", kDictionary);
  std::vector<std::string> heard;
  const auto loaded = Events().Subscribe<DictionaryLoaded>([&](const DictionaryLoaded& event) {
    // The user data comes back as the pointer given to ReadData, so comparing it with this tells
    // our own request from another caller's.
    heard.push_back(event.assetName + (event.userData == this ? " by us" : " by someone else"));
  });
  const auto failed = Events().Subscribe<DictionaryLoadFailed>([&](const DictionaryLoadFailed& event) {
    heard.push_back(event.assetName + " failed: " + event.errorMessage);
  });

  // ReadData only queues the request, which is why the key is still unknown right after both
  // calls. The second path was not written as an asset, so its answer is the failure event.
  localization.ReadData("Localization/English/Default.xml", 100, this);
  localization.ReadData("Localization/Nowhere/Default.xml", 100, this);
  EXPECT_FALSE(localization.HasString("Common_Loading"));
  StepFrames(2);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0], "Localization/English/Default.xml by us");
  EXPECT_THAT(heard[1], HasSubstr("Localization/Nowhere/Default.xml failed: "));
  EXPECT_EQ(localization.GetString("Common_Loading"), "Loading...");
}

TEST(LanguageTest, NamesAndLocalesMapToLanguages) {
  EXPECT_EQ(ParseLanguage("PortugueseBrazil"), Language::PortugueseBrazil);
  EXPECT_EQ(ParseLanguage(LanguageName(Language::ChineseTraditional)), Language::ChineseTraditional);
  EXPECT_EQ(ParseLanguage("Klingon"), std::nullopt);
  // Names are matched with their case, so the lower-case spelling gives no language.
  EXPECT_EQ(ParseLanguage("english"), std::nullopt);

  // The region picks the variant and an encoding suffix does not disturb it. A bare "pt" counts as
  // Brazilian, and a locale for another language, such as "de_DE", or one that names none, such as
  // "C", falls back to English.
  const std::pair<const char*, Language> locales[] = {
      {"pt_BR.UTF-8", Language::PortugueseBrazil},
      {"pt_PT", Language::PortuguesePortugal},
      {"pt", Language::PortugueseBrazil},
      {"zh_TW.UTF-8", Language::ChineseTraditional},
      {"zh_CN", Language::ChineseSimplified},
      {"en_US.UTF-8", Language::English},
      {"de_DE", Language::English},
      {"C", Language::English},
      {"", Language::English},
  };
  for (const auto& [locale, language] : locales) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

}  // namespace
}  // namespace framework

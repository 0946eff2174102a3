// Start-up as the player meets it, against the real local backend: the version check, the forced update, the
// resource update of the updatable mode, the retry form and the soft restart.
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "app/Program.h"
#include "app/SingletonManager.h"
#include "app/UGF.h"
#include "app/boot/BuiltinDataComponent.h"
#include "app/boot/LoadingForm.h"
#include "app/boot/NativeDialogForm.h"
#include "app/boot/ProcedureResourcesUpdate.h"
#include "app/boot/UIInitForm.h"
#include "backend/LocalBackend.h"
#include "core/Compression.h"
#include "core/File.h"
#include "core/FileWriter.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/Version.h"
#include "engine/Engine.h"
#include "engine/assets/AssetSource.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/procedure/ProcedureComponent.h"
#include "framework/resource/PackStore.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/resource/VersionList.h"
#include "framework/web_request/WebRequestComponent.h"
#include "platform/AddressOpener.h"
#include "tests/flows/support/FlowTest.h"
#include "tests/support/TempDir.h"
#include "tools/driver/Driver.h"
#include "ui/KitShowcase.h"

namespace app {
namespace {

using core::Json;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr const char* kVersionCheck = "version/check";
constexpr const char* kEnglishDictionary = "Assets/Game/Localization/English/Dictionaries/Default.xml";
// Must match the shipped English dictionary word for word, because ChangedDictionary searches for
// it and the last test compares the game's own text with it.
constexpr const char* kShippedWelcome = "A sunny morning on the island!";
constexpr const char* kRetryButton = "Launcher/Framework/WebRequestComponent/retry/btn_refresh";

// Stands in for the platform's opener, so that a test can read which addresses the game asked for.
// It keeps a reference to the fixture's vector and must be taken out of use before that vector
// goes.
class RecordingOpener final : public platform::AddressOpener {
 public:
  explicit RecordingOpener(std::vector<std::string>& opened) : m_Opened(opened) {}
  void Open(const std::string& address) override { m_Opened.push_back(address); }

 private:
  std::vector<std::string>& m_Opened;
};

/// A folder of packs as the packer writes them, with the version check's announcement.
class ResourceFolder {
 public:
  /// Packs the files into one pack of the list, as `name` and `variant`.
  void AddPack(const std::string& name, const std::string& variant,
               const std::vector<std::pair<std::string, std::string>>& files) {
    framework::ResourcePack pack{.name = name, .variant = variant, .group = "Base"};
    std::string content;
    for (const auto& [path, bytes] : files) {
      pack.assets.push_back(
          {.path = path, .length = static_cast<int>(bytes.size()), .hashCode = framework::HashCode(bytes)});
      // The files lie end to end with nothing between them, in the order of pack.assets: lengths
      // of 5 and 3 put the second file at bytes 5 to 7. Reordering one without the other would
      // break the pack.
      content += bytes;
    }
    const std::string compressed = core::Compress(content);
    // The fingerprint is taken from both the plain and the compressed bytes, so it has to wait
    // until every file has been appended.
    pack.file = framework::Fingerprint::Of(content, compressed);
    core::WriteFileAtomically(m_Folder / pack.FileName(), compressed);
    // The move comes last because the file name above is still read from the pack.
    m_List.packs.push_back(std::move(pack));
  }

  /// Writes the list and version.json.
  void Publish(int version) {
    // The version is part of the list's text, so it is set before ToText. Call Publish after the
    // last AddPack: a pack added later would have its file in the folder but no entry in the
    // written list.
    m_List.version = version;
    const std::string text = m_List.ToText();
    const std::string compressed = core::Compress(text);
    const framework::Fingerprint list = framework::Fingerprint::Of(text, compressed);
    core::WriteFileAtomically(m_Folder / list.FileName(framework::VersionList::kName), compressed);
    // These figures come from the same fingerprint that names the list file, so what is announced
    // and what is stored agree.
    core::WriteFileAtomically(m_Folder / "version.json",
                              Json::Object({{"InternalResourceVersion", version},
                                            {"VersionListLength", list.length},
                                            {"VersionListHashCode", list.hashCode},
                                            {"VersionListCompressedLength", list.compressedLength},
                                            {"VersionListCompressedHashCode", list.compressedHashCode}})
                                  .Dump());
  }

  const std::string& Path() const { return m_Folder.Path(); }
  const framework::VersionList& List() const { return m_List; }

 private:
  tests::TempDir m_Folder;
  framework::VersionList m_List;
};

/// The shipped English dictionary with the welcome line changed.
std::string ChangedDictionary(const std::string& welcome) {
  std::string xml = core::ReadFile(engine::AssetSource::DefaultFolder() + "/" + kEnglishDictionary);
  const std::size_t at = xml.find(kShippedWelcome);
  // An expectation does not end the function, so the test is marked as failed here while the check
  // below keeps replace from throwing on npos.
  EXPECT_NE(at, std::string::npos);
  if (at != std::string::npos) xml.replace(at, std::string(kShippedWelcome).size(), welcome);
  return xml;
}

// Runs the whole game against a local backend and gathers what it logs and which addresses it
// opens. A test prepares the data folder, calls Start, sets up the backend's replies and then
// steps time with Ok, since start-up advances only while it is stepped.
class BootFlowTest : public tests::FlowTest {
 protected:
  BootFlowTest() {
    // The listener is in place before any Start, so warnings from the first moments of a run are
    // kept too. A test that expects logged to be empty therefore covers the whole of start-up.
    core::Log::SetListener([this](core::LogLevel level, std::string_view line) {
      // The reply router speaks of every reply that did not come through the game's request pipeline, as the
      // version check's does not.
      if (line.starts_with("WebRequestResponseStation OnWebRequestSuccess not found request params")) return;
      if (level >= core::LogLevel::Warning) logged.emplace_back(line);
    });
    platform::AddressOpener::SetCurrent(std::make_unique<RecordingOpener>(opened));
  }
  // The game goes before the backend that it talks to, the opener that it opens with and the listener to
  // its log.
  ~BootFlowTest() override {
    // This body runs before the members are destroyed, so logged, opened and the backend all still
    // exist while the game shuts down.
    driver.reset();
    platform::AddressOpener::SetCurrent(nullptr);
    core::Log::SetListener({});
  }

  /// Starts the game on a backend that serves `resources` (none: no packs).
  void Start(framework::ResourceMode mode, const std::string& resources = {}) {
    // The old game goes before its backend is replaced. The new backend starts with an empty
    // request record, while dataDir stays as it was, so a second Start in one test behaves like
    // the next launch on the same device.
    driver.reset();
    backend = std::make_unique<backend::LocalBackend>(backend::Options{.resourceFolder = resources});
    FlowTest::Start(backend->Address(), {.resourceMode = mode});
  }

  /// Taps the middle of the visible button with that label, through the real hit test.
  void TapLabel(const std::string& label) {
    const Json answer = Ok("buttons");
    for (const Json& button : answer["buttons"].Items()) {
      // A button's label need not be a string, so its type is checked before it is read. The first
      // match wins.
      if (button["label"].IsString() && button["label"].AsString() == label) {
        Ok(tests::TapAtMiddle(button["rect"]));
        return;
      }
    }
    ADD_FAILURE() << "no button labelled " << label;
  }

  engine::World& World() { return driver->GetProgram().GetEngine().GetWorld(); }
  /// Start-up has handed over to the game layer, whose preload has read the dictionary.
  bool HandedOver() {
    // The procedures in which start-up may be found once preload is over. A test steps a fixed
    // time and may land in any of them, so it asks for membership and not for one name. A new
    // procedure after preload has to be added here.
    static const std::set<std::string> kAfterPreload{
        "ProcedureSelectLanguage",    "ProcedureLogin",       "ProcedureScoket", "ProcedurePrivacyPolicy",
        "ProcedureLoginAfterPreLoad", "ProcedureChangeScene", "ProcedureMain"};
    return kAfterPreload.contains(Procedure());
  }
  bool RetryFormShown() {
    // The component may be absent, for instance when no framework is running, and that counts as
    // no form shown.
    auto* requests = framework::Framework::Find<framework::WebRequestComponent>();
    return requests && requests->RetryForm().IsShown();
  }
  /// The welcome line of the dictionary that the game layer read.
  std::string Welcome() { return UGF::Localization().GetString("Kit.Welcome"); }
  std::size_t ResourceRequests() {
    std::size_t count = 0;
    // Adds one for each path under resources/, which takes in the version list as well as the
    // packs but leaves out the version check.
    for (const auto& request : backend->Requests()) count += request.path.starts_with("resources/");
    return count;
  }
  bool Logged(const std::string& part) {
    for (const std::string& line : logged) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }
  int CountLogged(const std::string& part) {
    int count = 0;
    // Counts lines and not occurrences: a line that holds the part twice still adds one.
    for (const std::string& line : logged) count += line.find(part) != std::string::npos;
    return count;
  }

  std::vector<std::string> logged;  ///< Warnings and errors.
  std::vector<std::string> opened;
  std::unique_ptr<backend::LocalBackend> backend;
};

TEST_F(BootFlowTest, PackageModeChecksTheVersionInTheStoredLanguageAndHandsOver) {
  // Written before Start, because the language is read during start-up and goes out with the first
  // request.
  core::WriteFileAtomically(dataDir / "settings.json", R"({"Setting.Language":"PortugueseBrazil"})");
  Start(framework::ResourceMode::Package);
  Ok("step 2");
  EXPECT_TRUE(HandedOver());
  EXPECT_THAT(logged, IsEmpty());

  const auto checks = backend->Requests(kVersionCheck);
  ASSERT_EQ(checks.size(), 1u);
  const Json body = Json::Parse(checks[0].body);
  EXPECT_EQ(body["public"]["lang"].AsString(), "pt");
  EXPECT_EQ(body["public"]["system_os"].AsString(), "Linux");
  EXPECT_EQ(body["public"]["version"].AsString(), core::AppVersion());
  EXPECT_EQ(body["public"]["package_name"].AsString(), "com.goldlink.game");
  EXPECT_TRUE(body["params"].IsObject());
  EXPECT_FALSE(checks[0].headers.contains("authorization"));
  // The resource variant is not named after the language sent to the backend: a stored
  // PortugueseBrazil sends "pt" but selects the variant "zh-cn".
  EXPECT_EQ(UGF::Resource().CurrentVariant(), "zh-cn");

  // The first launch wrote every sound setting back, with the defaults.
  engine::Engine::Current().GetFileWriter().Flush();
  // Read after the flush, since the writer may still hold settings that have not reached the disk.
  const Json settings = Json::Parse(core::ReadFile(dataDir / "settings.json"));
  EXPECT_NEAR(settings["Setting.MusicVolume"].AsDouble(), 0.3, 1e-6);
  EXPECT_NEAR(settings["Setting.UISoundVolume"].AsDouble(), 1, 1e-6);
  EXPECT_FALSE(settings["Setting.SoundMuted"].AsBool());
}

TEST_F(BootFlowTest, OnlyAStoredBrazilianPortugueseStartsInPortuguese) {
  struct Case {
    const char* stored;
    const char* lang;
    const char* variant;
  };
  // A supported language, one without its own start-up language, an unknown name and no stored
  // setting at all end alike, in English.
  for (const Case& c : {Case{"English", "en", "en-us"}, Case{"Spanish", "en", "en-us"},
                        Case{"Klingon", "en", "en-us"}, Case{nullptr, "en", "en-us"}}) {
    if (c.stored) {
      core::WriteFileAtomically(dataDir / "settings.json",
                                Json::Object({{"Setting.Language", c.stored}}).Dump());
    } else {
      // The previous pass left a settings file behind, so a launch without one has to be made by
      // removing it.
      std::filesystem::remove(dataDir / "settings.json");
    }
    Start(framework::ResourceMode::Package);
    Ok("step 2");
    const auto checks = backend->Requests(kVersionCheck);
    ASSERT_EQ(checks.size(), 1u) << (c.stored ? c.stored : "none");
    EXPECT_EQ(Json::Parse(checks[0].body)["public"]["lang"].AsString(), c.lang);
    EXPECT_EQ(UGF::Resource().CurrentVariant(), c.variant);
    // Start would end this run too, but only after the next pass has changed settings.json. Ending
    // it here keeps the old game from writing its own settings over that file.
    driver.reset();
  }
}

TEST_F(BootFlowTest, AForcedUpdateKeepsItsDialogUpUntilThePlayerLeaves) {
  Start(framework::ResourceMode::Package);
  // Set before the first step, so the version check already gets the offer. With 1 as the first
  // argument the update is forced; the test further down passes 2 and start-up goes on.
  backend->OfferAppUpdate(1, "A new island is waiting.", "https://example.test/goldlink");
  Ok("step 3");
  EXPECT_FALSE(HandedOver());
  EXPECT_EQ(Procedure(), "ProcedureVersionCheck");
  auto* dialog = UGF::BuiltinData().Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->Object().IsActiveInHierarchy());
  EXPECT_THAT(Ok("texts").Dump(), HasSubstr("A new island is waiting."));
  Ok("step 0.5");
  Shot("boot-force-update-en");

  TapLabel("Update");
  EXPECT_THAT(opened, testing::ElementsAre("https://example.test/goldlink"));
  EXPECT_TRUE(driver->GetProgram().GetEngine().IsQuitting());
  EXPECT_THAT(logged, IsEmpty());
}

// The button is found by its Portuguese label, so this also shows that the dialog follows the
// stored language before the game layer has read its dictionary.
TEST_F(BootFlowTest, QuittingTheForcedUpdateEndsTheAppAndOpensNothing) {
  core::WriteFileAtomically(dataDir / "settings.json", R"({"Setting.Language":"PortugueseBrazil"})");
  Start(framework::ResourceMode::Package);
  backend->OfferAppUpdate(1, "Uma nova ilha espera por você.", "https://example.test/goldlink");
  Ok("step 3");
  Shot("boot-force-update-pt");
  TapLabel("Sair");
  EXPECT_THAT(opened, IsEmpty());
  EXPECT_TRUE(driver->GetProgram().GetEngine().IsQuitting());
}

TEST_F(BootFlowTest, AnUpdateOnOfferThatIsNotForcedLetsStartUpGoOn) {
  Start(framework::ResourceMode::Package);
  backend->OfferAppUpdate(2, "Something new.", "https://example.test/goldlink");
  Ok("step 2");
  EXPECT_TRUE(HandedOver());
  EXPECT_EQ(UGF::BuiltinData().Dialog(), nullptr);
}

TEST_F(BootFlowTest, ARefusedCheckIsAskedAgainAtOnce) {
  Start(framework::ResourceMode::Package);
  backend->Refuse(kVersionCheck, 5001, "Busy.", 2);
  Ok("step 2");
  // Two refusals and the reply that succeeds make three requests, all within the two seconds
  // stepped.
  EXPECT_EQ(backend->Requests(kVersionCheck).size(), 3u);
  EXPECT_TRUE(HandedOver());
}

TEST_F(BootFlowTest, AReplyWithoutDataIsADeadEndThatOffersARestart) {
  Start(framework::ResourceMode::Package);
  // The code reports success but the data is absent. The answer is given once, so the check after
  // the restart gets the backend's normal reply.
  backend->Answer(kVersionCheck, R"({"code":0,"msg":"","time":1})", 1);
  Ok("step 2");
  EXPECT_TRUE(Logged("Parse VersionInfo failure."));
  EXPECT_TRUE(RetryFormShown());
  EXPECT_EQ(Procedure(), "ProcedureVersionCheck");

  Ok(std::string("tap ") + kRetryButton);
  Ok("step 2");
  EXPECT_TRUE(HandedOver());
}

TEST_F(BootFlowTest, FourTransportFailuresShowTheRetryFormAndTwoSoftRestartsInARowStartAnew) {
  Start(framework::ResourceMode::Package);
  // No count is given, so the failures go on across the first restart until ClearFaults.
  backend->Fail(kVersionCheck);
  Ok("step 3");
  EXPECT_EQ(backend->Requests(kVersionCheck).size(), 4u);
  EXPECT_EQ(CountLogged("Check version failure, error message is 'HTTP status 500'."), 4);
  EXPECT_TRUE(RetryFormShown());
  EXPECT_FALSE(HandedOver());
  Ok("step 2");
  Shot("boot-retry-en");
  EXPECT_EQ(backend->Requests(kVersionCheck).size(), 4u);  // nothing more until the player acts

  // The first restart meets the same failures.
  logged.clear();
  Ok(std::string("tap ") + kRetryButton);
  Ok("step 3");
  // The backend outlives a soft restart and its record keeps growing: four requests from the first
  // run and four from the second. The single successful check after the next restart brings it to
  // nine.
  EXPECT_EQ(backend->Requests(kVersionCheck).size(), 8u);
  EXPECT_TRUE(Logged("Destroying singleton instance: SingletonManager"));
  EXPECT_TRUE(RetryFormShown());

  // The second finds the backend back.
  backend->ClearFaults();
  // Cleared again so that the list of destroyed singletons below holds those of the second restart
  // only.
  logged.clear();
  Ok(std::string("tap ") + kRetryButton);
  Ok("step 2");
  EXPECT_TRUE(HandedOver());
  EXPECT_FALSE(RetryFormShown());
  EXPECT_EQ(backend->Requests(kVersionCheck).size(), 9u);
  // Only the singletons of the run that ended were destroyed: the manager, the restart system, and the
  // player data that the restart looked into for a push channel to cut.
  std::vector<std::string> destroyed;
  for (const std::string& line : logged) {
    if (line.starts_with("Destroying singleton instance:")) destroyed.push_back(line);
  }
  // The order is checked as well as the names, so a change in the order of destruction fails here.
  EXPECT_THAT(destroyed, testing::ElementsAre("Destroying singleton instance: SingletonManager",
                                              "Destroying singleton instance: RestartSystem",
                                              "Destroying singleton instance: DataUserInfoManager"));
  // The new run has only the manager: the first run waits for its language, and nothing has asked for
  // the player data yet.
  EXPECT_EQ(SingletonManager::Instance().Count(), 1u);
}

TEST_F(BootFlowTest, AChangedPackIsDownloadedAndTheGameUsesIt) {
  ResourceFolder resources;
  resources.AddPack("Localization", "en-us",
                    {{kEnglishDictionary, ChangedDictionary("Fresh from the server!")}});
  // A pack of a variant that this run does not use. It is in the list but must not be fetched,
  // which the request count below confirms.
  resources.AddPack("Localization", "zh-cn", {{"Assets/Game/Localization/Other/Unused.xml", "<x/>"}});
  resources.Publish(2);
  Start(framework::ResourceMode::Updatable, resources.Path());
  // An address written with backslashes reaches the loader with slashes.
  backend->Rewrite(
      kVersionCheck,
      [](Json& reply) {
        Json& hot = reply.At("data").At("hot_update");
        std::string prefix = hot["UpdatePrefixUri"].AsString();
        // The search skips past the two slashes of the scheme, so those stay and only the later
        // ones turn: host/a/b becomes host\a\b.
        std::replace(prefix.begin() + static_cast<std::ptrdiff_t>(prefix.find("//") + 2), prefix.end(), '/',
                     '\\');
        hot.Set("UpdatePrefixUri", prefix);
      },
      1);
  Ok("step 3");
  ASSERT_TRUE(HandedOver()) << testing::PrintToString(logged);
  EXPECT_EQ(Welcome(), "Fresh from the server!");
  EXPECT_EQ(ResourceRequests(), 2u);  // the list and the English pack
  // The loading view counted the download up to its whole size.
  const std::string size =
      boot::ProcedureResourcesUpdate::GetByteLengthString(resources.List().packs[0].file.compressedLength);
  engine::SceneObject& view = boot::UIInitForm::Instance()->UILoadingForm().Object();
  EXPECT_EQ(view.Get<engine::Text>("status/description").GetText(), "Downloading " + size + " of " + size);
  EXPECT_EQ(view.Get<engine::Text>("status/extra").GetText(), "Downloading new treasures for the island");
  EXPECT_THAT(logged, IsEmpty());

  // The next run finds all in place.
  driver.reset();
  Start(framework::ResourceMode::Updatable, resources.Path());
  Ok("step 3");
  ASSERT_TRUE(HandedOver());
  EXPECT_EQ(Welcome(), "Fresh from the server!");
  // Not even the list is fetched again, because the version announced is the one already
  // installed.
  EXPECT_EQ(ResourceRequests(), 0u);
}

TEST_F(BootFlowTest, ACorruptPackIsRefusedAndStartUpOffersARestart) {
  ResourceFolder resources;
  resources.AddPack("Localization", "en-us", {{kEnglishDictionary, ChangedDictionary("Never shown.")}});
  resources.Publish(2);
  const std::string file = resources.Path() + "/" + resources.List().packs[0].FileName();
  std::string damaged = core::ReadFile(file);
  // Changes one byte in the middle after the list was published. The file keeps its length and its
  // name, so only the hash can tell it from the announced pack.
  damaged[damaged.size() / 2] ^= 0x55;
  core::WriteFileAtomically(file, damaged);

  Start(framework::ResourceMode::Updatable, resources.Path());
  Ok("step 4");
  EXPECT_FALSE(HandedOver());
  EXPECT_EQ(Procedure(), "ProcedureResourcesUpdate");
  EXPECT_TRUE(Logged("Update resources complete with errors."));
  // One line means that the pack's failure is reported once.
  EXPECT_EQ(CountLogged("Update resource 'Localization.en-us' failure from"), 1);
  EXPECT_TRUE(RetryFormShown());
  // A new store on the same folder shows what is really on disk, apart from what the running game
  // remembers.
  const framework::PackStore store(dataDir / "Resources");
  EXPECT_THAT(store.Installed(), IsEmpty());
  EXPECT_FALSE(store.IsUnpacked(resources.List().packs[0]));
  // With nothing installed, the dictionary still resolves to the shipped copy.
  EXPECT_EQ(engine::Engine::Current().GetAssetSource().Locate(kEnglishDictionary),
            engine::AssetSource::DefaultFolder() + "/" + kEnglishDictionary);
}

TEST_F(BootFlowTest, AVersionListThatLeadsOutsideIsRefused) {
  ResourceFolder resources;
  resources.AddPack("Localization", "en-us", {{kEnglishDictionary, ChangedDictionary("Never shown.")}});
  resources.Publish(2);
  // The list as a hostile server might write it, announced with its true figures.
  framework::VersionList hostile = resources.List();
  // The path climbs out of the folder that assets are unpacked into. All else in the list stays
  // valid, so the refusal can only come from this path.
  hostile.packs[0].assets[0].path = "../../outside.xml";
  const std::string text = hostile.ToText();
  const std::string compressed = core::Compress(text);
  const framework::Fingerprint list = framework::Fingerprint::Of(text, compressed);
  core::WriteFileAtomically(resources.Path() + "/" + list.FileName(framework::VersionList::kName),
                            compressed);
  // Replaces the version.json that Publish wrote. Without this the check would announce the first
  // list, which is still in the folder, and the changed one would never be read.
  core::WriteFileAtomically(resources.Path() + "/version.json",
                            Json::Object({{"InternalResourceVersion", 2},
                                          {"VersionListLength", list.length},
                                          {"VersionListHashCode", list.hashCode},
                                          {"VersionListCompressedLength", list.compressedLength},
                                          {"VersionListCompressedHashCode", list.compressedHashCode}})
                                .Dump());

  Start(framework::ResourceMode::Updatable, resources.Path());
  Ok("step 3");
  // Start-up stops while it handles the list, before the procedure that downloads packs.
  EXPECT_EQ(Procedure(), "ProcedureVersionUpdate");
  EXPECT_TRUE(Logged("Update version list from '"));
  EXPECT_TRUE(RetryFormShown());
  // The refused list is not saved, so a later start cannot take it for an installed one.
  EXPECT_FALSE(std::filesystem::exists(dataDir / "Resources/VersionList.json"));
}

TEST_F(BootFlowTest, ThePackersFolderNeedsNoDownloadBeyondItsListWhenEverythingShipped) {
  // The build packs the baked assets beside them.
  const std::string packed = engine::AssetSource::DefaultFolder() + "/../resources";
  // A precondition of the build: without the packed folder the run below would fail for a reason
  // that has nothing to do with start-up.
  ASSERT_TRUE(std::filesystem::exists(packed + "/version.json"));
  Start(framework::ResourceMode::Updatable, packed);
  Ok("step 3");
  ASSERT_TRUE(HandedOver()) << testing::PrintToString(logged);
  // The one request is for the list. Its packs hold the same files as the shipped assets, so none
  // has to be fetched and the welcome line is the shipped one.
  EXPECT_EQ(ResourceRequests(), 1u);
  EXPECT_EQ(Welcome(), kShippedWelcome);
}

}  // namespace
}  // namespace app

/*
 * Runs the resource updater against a local HTTP server and a temporary data folder, from fetching
 * a version list to reading the updated assets. The publisher compresses packs and lists and
 * serves them under names made from their fingerprints, and the fixture points the updater at that
 * server. The order is fixed: Prepare fetches the list and checks it, then Update downloads the
 * packs that the check found wanting. Pack events are gathered in notes, while Read and Store show
 * which files are in use and what is installed. The tests at the end need no server and try the
 * parsing of lists and the unpacking of fingerprinted data directly.
 */
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/Compression.h"
#include "core/File.h"
#include "engine/Engine.h"
#include "engine/assets/AssetSource.h"
#include "engine/scene/SceneObject.h"
#include "framework/base/BaseComponent.h"
#include "framework/download/DownloadComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/resource/ResourceEvents.h"
#include "framework/resource/ResourceUpdater.h"
#include "tests/framework/support/FrameworkTest.h"
#include "tests/framework/support/TestHttpServer.h"
#include "tests/support/Mutants.h"

namespace framework {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using Files = std::vector<std::pair<std::string, std::string>>;

/// The server side of the updatable mode: packs and lists as the packer makes them.
class Publisher {
 public:
  explicit Publisher(tests::TestHttpServer& server) : m_Server(server) {}

  /// Serves the pack's file and returns the pack for a list.
  ResourcePack Pack(std::string name, std::string variant, const Files& files) {
    // The served file is the bytes of the assets one after another, without names or separators.
    // The order and lengths in pack.assets are thus the only record of where an asset begins and
    // ends, so both must follow the order of files.
    ResourcePack pack{.name = std::move(name), .variant = std::move(variant), .group = "Base"};
    std::string content;
    for (const auto& [path, bytes] : files) {
      pack.assets.push_back(
          {.path = path, .length = static_cast<int>(bytes.size()), .hashCode = HashCode(bytes)});
      content += bytes;
    }
    const std::string compressed = core::Compress(content);
    // Must be set before FileName is asked for, since the name contains the hash of the content.
    // Publishing the same content again gives the same name and so replaces the reply served
    // before.
    pack.file = Fingerprint::Of(content, compressed);
    m_Server.SetReply("resources/" + pack.FileName(), {.body = compressed});
    return pack;
  }

  /// Serves the list's file and returns its fingerprint.
  Fingerprint List(const VersionList& list) { return ListText(list.ToText()); }
  // Takes any text, even one that is no valid list, and gives it a matching fingerprint. A test
  // can so get a damaged list past the checks of the download and up to the parser.
  Fingerprint ListText(const std::string& text) {
    const std::string compressed = core::Compress(text);
    const Fingerprint fingerprint = Fingerprint::Of(text, compressed);
    m_Server.SetReply("resources/" + fingerprint.FileName(VersionList::kName), {.body = compressed});
    return fingerprint;
  }

 private:
  tests::TestHttpServer& m_Server;
};

class ResourceUpdaterTest : public FrameworkTest {
 protected:
  ResourceUpdaterTest() {
    // Whatever was not published gets a 404, so a request for a wrong name shows up as a failed
    // download.
    server.SetReply({.status = 404});
    engine::SceneObject& object = world.Create("Framework");
    object.Add<BaseComponent>();
    object.Add<EventComponent>();
    object.Add<DownloadComponent>();
    resources = &object.Add<ResourceComponent>();
    resources->SetCurrentVariant("en-us");
    // The same folder that the publisher puts before its file names; without it each request would
    // miss its reply.
    Updater().SetUpdatePrefixUri(server.Url("resources/"));
    WriteAsset("Assets/Game/UI/title.txt", "shipped title");
    WriteAsset("Assets/Game/Sounds/click.txt", "click");

    // The handlers write into notes in the order the events come, which lets a test compare a
    // whole sequence of attempts.
    listening.push_back(
        Events().Subscribe<PackUpdateStarted>([this](const auto& e) { notes.push_back("start " + e.name); }));
    listening.push_back(
        Events().Subscribe<PackUpdated>([this](const auto& e) { notes.push_back("updated " + e.name); }));
    listening.push_back(Events().Subscribe<PackUpdateFailed>([this](const auto& e) {
      notes.push_back(fmt::format("failed {0} {1}/{2}", e.name, e.retryCount, e.totalRetryCount));
    }));
    listening.push_back(Events().Subscribe<PackVerifyFailed>(
        [this](const auto& e) { notes.push_back("damaged " + e.name); }));
  }

  ResourceUpdater& Updater() { return resources->Updater(); }

  void Pump(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // The server answers from its own thread in real time, while the engine's clock moves only
      // when stepped. Without this wait the frames could run out before a reply has arrived.
      Framework::WaitForTraffic(0.5);
      StepFrames();
    }
  }

  /// Pumps until the flag is set; false when it never is.
  bool PumpUntil(const bool& done, int frames = 120) {
    // The flag is a reference that the caller's callback sets during a frame, so it is read anew
    // before each one. At 60 frames to the second, the default of 120 frames is two seconds of the
    // stepped clock.
    for (int i = 0; i < frames && !done; ++i) Pump();
    return done;
  }

  /// The list and the check; answers the check.
  ResourceCheck Prepare(const VersionList& list) {
    // Both callbacks set the flag, so a refused list ends the wait at once and its error text
    // appears in the expectation below.
    bool done = false;
    std::string failure;
    Updater().UpdateVersionList(
        owner, publisher.List(list), [&] { done = true; },
        [&](const std::string&, const std::string& error) {
          failure = error;
          done = true;
        });
    EXPECT_TRUE(PumpUntil(done));
    EXPECT_EQ(failure, "");
    return Check();
  }

  ResourceCheck Check() {
    // Stays empty if no answer comes. The expectation then fails, and the caller gets a default
    // result instead of reading an empty optional.
    std::optional<ResourceCheck> check;
    bool done = false;
    Updater().CheckResources(owner, [&](const ResourceCheck& result) {
      check = result;
      done = true;
    });
    EXPECT_TRUE(PumpUntil(done));
    return check.value_or(ResourceCheck{});
  }

  std::optional<bool> Update() {
    // Has three outcomes: true, false, and empty when the callback never came. Comparing it with
    // true or false therefore also fails on an update that hangs.
    std::optional<bool> success;
    bool done = false;
    Updater().UpdateResources(owner, "Base", [&](bool result) {
      success = result;
      done = true;
    });
    // Takes more frames than the other waits, since a pack that keeps failing is started four
    // times before the update answers.
    PumpUntil(done, 600);
    return success;
  }

  std::optional<bool> Verify() {
    // Empty when no answer came, as in Update, so a missing answer is not taken for a damaged
    // pack.
    std::optional<bool> allSound;
    bool done = false;
    Updater().VerifyResources(owner, [&](bool result) {
      allSound = result;
      done = true;
    });
    PumpUntil(done);
    return allSound;
  }

  // Reads through the engine's asset source, so it returns the file now in effect, be it the
  // shipped one or a replacement.
  std::string Read(const std::string& assetPath) { return engine.GetAssetSource().Read(assetPath); }

  // Makes a new store over the default folder at each call, so a test does not rely on an object
  // it got before the last update.
  PackStore Store() const { return PackStore(PackStore::DefaultFolder()); }

  tests::TestHttpServer server;
  // Keeps a reference to the server and is therefore declared after it.
  Publisher publisher{server};
  engine::Lifetime owner;
  ResourceComponent* resources = nullptr;
  std::vector<engine::Subscription> listening;
  std::vector<std::string> notes;
};

TEST_F(ResourceUpdaterTest, DownloadsWhatNeitherShippedNorIsInstalledAndUsesItOnceAllHaveArrived) {
  const VersionList list{.version = 3,
                         .packs = {
                             publisher.Pack("UI", "", {{"Assets/Game/UI/title.txt", "new title"}}),
                             publisher.Pack("Sounds", "", {{"Assets/Game/Sounds/click.txt", "click"}}),
                             publisher.Pack("Localization", "en-us", {{"Assets/Game/Texts/en.txt", "Hello"}}),
                             publisher.Pack("Localization", "zh-cn", {{"Assets/Game/Texts/pt.txt", "Olá"}}),
                         }};
  // No list is stored yet, so any version is needed. Once version 3 is in, 3 is no longer needed
  // but 4 is.
  EXPECT_TRUE(Updater().NeedsVersionList(3));
  const ResourceCheck check = Prepare(list);
  EXPECT_FALSE(Updater().NeedsVersionList(3));
  EXPECT_TRUE(Updater().NeedsVersionList(4));

  // The sounds shipped as they are, and the other language is not wanted.
  EXPECT_EQ(check.updateCount, 2);
  // Only the title and the English text count: "new title" has 9 bytes and "Hello" has 5, so the
  // total is 14.
  EXPECT_EQ(check.updateTotalLength, list.packs[0].file.length + list.packs[2].file.length);
  EXPECT_EQ(check.updateTotalCompressedLength,
            list.packs[0].file.compressedLength + list.packs[2].file.compressedLength);
  // The check by itself changes nothing that is read; the new title appears only after the update.
  EXPECT_EQ(Read("Assets/Game/UI/title.txt"), "shipped title");

  EXPECT_EQ(Update(), true);
  EXPECT_THAT(notes, Contains("updated UI"));
  EXPECT_THAT(notes, Contains("updated Localization.en-us"));
  EXPECT_EQ(Read("Assets/Game/UI/title.txt"), "new title");
  EXPECT_EQ(Read("Assets/Game/Texts/en.txt"), "Hello");
  EXPECT_EQ(Read("Assets/Game/Sounds/click.txt"), "click");
  EXPECT_FALSE(engine.GetAssetSource().Exists("Assets/Game/Texts/pt.txt"));

  // The next start finds all in place, and puts it to use without a download.
  engine.GetAssetSource().SetReplacements({});
  // Taken after the replacements were cleared, so an equal count below proves that neither the
  // verification nor the check asked the server for anything.
  const std::size_t requests = server.Requests().size();
  EXPECT_EQ(Verify(), true);
  EXPECT_EQ(Check().updateCount, 0);
  EXPECT_EQ(server.Requests().size(), requests);
  // With the replacements cleared this would read "shipped title", so the calls above must have
  // put the installed pack back to use.
  EXPECT_EQ(Read("Assets/Game/UI/title.txt"), "new title");
}

TEST_F(ResourceUpdaterTest, ACorruptPackIsRefusedAndTheFilesInUseStay) {
  Prepare({.version = 1, .packs = {publisher.Pack("UI", "", {{"Assets/Game/UI/title.txt", "first"}})}});
  ASSERT_EQ(Update(), true);
  ASSERT_EQ(Read("Assets/Game/UI/title.txt"), "first");

  ResourcePack second = publisher.Pack("UI", "", {{"Assets/Game/UI/title.txt", "second"}});
  std::string damaged = core::Compress("second");
  // Flips one bit of the last byte. The length stays as listed, so comparing lengths would not
  // find the damage.
  damaged.back() ^= 0x20;
  // Replaces the good reply that Pack has just registered under this same name; the list still
  // carries the fingerprint of the good file.
  server.SetReply("resources/" + second.FileName(), {.body = damaged});
  EXPECT_EQ(Prepare({.version = 2, .packs = {second}}).updateCount, 1);
  // Drops the notes of the first installation, because the comparison below covers the whole
  // sequence.
  notes.clear();
  EXPECT_EQ(Update(), false);
  // One first attempt and three retries make four starts, and the retry count in the failures runs
  // from 0 to 3.
  EXPECT_THAT(notes, ElementsAre("start UI", "failed UI 0/3", "start UI", "failed UI 1/3", "start UI",
                                 "failed UI 2/3", "start UI", "failed UI 3/3"));
  EXPECT_EQ(Read("Assets/Game/UI/title.txt"), "first");
  // The pack is compared with itself, so what this proves is that exactly one is installed. The
  // next line tells by the hash that it is the first version.
  EXPECT_THAT(Store().Installed(), ElementsAre(Store().Installed().at(0)));
  EXPECT_EQ(Store().Installed().at(0).assets.at(0).hashCode, HashCode("first"));

  // Served whole at last, it replaces the old one.
  publisher.Pack("UI", "", {{"Assets/Game/UI/title.txt", "second"}});
  // Needs no new list or check: what the last check found wanting is still pending after the
  // failed update.
  EXPECT_EQ(Update(), true);
  EXPECT_EQ(Read("Assets/Game/UI/title.txt"), "second");
}

TEST_F(ResourceUpdaterTest, AnUnfinishedUpdateLeavesTheLastGoodFilesForTheNextStart) {
  Prepare({.version = 1, .packs = {publisher.Pack("UI", "", {{"Assets/Game/UI/title.txt", "first"}})}});
  ASSERT_EQ(Update(), true);

  ResourcePack second = publisher.Pack("UI", "", {{"Assets/Game/UI/title.txt", "second"}});
  // The server takes the request and keeps the connection open without answering, so the download
  // cannot finish before the shutdown.
  server.SetReply("resources/" + second.FileName(), {.hang = true});
  Prepare({.version = 2, .packs = {second}});
  bool called = false;
  // Calls the updater directly, since the helper would go on pumping for an answer that must not
  // come.
  Updater().UpdateResources(owner, "Base", [&](bool) { called = true; });
  StepFrames(5);
  Framework::Shutdown(ShutdownType::Quit);  // the player leaves mid-download
  // Frames after the shutdown give a late callback the chance to show itself.
  StepFrames(2);
  EXPECT_FALSE(called);

  // Clears what the first update put to use, so the last line can read "first" only through the
  // Mount below.
  engine.GetAssetSource().SetReplacements({});
  const PackStore store = Store();
  const std::vector<ResourcePack> installed = store.Installed();
  // Stops here on another count, as the first element is read next.
  ASSERT_EQ(installed.size(), 1u);
  EXPECT_TRUE(store.IsUnpacked(installed[0]));
  store.Mount(installed);
  EXPECT_EQ(Read("Assets/Game/UI/title.txt"), "first");
}

TEST_F(ResourceUpdaterTest, ADamagedInstalledPackIsForgottenAndFetchedAgain) {
  Prepare({.version = 1, .packs = {publisher.Pack("UI", "", {{"Assets/Game/UI/title.txt", "first"}})}});
  ASSERT_EQ(Update(), true);
  const ResourcePack pack = Store().Installed().at(0);
  // Overwrites the installed file with text of the same length, 5 bytes, so only its hash gives
  // the damage away.
  core::WriteFileAtomically(Store().AssetFile(pack, "Assets/Game/UI/title.txt"), "firsT");

  EXPECT_EQ(Verify(), false);
  EXPECT_THAT(notes, Contains("damaged UI"));
  // The verification takes the damaged pack out of the store's record. That is why the check that
  // follows counts it as missing and the update fetches it again.
  EXPECT_THAT(Store().Installed(), IsEmpty());
  EXPECT_EQ(Check().updateCount, 1);
  EXPECT_EQ(Update(), true);
  EXPECT_EQ(Read("Assets/Game/UI/title.txt"), "first");
}

TEST_F(ResourceUpdaterTest, AListThatIsDamagedOrNamesAPlaceOutsideIsRefusedAndTheOldOneKept) {
  Prepare({.version = 1, .packs = {publisher.Pack("UI", "", {{"Assets/Game/UI/title.txt", "first"}})}});

  // This list arrives intact and its fingerprint matches; the path of its asset is the reason to
  // refuse it.
  const VersionList escaping{.version = 2,
                             .packs = {publisher.Pack("UI", "", {{"../../outside.txt", "gotcha"}})}};
  Fingerprint damaged = publisher.List({.version = 2});
  // The name of a list file is made from this hash, so the changed fingerprint asks for a name
  // that was never published.
  damaged.hashCode ^= 1;
  for (const Fingerprint& fingerprint : {publisher.List(escaping), damaged}) {
    std::string failure;
    std::string uri;
    Updater().UpdateVersionList(
        owner, fingerprint, [] {},
        [&](const std::string& downloadUri, const std::string& error) {
          uri = downloadUri;
          failure = error;
        });
    Pump(4);
    EXPECT_NE(failure, "") << uri;
    EXPECT_THAT(uri, HasSubstr("/resources/VersionList."));
    // Version 1 still counts as present, so the refused list has not taken its place.
    EXPECT_FALSE(Updater().NeedsVersionList(1));
  }
  EXPECT_FALSE(std::filesystem::exists(dataDir / "outside.txt"));
}

// A list that arrives whole, as its fingerprint says, but whose text is damaged: refused, and the stored
// list stays as it was.
TEST_F(ResourceUpdaterTest, ADamagedListThatArrivesWholeIsRefusedAndTheStoredOneStays) {
  Prepare({.version = 1, .packs = {publisher.Pack("UI", "", {{"Assets/Game/UI/title.txt", "first"}})}});
  // Reads the list from the store at each call and gives an empty text when there is none.
  const auto storedText = [this] {
    const std::optional<VersionList> list = Store().ReadVersionList();
    return list ? list->ToText() : std::string();
  };
  const std::string stored = storedText();
  // Were this empty, the comparisons in the loop would hold even if no list had ever been stored.
  ASSERT_NE(stored, "");
  // Uses a variant, an empty variant and a pack of two assets, so the damage falls on differing
  // parts of the text.
  const VersionList next{
      .version = 2,
      .packs = {
          publisher.Pack("UI", "en-us", {{"Assets/Game/UI/title.txt", "second"}, {"Assets/Game/a", "b"}}),
          publisher.Pack("Sounds", "", {{"Assets/Game/Sounds/click.txt", "clack"}})}};
  int refused = 0;
  for (const tests::Mutant& mutant : tests::Mutants(next.ToText(), 3, 84, {"[", "]"})) {
    // Some changes leave a text that is still a valid list, and the updater may rightly accept it.
    // Parsing it here first sorts those out, so only texts that the parser refuses go to the
    // server.
    bool parses = true;
    try {
      (void)VersionList::Parse(mutant.text);
    } catch (const std::exception&) {
      parses = false;
    }
    if (parses) continue;
    ++refused;
    std::string failure;
    bool done = false;
    Updater().UpdateVersionList(
        owner, publisher.ListText(mutant.text), [&] { done = true; },
        [&](const std::string&, const std::string& error) {
          failure = error;
          done = true;
        });
    ASSERT_TRUE(PumpUntil(done)) << mutant.what;
    EXPECT_NE(failure, "") << mutant.what;
    EXPECT_FALSE(Updater().NeedsVersionList(1)) << mutant.what;
    EXPECT_EQ(storedText(), stored) << mutant.what;
  }
  // Guards against a loop that skips nearly everything and passes without having tested much.
  EXPECT_GT(refused, 40);
}

TEST(VersionListTest, RefusesNamesThatCouldLeadOutsideOrMeanAnotherFile) {
  // Doubled braces stand for single ones in the format text, and the three values go in without
  // escaping. A backslash in a value must therefore already be escaped for JSON.
  const auto listWith = [](const std::string& name, const std::string& variant, const std::string& path) {
    return fmt::format(R"({{"version":1,"packs":[{{"name":"{0}","variant":"{1}","group":"Base",)"
                       R"("file":{{"length":1,"hashCode":0,"compressedLength":9,"compressedHashCode":0}},)"
                       R"("assets":[{{"path":"{2}","length":1,"hashCode":0}}]}}]}})",
                       name, variant, path);
  };
  // Shows that the template itself is accepted, so the refusals below come from the value put in.
  EXPECT_NO_THROW(VersionList::Parse(listWith("UI", "en-us", "Assets/Game/UI/a.png")));
  // The four backslashes in the source are two in the string, which JSON reads as one. The last
  // entry is refused for its length of 256 characters.
  for (const std::string& path :
       std::vector<std::string>{"../a", "/etc/passwd", "Assets//a", "Assets/./a", "a\\\\b", "C:/a", "a/b?",
                                "a/b|c", "", std::string(256, 'a')}) {
    EXPECT_ANY_THROW(VersionList::Parse(listWith("UI", "", path))) << path;
  }
  for (const std::string& name : std::vector<std::string>{"", "..", "a/b", "a.b", std::string(65, 'a')}) {
    EXPECT_ANY_THROW(VersionList::Parse(listWith(name, "", "a"))) << name;
    // The same names are tried as variants. An empty variant is allowed, so a name with a space
    // takes its place in that round.
    EXPECT_ANY_THROW(VersionList::Parse(listWith("UI", name.empty() ? "x y" : name, "a"))) << name;
  }
}

TEST(VersionListTest, ReadsWhatItWritesAndNamesFilesByTheirHash) {
  const VersionList list{.version = 7,
                         .packs = {{.name = "Localization",
                                    .variant = "en-us",
                                    .group = "Base",
                                    .file = {.length = 3, .hashCode = -1, .compressedLength = 11},
                                    .assets = {{.path = "Assets/Game/a.xml", .length = 3, .hashCode = 77}}}}};
  const VersionList read = VersionList::Parse(list.ToText());
  EXPECT_EQ(read.version, 7);
  // Compares the whole packs, so a field that is lost in writing or reading shows up here.
  EXPECT_EQ(read.packs, list.packs);
  // The hash is written as eight hexadecimal digits of its unsigned value, so -1 becomes ffffffff.
  // The variant stands between name and hash, and the list's name below has no such part.
  EXPECT_EQ(read.packs[0].FileName(), "Localization.en-us.ffffffff.dat");
  EXPECT_EQ((Fingerprint{.hashCode = 0x3e1f02aa}.FileName(VersionList::kName)), "VersionList.3e1f02aa.dat");
}

TEST(VersionListTest, UnpacksOnlyWhatIsWhole) {
  const std::string content = "pack content";
  const std::string compressed = core::Compress(content);
  const Fingerprint fingerprint = Fingerprint::Of(content, compressed);
  EXPECT_EQ(fingerprint.Unpack(compressed), content);
  // One byte short, so the length no longer matches the fingerprint.
  EXPECT_ANY_THROW(fingerprint.Unpack(compressed.substr(1)));
  std::string flipped = compressed;
  // Keeps the length and changes a single bit, which comparing lengths alone would miss.
  flipped[3] ^= 1;
  EXPECT_ANY_THROW(fingerprint.Unpack(flipped));
  Fingerprint otherContent = fingerprint;
  // Here the compressed bytes are intact and only the expected hash of the content is wrong, so
  // the result must be checked after decompression as well.
  otherContent.hashCode ^= 1;
  EXPECT_ANY_THROW(otherContent.Unpack(compressed));
}

}  // namespace
}  // namespace framework

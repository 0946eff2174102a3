/*
 * Checks how request data is turned into signed text and digests. ObjectToDictionary turns a
 * described struct into a SignView, ToUrl joins that view into name=value text, and SigningText
 * and MakeSign combine the public block's view with the params' view and, when asked, a secret.
 * The expected texts and digests are fixed, so a change in order, number format or null handling
 * shows up as a mismatch. The remaining tests cover the stored device id, file digests and JSON
 * lists.
 */
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "core/KeyValueStore.h"
#include "net/RequestPublicData.h"
#include "net/WebUtility.h"
#include "tests/support/TempDir.h"

namespace net {
namespace {

// The digests below were worked out with md5sum over the texts beside them.

struct CardParams {
  int user_id = 0;
  int card_id = 0;
  int consume_star_count = 0;
};
// Boost.Describe makes just the listed members visible to code that walks the struct, so a member
// added above must be added here too or it stays out of the text.
BOOST_DESCRIBE_STRUCT(CardParams, (), (user_id, card_id, consume_star_count))

struct Amount {
  int id = 0;
  core::Decimal num;
  int type = 0;
};
BOOST_DESCRIBE_STRUCT(Amount, (), (id, num, type))

enum class Kind { First = 1, Second = 2 };

// Mixes the value kinds whose written forms differ: optional, bool, 64-bit integer, enum, nested
// struct and decimal.
struct MixedParams {
  std::optional<std::string> name;
  bool flag = false;
  std::int64_t big = 0;
  Kind kind = Kind::First;
  Amount amount;
  core::Decimal price;
  std::optional<std::string> tail;
};
BOOST_DESCRIBE_STRUCT(MixedParams, (), (name, flag, big, kind, amount, price, tail))

struct ReportParams {
  // Keeps its pairs in the order they were added, which the body text shows; sorting happens for
  // the signed text.
  ParamsDictionary report_params;
  int report_type = 0;
  int user_id = 0;
};
BOOST_DESCRIBE_STRUCT(ReportParams, (), (report_params, report_type, user_id))

struct NoParams {};
BOOST_DESCRIBE_STRUCT(NoParams, (), ())

RequestPublicData ExamplePublic() {
  // The flags not set here keep their defaults and still appear in the text, as is_vpn=0 does,
  // whereas the null sig is left out altogether.
  RequestPublicData block;
  block.version = block.system_version = block.app_version = "1.0.3";
  block.lang = "pt";
  block.channel = "GooglePlay";
  block.system_model = block.device_brand_name = "Pixel 7";
  block.system_os = block.system_supported_abis = "Android OS 14 / API-34";
  block.network_type = "ReachableViaLocalAreaNetwork";
  block.package_name = "com.goldlink.game";
  block.android_id = "a1b2c3";
  block.gaid = "gaid-9";
  block.is_sim = 1;
  // A fixed nonce keeps the digests repeatable.
  block.nonce = "1767000000000";
  return block;
}

// Spaces and slashes stand as they are: ToUrl does no percent-encoding, and the digest depends on
// that.
constexpr const char* kExamplePublicText =
    "android_id=a1b2c3&app_version=1.0.3&channel=GooglePlay&device_brand_name=Pixel 7&gaid=gaid-9"
    "&is_cloudphone=0&is_sim=1&is_simulator=0&is_vpn=0&lang=pt&network_type=ReachableViaLocalAreaNetwork"
    "&nonce=1767000000000&package_name=com.goldlink.game&system_model=Pixel 7"
    "&system_os=Android OS 14 / API-34&system_supported_abis=Android OS 14 / API-34&system_version=1.0.3"
    "&version=1.0.3";

TEST(WebUtilityTest, SignsThePublicBlockInNameOrderThenTheParamsThenTheSecret) {
  const RequestPublicData block = ExamplePublic();  // `sig` is still null, so it takes no part
  // user_id is declared first but sorts last, so the expected text would differ if declaration
  // order were used.
  const CardParams card{.user_id = 42, .card_id = 3, .consume_star_count = -2};
  const SignView publicView = WebUtility::ObjectToDictionary(&block);
  const SignView paramsView = WebUtility::ObjectToDictionary(&card);

  EXPECT_EQ(WebUtility::ToUrl(publicView), kExamplePublicText);
  EXPECT_EQ(WebUtility::ToUrl(paramsView), "card_id=3&consume_star_count=-2&user_id=42");
  EXPECT_EQ(WebUtility::MakeSign(publicView, paramsView, true, "s3cr3t"), "a7df1fb3c86b17dbd09044728dc2ce58");
  // With false the secret is left out although it is passed; the result shows the plain join,
  // public text, then "&", then params text.
  EXPECT_EQ(WebUtility::SigningText(publicView, paramsView, false, "s3cr3t"),
            std::string(kExamplePublicText) + "&card_id=3&consume_star_count=-2&user_id=42");
}

// A struct without members gives a view without pairs, so the params add no text of their own
// between the public block and the secret.
TEST(WebUtilityTest, EmptyParamsLeaveTheSeparatorRightBeforeTheSecret) {
  const RequestPublicData block = ExamplePublic();
  const NoParams none;
  const SignView publicView = WebUtility::ObjectToDictionary(&block);
  EXPECT_EQ(WebUtility::MakeSign(publicView, WebUtility::ObjectToDictionary(&none), true, "fallback-key"),
            "1488ca330e6743fbdcc90498454917cb");
  // nullptr carries no type to deduce, hence the explicit NoParams; a null object gives an empty
  // view.
  EXPECT_EQ(WebUtility::ObjectToDictionary<NoParams>(nullptr), SignView());
}

TEST(WebUtilityTest, ADictionaryIsSignedWithSortedKeysWhileItsBodyKeepsItsOrder) {
  // revenue is added before ad_space so that sorted and kept order differ. The Decimal built from
  // "0.10" keeps its last zero in both texts.
  ReportParams report{.report_params = {{"revenue", core::Json(core::Decimal("0.10"))}, {"ad_space", "main"}},
                      .report_type = 5,
                      .user_id = 42};
  const SignView view = WebUtility::ObjectToDictionary(&report);
  EXPECT_EQ(WebUtility::ToUrl(view),
            R"(report_params={"ad_space":"main","revenue":0.10}&report_type=5&user_id=42)");
  EXPECT_EQ(core::ToJsonText(report),
            R"({"report_params":{"revenue":0.10,"ad_space":"main"},"report_type":5,"user_id":42})");
  // An empty public view is accepted, so the params can be signed alone.
  EXPECT_EQ(WebUtility::MakeSign({}, view, true, "k"), "43314a5e2025d344258282a07894b548");
}

TEST(WebUtilityTest, WritesEachKindOfValueAsTheBackendReadsIt) {
  struct Case {
    MixedParams params;
    std::string text;
  };
  // In the defaults the two null optionals vanish, name included, while false becomes False and
  // Kind::First becomes 1. The second case uses 9007199254740993, which is 2^53 + 1 and would be
  // rounded if it passed through a double. Its tail "x&&" sorts last, so both ampersands end the
  // whole text and are trimmed, leaving tail=x.
  const Case cases[] = {
      {{}, "amount={\"id\":0,\"num\":0,\"type\":0}&big=0&flag=False&kind=1&price=0"},
      {{.name = "Ana Luísa",
        .flag = true,
        .big = 9007199254740993,
        .kind = Kind::Second,
        .amount = {.id = 10001, .num = core::Decimal("0.10"), .type = 1},
        .price = core::Decimal("12.50"),
        .tail = "x&&"},
       "amount={\"id\":10001,\"num\":0.10,\"type\":1}&big=9007199254740993&flag=True&kind=2&name=Ana Luísa"
       "&price=12.50&tail=x"},
      // A value that begins the text with "&" loses it too; one in the middle keeps it.
      {{.name = "&a=b&"},
       "amount={\"id\":0,\"num\":0,\"type\":0}&big=0&flag=False&kind=1&name=&a=b&&price=0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WebUtility::ToUrl(WebUtility::ObjectToDictionary(&c.params)), c.text);
  }
  // The text opens with the key "a", so the ampersands that open the value survive. The null b
  // adds neither a name nor a separator.
  SignView leading{{"a", "&&x"}, {"b", std::nullopt}};
  EXPECT_EQ(WebUtility::ToUrl(leading), "a=&&x");
  EXPECT_EQ(WebUtility::ToUrl({{"a", std::nullopt}}), "");
}

TEST(WebUtilityTest, TheDeviceIdIsMadeOnceAndKeptWhereOnlyItsOwnerCanReadIt) {
  tests::TempDir folder;
  const std::string path = folder.Path() + "/preferences.json";
  std::string first;
  {
    // This store is gone before the file is examined, so the reopened one below has to take the id
    // from disk.
    core::KeyValueStore preferences(path);
    first = WebUtility::RandomGenerateDeviceID(preferences, "DeviceIDGoldlink");
  }
  EXPECT_THAT(first, ::testing::MatchesRegex("[0-9a-f]{32}"));
  struct stat status {};
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  // The mask drops the file type bits from st_mode; 0600 leaves reading and writing to the owner.
  EXPECT_EQ(status.st_mode & 0777, 0600);

  core::KeyValueStore reopened(path);
  EXPECT_EQ(WebUtility::RandomGenerateDeviceID(reopened, "DeviceIDGoldlink"), first);

  // Without a path the store starts empty, so an id is made anew. That it differs under the same
  // key shows the id does not follow from the key.
  core::KeyValueStore cleared;
  const std::string fresh = WebUtility::RandomGenerateDeviceID(cleared, "DeviceIDGoldlink");
  EXPECT_THAT(fresh, ::testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_NE(fresh, first);
}

TEST(WebUtilityTest, FileDigestsAreLowercaseHexOrNone) {
  tests::TempDir folder;
  const std::string path = folder.Path() + "/a.txt";
  // Binary mode and fputs add nothing, so the digest covers exactly the four bytes a=1&.
  FILE* file = std::fopen(path.c_str(), "wb");
  std::fputs("a=1&", file);
  std::fclose(file);
  EXPECT_EQ(WebUtility::BuildFileMd5(path), "239ea966ba7d9d0eaca0f9b06a0196f7");
  // A missing file gives no value, which callers can tell apart from the digest of an empty file.
  EXPECT_EQ(WebUtility::BuildFileMd5(folder.Path() + "/missing"), std::nullopt);
}

TEST(WebUtilityTest, AListIsWrittenAsAnArrayAndAListOfPairsAsAnObjectInItsOrder) {
  EXPECT_EQ(WebUtility::JsonSerialize(std::vector<int>{3, 1}), "[3,1]");
  // Unlike the signed view, the pairs are not sorted: revenue stays ahead of ad_space.
  const std::vector<std::pair<std::string, std::string>> pairs{{"revenue", "0.5"}, {"ad_space", "1003"}};
  EXPECT_EQ(WebUtility::JsonSerialize(pairs), R"({"revenue":"0.5","ad_space":"1003"})");
}

}  // namespace
}  // namespace net

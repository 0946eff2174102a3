// The sample ad as the driver meets it: a card over everything that taps reach, and the `ad` command that
// decides how the next ads end.
#include <optional>
#include <vector>

#include <gmock/gmock.h>

#include "app/Program.h"
#include "app/UGF.h"
#include "engine/Engine.h"
#include "platform/desktop/DesktopAdMediation.h"
#include "services/AdMediationComponent.h"
#include "tests/support/TempDir.h"
#include "tools/driver/Driver.h"
#include "ui/UIExtension.h"
#include "ui/UIFormId.h"

namespace driver {
namespace {

using core::Json;
using platform::desktop::SampleAdCard;
using ::testing::HasSubstr;

class SampleAdTest : public ::testing::Test {
 protected:
  SampleAdTest() {
    Ok("step 1");
    services::AdMediationComponent::Instance();
    Ok("step 1.5");  // the SDK initialises and the units load
  }

  Json Ok(std::string_view line) {
    const auto answer = driver.Run(line);
    EXPECT_TRUE(answer && (*answer)["ok"].AsBool())
        << line << " answered " << (answer ? answer->Dump() : "nothing");
    return answer ? *answer : Json();
  }

  void ShowMainAd() {
    services::AdMediationComponent::Instance().ShowMainRewardAD(
        [this](bool success, const std::optional<platform::AdInfo>& info) {
          answers.emplace_back(success, info.has_value());
        });
  }
  bool CardShows() { return driver.GetProgram().DesktopAds().Card() != nullptr; }

  static app::ProgramOptions Options(const tests::TempDir& dataDir) {
    app::ProgramOptions options;
    options.dataDir = dataDir.Path();
    options.size = {1080, 1920};
    return options;
  }

  tests::TempDir dataDir;
  Driver driver{Options(dataDir), 3};
  std::vector<std::pair<bool, bool>> answers;  ///< success, and whether the ad's information came
};

TEST_F(SampleAdTest, TheCardTakesEveryTapAndItsButtonsEndTheAdEarlyOrWithTheReward) {
  ShowMainAd();
  // A form of the topmost group opened meanwhile (the network wait) stays under the ad, as a real ad covers
  // the whole game.
  ui::UIExtension::OpenUIForm(app::UGF::UI(), ui::UIFormId::NetLoadingForm);
  Ok("step 0.5");
  ASSERT_TRUE(CardShows());
  EXPECT_THAT(Ok("tap 540 1800")["reached"].AsString(), HasSubstr("SampleAdCard"));
  EXPECT_THAT(Ok("tap SampleAdCard/close")["reached"].AsString(), HasSubstr("SampleAdCard/close"));
  Ok("step 0.1");
  EXPECT_FALSE(CardShows());
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], std::pair(false, true));

  Ok("step 1.5");  // the unit loads again
  ShowMainAd();
  Ok("step " + std::to_string(SampleAdCard::kWatchSeconds + 0.2));
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1], std::pair(true, true));
  EXPECT_THAT(Ok("tap SampleAdCard/collect")["reached"].AsString(), HasSubstr("SampleAdCard/card/collect"));
  Ok("step 0.1");
  EXPECT_FALSE(CardShows());
  EXPECT_EQ(answers.size(), 2u);
  EXPECT_EQ(driver.GetProgram().GetEngine().Foreground(), nullptr);
}

TEST_F(SampleAdTest, TheAdCommandDecidesHowTheNextAdsEnd) {
  EXPECT_EQ(Ok("ad reward")["ads"].AsString(), "reward");
  ShowMainAd();
  Ok("step " + std::to_string(SampleAdCard::kWatchSeconds + SampleAdCard::kSelfCloseSeconds + 0.2));
  EXPECT_FALSE(CardShows());

  Ok("step 1.5");
  Ok("ad close");
  ShowMainAd();
  Ok("step " + std::to_string(SampleAdCard::kSelfCloseSeconds + 0.2));
  EXPECT_FALSE(CardShows());

  Ok("step 1.5");
  Ok("ad fail");
  ShowMainAd();
  Ok("step 0.1");

  Ok("step 1.5");
  Ok("ad none");
  ShowMainAd();  // nothing is loaded: it answers at once
  EXPECT_THAT(answers, ::testing::ElementsAre(std::pair(true, true), std::pair(false, true),
                                              std::pair(false, true), std::pair(false, false)));
  EXPECT_FALSE(driver.AnyFailed());
}

}  // namespace
}  // namespace driver

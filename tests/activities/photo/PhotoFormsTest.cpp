// The colouring form, its finished picture and the album, from their baked layouts, reached and driven by
// taps in both languages, with the stars reported to a test server.
#include <memory>
#include <optional>
#include <string>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "activities/photo/PhotoColoringForm.h"
#include "activities/photo/PhotoForm.h"
#include "activities/photo/PhotoRewardForm.h"
#include "core/Json.h"
#include "data/AssetUtility.h"
#include "data/DataActivityInfoManager.h"
#include "data/DataTableExtension.h"
#include "data/DataUserInfoManager.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/data_table/DataTableComponent.h"
#include "framework/ui/UIComponent.h"
#include "game/GameManager.h"
#include "net/RequestContext.h"
#include "net/WebRequestExtension.h"
#include "tests/app/support/GameSceneTest.h"
#include "tests/framework/support/TestHttpServer.h"
#include "ui/UIExtension.h"

namespace activities {
namespace {

using framework::Language;
using ui::UIExtension;
using ui::UIFormId;

// The fixture takes the data table and UI components out of this scene, so both must be in it
// before the rest of the constructor can run.
constexpr const char* kScene = R"(
<Node name="Game" stretch="0">
  <Node name="Main Camera" tag="MainCamera"><Add type="Camera" background="#4FC3F7"/></Node>
  <Node name="Framework" stretch="0">
    <BaseComponent/>
    <ResourceComponent mode="package"/>
    <EventComponent/>
    <DataTableComponent/>
    <LocalizationComponent/>
    <SettingComponent/>
    <SoundComponent groups="Music:2 Sound:8 UISound:16"/>
    <WebRequestComponent timeout="15"/>
    <WebRequestResponseStation/>
    <UIComponent stretch="0" groups="Default:1 Popup:2 Guide:3 Top:4" groupHelper="UGuiGroupHelper"/>
  </Node>
</Node>)";

// Answers with fixed values, so that requests do not vary with the device or the clock. Only the
// base address is set from outside, because the test server's address is known only at run time.
class PlainContext final : public net::RequestContext {
 public:
  std::string BaseUrl() const override { return baseUrl; }
  std::optional<std::string> Token() const override { return "token-1"; }
  std::string SigningSecret() const override { return "secret"; }
  std::string AttributionId() const override { return "adid-1"; }
  std::int64_t UnixMilliseconds() const override { return 1767000000000; }
  void FillDevice(net::RequestPublicData&) const override {}
  void FillDeviceStatus(net::RequestPublicData&) override {}

  std::string baseUrl;
};

class PhotoFormsTest : public app::GameSceneTest {
 protected:
  // The server's address, the request context and the canned reply are in place before the scene
  // is built, and the tables are loaded before a test opens a form.
  PhotoFormsTest() {
    context->baseUrl = server.Url("");
    // Drops the last character of the root address, since a path such as /card/collection brings
    // its own leading slash.
    context->baseUrl.pop_back();
    net::WebRequestExtension::SetContext(context);
    server.SetReply({.status = 200, .body = R"({"code":0,"data":{},"msg":"","time":1767000000123})"});
    Build(kScene);
    auto& tables = framework::Framework::Get<framework::DataTableComponent>();
    for (const char* table : {"UIForm", "UISound"}) {
      data::DataTableExtension::LoadDataTable(tables, table,
                                              data::AssetUtility::GetDataTableAsset(table, false));
    }
    ui = &framework::Framework::Get<framework::UIComponent>();
    // The same number has to come back as user_id in the card reports.
    data::DataUserInfoManager::Instance().User().UserID = 4242;
    Speak(Language::English);
    StepFrames(2);
  }
  // The data managers and the request settings are shared by the whole process, so they are
  // cleared here to keep one test's cards and context out of the next.
  ~PhotoFormsTest() override {
    data::DataUserInfoManager::Instance().Destroy();
    data::DataActivityInfoManager::Instance().Destroy();
    net::WebRequestExtension::m_RequestParamsDict.clear();
    net::WebRequestExtension::SetContext(nullptr);
  }

  void Speak(Language language) {
    UseLanguage(language, data::AssetUtility::GetDictionaryAsset(language, "Default", false));
  }
  /// Card `id` of the eight, `progress` stars into it, with `stars` in hand.
  void Cards(int id, int progress, int stars) {
    data::CardInfo& card = *data::DataActivityInfoManager::Instance().m_cardInfo;
    card.card_id = id;
    card.card_progress = progress;
    // Card ids count from 1 and this list from 0: card 3 needs total_progress[2], which is 10
    // stars, and card 8 needs 50.
    card.total_progress = {10, 15, 10, 25, 30, 35, 40, 50};
    game::GameManager::Instance().starNum = stars;
  }
  data::CardInfo& Card() { return *data::DataActivityInfoManager::Instance().m_cardInfo; }

  // Null when the form is not there or is of another type, so a test can also use it to see
  // whether a form has opened.
  template <class Form>
  Form* Find(UIFormId id) {
    return dynamic_cast<Form*>(UIExtension::GetUIForm(*ui, id));
  }
  template <class Form>
  Form& Open(UIFormId id) {
    // The form is looked up only after half a second of frames, which gives its opening time to
    // finish.
    UIExtension::OpenUIForm(*ui, id);
    Step(0.5);
    Form* form = Find<Form>(id);
    EXPECT_NE(form, nullptr);
    return *form;
  }
  std::string TextAt(ui::UGuiForm& form, const std::string& path) {
    return form.Object().Get<engine::Text>(path).GetText();
  }
  /// Lets the requests reach the server.
  void Pump(double seconds) {
    // Counts 60 frames to the second, so 0.3 makes 18 rounds. Each round waits for traffic and
    // then steps a frame, in which the game can handle what has arrived.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      framework::Framework::WaitForTraffic(0.5);
      StepFrames();
    }
  }
  // Keeps only the card reports, in the order they reached the server, so other requests do not
  // upset the counts the tests expect.
  std::vector<core::Json> CardReports() {
    std::vector<core::Json> reports;
    for (const auto& request : server.Requests()) {
      if (request.target == "/card/collection") reports.push_back(core::Json::Parse(request.body)["params"]);
    }
    return reports;
  }

  framework::UIComponent* ui = nullptr;
  tests::TestHttpServer server;
  std::shared_ptr<PlainContext> context = std::make_shared<PlainContext>();
};

TEST_F(PhotoFormsTest, EachTapSpendsAStarAndTheLastOneShowsTheFinishedPictureAndReportsTheVisit) {
  // Card 3 needs 10 stars and has 8, so it starts at 80% and the second tap finishes it.
  Cards(3, 8, 5);
  auto& form = Open<PhotoColoringForm>(UIFormId::PhotoColoringForm);
  EXPECT_EQ(TextAt(form, "percentPill/percent"), "80%");
  EXPECT_EQ(TextAt(form, "top/starCounter/value"), "5");
  EXPECT_TRUE(form.Object().At("hint").IsActiveSelf());  // the first visit of this installation
  EXPECT_EQ(engine::Engine::Current().GetPreferences().GetInt(PhotoColoringForm::kFirstOpenKey), 1);
  auto& grey = form.Object().Get<engine::Image>("card/picture/grey");
  // The grey picture covers the part still to be coloured: 1 - 8/10 = 0.2. It shares its sprite
  // with the coloured one, so the two line up.
  EXPECT_FLOAT_EQ(grey.FillAmount(), 0.2f);
  EXPECT_EQ(grey.GetSprite(), form.Object().Get<engine::Image>("card/picture/light").GetSprite());
  Shot("coloring-en");

  TapOn(form.Object().At("colour"));
  // A tenth of a second in, the percentage and the star counter already show the new values while
  // the brush is still out.
  Step(0.1);
  EXPECT_EQ(TextAt(form, "percentPill/percent"), "90%");
  EXPECT_EQ(TextAt(form, "top/starCounter/value"), "4");
  EXPECT_FALSE(form.Object().At("hint").IsActiveSelf());
  EXPECT_TRUE(form.Object().At("card/picture/line/brush").IsActiveSelf());
  Step(0.3);
  // The fill moves over time, so it is checked later than the texts and with a small tolerance.
  EXPECT_NEAR(grey.FillAmount(), 0.1f, 1e-4);
  // The line climbs with the coloured share of a picture 760 high, from -380 at the bottom: at 0.9
  // it stands at 304.
  EXPECT_FLOAT_EQ(form.Object().At("card/picture/line").GetTransform().LocalPosition().y, -380 + 760 * 0.9f);
  Shot("coloring-brush-en");

  TapOn(form.Object().At("card/picture"));  // the picture takes taps as the button does
  Step(0.5);
  EXPECT_FALSE(form.IsOpen());
  auto* reward = Find<PhotoRewardForm>(UIFormId::PhotoRewardForm);
  ASSERT_NE(reward, nullptr);
  // The reward shows the card just finished, although the current card has already moved on to 4.
  EXPECT_EQ(reward->Object().Get<engine::Image>("panel/picture/photo").GetSprite()->Name(), "card_3");
  EXPECT_EQ(TextAt(*reward, "panel/claim/label"), "Wonderful!");
  Shot("photo-reward-en");
  EXPECT_EQ(Card().card_id, 4);
  EXPECT_EQ(Card().card_progress, 0);
  // Five stars less the two taps.
  EXPECT_EQ(game::GameManager::Instance().starNum, 3);
  Pump(0.3);
  const auto reports = CardReports();
  ASSERT_EQ(reports.size(), 1u);
  // Both taps are gathered in one report. It names the finished card, 3, and not the new current
  // one, and gives the stars spent as a negative number.
  EXPECT_EQ(reports[0].Dump(), R"({"user_id":4242,"card_id":3,"consume_star_count":-2})");

  TapOn(reward->Object().At("panel/claim"));
  StepFrames(2);
  EXPECT_FALSE(reward->IsOpen());
  // Card 4 starts from nothing, and the hint stays away because the first visit has stored its key
  // in the preferences.
  auto& again = Open<PhotoColoringForm>(UIFormId::PhotoColoringForm);
  EXPECT_EQ(TextAt(again, "percentPill/percent"), "0%");
  EXPECT_FALSE(again.Object().At("hint").IsActiveSelf());
}

TEST_F(PhotoFormsTest, TheCloseButtonAndTheBackKeyBothReportTheStarsSpentAndNoStarsSpendNothing) {
  // Card 2 needs 15 stars, so the three in hand bring it to 20% and cannot finish it.
  Cards(2, 0, 3);
  auto& form = Open<PhotoColoringForm>(UIFormId::PhotoColoringForm);
  for (int tap = 0; tap < 3; ++tap) TapOn(form.Object().At("colour"));
  TapOn(form.Object().At("colour"));  // no star left: only the click
  EXPECT_EQ(Card().card_progress, 3);
  EXPECT_EQ(TextAt(form, "percentPill/percent"), "20%");
  TapOn(form.Object().At("top/close"));
  StepFrames(2);
  EXPECT_FALSE(form.IsOpen());

  // The card keeps its 3 stars of progress from the first visit; only the stars in hand are topped
  // up.
  game::GameManager::Instance().starNum = 2;
  Speak(Language::PortugueseBrazil);
  auto& again = Open<PhotoColoringForm>(UIFormId::PhotoColoringForm);
  EXPECT_FALSE(again.Object().At("titleUs").IsActiveSelf());
  EXPECT_TRUE(again.Object().At("titleBr").IsActiveSelf());
  EXPECT_EQ(TextAt(again, "colour/label"), "Colorir");
  Shot("coloring-pt");
  TapOn(again.Object().At("colour"));
  // The back key has to report just as the close button does, here for a single star.
  ReleaseBack();
  StepFrames(2);
  EXPECT_FALSE(again.IsOpen());
  Pump(0.3);
  const auto reports = CardReports();
  // Each visit sends its own report with only its own stars, 3 and then 1, not a running total.
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0]["consume_star_count"].AsInt(), -3);
  EXPECT_EQ(reports[1]["consume_star_count"].AsInt(), -1);

  // Closed with nothing spent, it reports nothing.
  auto& idle = Open<PhotoColoringForm>(UIFormId::PhotoColoringForm);
  TapOn(idle.Object().At("top/close"));
  Pump(0.3);
  EXPECT_EQ(CardReports().size(), 2u);
}

TEST_F(PhotoFormsTest, TheLastCardFinishedStaysWholeAndTheColourButtonDoesNothing) {
  // Card 8 is the last and has all its 50 stars, so there is no next card to move on to.
  Cards(8, 50, 4);
  auto& form = Open<PhotoColoringForm>(UIFormId::PhotoColoringForm);
  EXPECT_EQ(TextAt(form, "percentPill/percent"), "100%");
  EXPECT_FLOAT_EQ(form.Object().Get<engine::Image>("card/picture/grey").FillAmount(), 0);
  EXPECT_EQ(form.Object().Get<engine::Image>("card/picture/light").GetSprite()->Name(), "card_8");
  TapOn(form.Object().At("colour"));
  // Stars are still in hand, so it is the finished card that stops the tap from spending one.
  EXPECT_EQ(game::GameManager::Instance().starNum, 4);
  EXPECT_EQ(Card().card_progress, 50);

  // The finished picture speaks Portuguese too, with the Brazilian title.
  Speak(Language::PortugueseBrazil);
  const engine::SpriteRef picture = form.Object().Get<engine::Image>("card/picture/light").GetSprite();
  // The picture is handed over as the form's opening argument, which lets the reward form be shown
  // without finishing a card.
  UIExtension::OpenUIForm(*ui, UIFormId::PhotoRewardForm, picture);
  Step(0.5);
  auto* reward = Find<PhotoRewardForm>(UIFormId::PhotoRewardForm);
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(TextAt(*reward, "panel/claim/label"), "Que lindo!");
  EXPECT_EQ(TextAt(*reward, "panel/done"), "Imagem completa!");
  EXPECT_TRUE(reward->Object().At("panel/ribbon/titleBr").IsActiveSelf());
  EXPECT_FALSE(reward->Object().At("panel/ribbon/titleUs").IsActiveSelf());
  Shot("photo-reward-pt");
  ReleaseBack();
  StepFrames(2);
  EXPECT_FALSE(reward->IsOpen());
}

TEST_F(PhotoFormsTest, QuickTapsFlyOnlyTheStarsThatAreBack) {
  // Card 5 needs 30 stars, so eight taps neither finish it nor use up the 20 in hand.
  Cards(5, 0, 20);
  auto& form = Open<PhotoColoringForm>(UIFormId::PhotoColoringForm);
  engine::SceneObject& holder = form.Object().At("flyStars");
  for (int tap = 0; tap < 8; ++tap) TapOn(form.Object().At("colour"));  // eight taps within 0.3 s
  int flying = 0;
  for (const auto& star : holder.Children()) flying += star->IsActiveSelf() ? 1 : 0;
  // Every star in the holder is out at once, yet all eight taps count towards the progress: a tap
  // does not depend on a star being free to fly.
  EXPECT_EQ(flying, static_cast<int>(holder.Children().size()));
  EXPECT_EQ(Card().card_progress, 8);
  // Half a second later all the stars have landed and are hidden, ready for another tap.
  Step(0.5);
  for (const auto& star : holder.Children()) EXPECT_FALSE(star->IsActiveSelf());
}

TEST_F(PhotoFormsTest, TheAlbumLeafsThroughThePicturesInColourOnceFinishedAndGreyOtherwise) {
  // Card 3 is current with all its 10 stars, so cards 1 to 3 are finished and card 4 is the first
  // locked one.
  Cards(3, 10, 0);
  for (const Language language : {Language::English, Language::PortugueseBrazil}) {
    Speak(language);
    auto& album = Open<PhotoForm>(UIFormId::PhotoForm);
    auto& photo = album.Object().Get<engine::Image>("card/page/photo");
    EXPECT_EQ(TextAt(album, "numberPill/number"), "1/8");
    EXPECT_FALSE(photo.IsGrey());
    EXPECT_FALSE(album.Object().At("leftSide/leftLight").IsActiveSelf());
    TapOn(album.Object().At("leftSide/left"));  // nothing before the first
    // Shown() counts from 0 while the label counts from 1, so index 0 reads as 1/8.
    EXPECT_EQ(album.Shown(), 0);
    const std::string suffix = language == Language::English ? "en" : "pt";
    Shot("album-" + suffix);
    TapOn(album.Object().At("rightSide/right"));
    TapOn(album.Object().At("rightSide/right"));
    // Gives the page time to turn before its picture is checked. The two taps before it came
    // without a pause, and both count.
    Step(0.3);
    EXPECT_EQ(album.Shown(), 2);
    EXPECT_FALSE(photo.IsGrey());  // card 3 has all its stars
    TapOn(album.Object().At("rightSide/right"));
    Step(0.3);
    EXPECT_TRUE(photo.IsGrey());
    EXPECT_TRUE(album.Object().At("card/lock").IsActiveSelf());
    Shot("album-locked-" + suffix);
    // From index 3 only four taps are needed to reach the last card; the other two must leave it
    // at 7.
    for (int tap = 0; tap < 6; ++tap) TapOn(album.Object().At("rightSide/right"));
    EXPECT_EQ(album.Shown(), 7);
    EXPECT_EQ(TextAt(album, "numberPill/number"), "8/8");
    EXPECT_FALSE(album.Object().At("rightSide/rightLight").IsActiveSelf());
    EXPECT_TRUE(album.Object().At("leftSide/leftLight").IsActiveSelf());
    ReleaseBack();
    StepFrames(2);
    EXPECT_FALSE(album.IsOpen());
  }
}

TEST_F(PhotoFormsTest, EachOfTheEightCardsColoursItsOwnPicture) {
  Open<PhotoColoringForm>(UIFormId::PhotoColoringForm);  // the first visit's hint, out of the way
  UIExtension::CloseUIForm(*ui, *Find<PhotoColoringForm>(UIFormId::PhotoColoringForm));
  for (const Language language : {Language::English, Language::PortugueseBrazil}) {
    Speak(language);
    for (int id = 1; id <= 8; ++id) {
      // Names the card in a failure message, since the same checks run for all eight.
      SCOPED_TRACE(id);
      // Five stars finish none of the cards, the smallest of which needs 10, so each form shows
      // its own card partly coloured.
      Cards(id, 5, 3);
      auto& form = Open<PhotoColoringForm>(UIFormId::PhotoColoringForm);
      const std::string picture = "card_" + std::to_string(id);
      EXPECT_EQ(form.Object().Get<engine::Image>("card/picture/light").GetSprite()->Name(), picture);
      EXPECT_EQ(form.Object().Get<engine::Image>("card/picture/grey").GetSprite()->Name(), picture);
      // Whole-number division cuts the percentage down: 5 of 10 stars gives 50%, 5 of 15 gives 33%
      // and 5 of 35 gives 14%.
      EXPECT_EQ(TextAt(form, "percentPill/percent"),
                fmt::format("{0}%", 500 / Card().total_progress[id - 1]));
      Shot(fmt::format("coloring-card-{0}-{1}", id, language == Language::English ? "en" : "pt"));
      // The form is closed before the next round, so that each card is read by a freshly opened
      // one.
      TapOn(form.Object().At("top/close"));
      Step(0.3);
      EXPECT_FALSE(form.IsOpen());
    }
  }
}

}  // namespace
}  // namespace activities

/*
 * Tests how forms open, stack, translate their texts, take input and close, together with the
 * helpers for images, fades, bars and coin texts. Most tests write a small layout, open it by its
 * number in the test's own form table and step frames until it is loaded. A probe form stands in
 * for a real screen and notes its name in a shared list when it closes, which is how tests see
 * which form went and in what order. Errors are checked through the logged lines.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/assets/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/support/PngFile.h"
#include "tests/ui/support/UIFormTest.h"
#include "ui/UGuiForm.h"
#include "ui/UIExtension.h"

namespace ui {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Shared by all probe forms and outside the fixture, since forms are created from layouts and hold
// no link to the test. The fixture's constructor empties it before each test.
std::vector<std::string> closed;

/// Binds its first field as its title, and closes on the back key while it is on top.
class ProbeForm final : public UGuiForm {
 public:
  using UGuiForm::CachedCanvasGroup;
  using UGuiForm::FadeOut;

  engine::Text* title = nullptr;

 protected:
  // Most layouts here name no fields, so the list is checked before field 0 is asked for. When
  // there is one, it must be a Text; the test with a plain node in that place relies on GetField
  // refusing it.
  void InitUIProperties() override {
    if (!GetFieldsProperties().empty()) title = &GetField<engine::Text>(0);
  }
  void OnOpen(const framework::UserData& userData) override {
    UGuiForm::OnOpen(userData);
    // Layouts without a node of the id "close" simply get no button. The listener is added on
    // every opening, which is right only because it lasts no longer than that opening.
    if (auto* close = Object().FindById("close"))
      OnClickWhileOpen(close->Get<engine::Button>(), [this] { Close(true); });
  }
  void OnClose(bool isShutdown, const framework::UserData& userData) override {
    UGuiForm::OnClose(isShutdown, userData);
    // A close at shutdown is not noted, so taking the framework down leaves the list alone.
    if (!isShutdown) closed.push_back(Object().Name());
  }
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override {
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    // Every open probe form asks this in its own update, and just the topmost gets a yes. Without
    // that, one release of the key would close the whole stack.
    if (UIExtension::IsBackReleasedFor(*this)) Close(true);
  }
};

class UGuiFormTest : public UIFormTest {
 protected:
  // The form class has to be registered before a layout that names it is built. The layouts are
  // files read when a form opens, so a test may still write its own "Screen" over this one before
  // its first Open.
  UGuiFormTest() {
    closed.clear();
    registry.Add<ProbeForm>();
    WriteForm("Screen", R"(<ProbeForm name="Screen"/>)");
    WriteForm("Other", R"(<ProbeForm name="Other"/>)");
    WriteForm("Toast", R"(<ProbeForm name="Toast"/>)");
    WriteForm("Nested", R"(
      <ProbeForm name="Nested">
        <Add type="Canvas" sortingOrder="5"/>
        <Node name="inner"><Add type="Canvas" sortingOrder="7"/></Node>
      </ProbeForm>)");
    // Rows without a group go to Default and rows without the flag allow a single instance, so
    // only 50 can be open several times and only 102 lies in Top.
    Start({{.id = 100, .assetName = "Screen"},
           {.id = 101, .assetName = "Other"},
           {.id = 102, .assetName = "Toast", .group = "Top"},
           {.id = 50, .assetName = "Nested", .allowMultiInstance = true}});
  }

  // Looks the form up by the serial number of this opening and not by its table number, since form
  // 50 may have several instances at once. A refused or failed opening throws, so the test ends
  // there with a message.
  UGuiForm& Open(int id) {
    const auto serialId = UIExtension::OpenUIForm(*uiComponent, id);
    if (!serialId) throw std::runtime_error("the form did not open");
    StepFrames();
    auto* form = dynamic_cast<UGuiForm*>(uiComponent->GetForm(*serialId));
    if (!form) throw std::runtime_error("the form is not open");
    return *form;
  }

  static int Order(const UGuiForm& form, const char* path) {
    return form.Object().Get<engine::Canvas>(path).sortingOrder;
  }
};

TEST_F(UGuiFormTest, EveryCanvasOfAFormMovesToItsPlaceInItsGroup) {
  Open(50);
  UGuiForm& middle = Open(50);
  UGuiForm& third = Open(50);
  EXPECT_EQ(third.OriginalDepth(), 5);
  // The depth is the group's 2 times 10000, plus the place in the group times 100 counted from 1,
  // plus the canvas's own order: 20000 + 300 + 5. The nested canvas with its own 7 gets 20307.
  EXPECT_EQ(third.Depth(), 20305);  // group 2, third in it, and its own 5
  EXPECT_EQ(Order(third, "inner"), 20307);

  middle.Close(true);  // the third moves down one place, its nested canvas with it
  EXPECT_EQ(third.Depth(), 20205);
  EXPECT_EQ(Order(third, "inner"), 20207);
  // The group's canvas carries only the first part of the sum, so it lies below the forms in it.
  EXPECT_EQ(uiComponent->GetGroup("Default")->Object().Get<engine::Canvas>().sortingOrder, 20000);
}

TEST_F(UGuiFormTest, TheBackKeyReachesOnlyTheTopmostForm) {
  EXPECT_EQ(UIExtension::GetHighestUIForm(), nullptr);
  UGuiForm& screen = Open(100);
  UGuiForm& other = Open(101);
  EXPECT_EQ(UIExtension::GetHighestUIForm(), &other);

  // Both forms are open and updating when the key is released, yet one release may close only the
  // upper one; the lower needs a release of its own.
  ReleaseBack();
  StepFrames();
  EXPECT_THAT(closed, ElementsAre("Other"));
  EXPECT_EQ(UIExtension::GetHighestUIForm(), &screen);

  ReleaseBack();
  StepFrames();
  EXPECT_THAT(closed, ElementsAre("Other", "Screen"));
  EXPECT_EQ(UIExtension::GetHighestUIForm(), nullptr);
}

TEST_F(UGuiFormTest, AFormOfAHigherGroupStaysOnTopOfOnesOpenedLater) {
  UGuiForm& toast = Open(102);
  Open(100);
  Open(101);
  // Toast is alone in group 4, at 40000 + 100. The later two reach only places one and two of
  // group 2, so at most 20200.
  EXPECT_EQ(UIExtension::GetHighestUIForm(), &toast);
  EXPECT_EQ(toast.Depth(), 40100);
}

TEST_F(UGuiFormTest, ASingleInstanceFormOpensOnceWhileItIsLoadingOrOpen) {
  const auto first = UIExtension::OpenUIForm(*uiComponent, UIFormId::MainForm, std::string("first"));
  EXPECT_TRUE(first.has_value());
  // Refused before any frame has passed, so a form that is still loading already counts as open.
  // The later try with 100, the same form by its number, is refused because it is loaded.
  EXPECT_FALSE(UIExtension::OpenUIForm(*uiComponent, UIFormId::MainForm, std::string("second")));
  StepFrames();
  EXPECT_FALSE(UIExtension::OpenUIForm(*uiComponent, 100));
  StepFrames();
  EXPECT_EQ(uiComponent->LoadedForms().size(), 1u);
  EXPECT_EQ(uiComponent->GetForm(*first), UIExtension::GetUIForm(*uiComponent, UIFormId::MainForm));

  // Form 50 may be open several times over.
  EXPECT_TRUE(UIExtension::OpenUIForm(*uiComponent, 50));
  // The second opening comes while the first is still loading, and both must succeed; with the
  // single form already there that makes three.
  EXPECT_TRUE(UIExtension::OpenUIForm(*uiComponent, 50));
  StepFrames();
  EXPECT_EQ(uiComponent->LoadedForms().size(), 3u);
}

TEST_F(UGuiFormTest, ANumberWithoutARowOpensNothing) {
  EXPECT_FALSE(UIExtension::OpenUIForm(*uiComponent, UIFormId::AboutForm));
  // The table has no row 108. The call logs this and returns an empty result without throwing, and
  // the form is then reported as absent.
  EXPECT_THAT(logged, Contains(HasSubstr("Can not load UI form '108' from data table.")));
  StepFrames();
  EXPECT_TRUE(uiComponent->LoadedForms().empty());
  EXPECT_FALSE(UIExtension::HasUIForm(*uiComponent, UIFormId::AboutForm));
  EXPECT_EQ(UIExtension::GetUIForm(*uiComponent, UIFormId::AboutForm), nullptr);
}

TEST_F(UGuiFormTest, AFormIsFoundInAnyGroupOrInTheOneNamed) {
  Open(102);
  EXPECT_TRUE(UIExtension::HasUIForm(*uiComponent, 102));
  EXPECT_TRUE(UIExtension::HasUIForm(*uiComponent, 102, "Top"));
  EXPECT_FALSE(UIExtension::HasUIForm(*uiComponent, 102, "Default"));
  // An unknown group gives false, just like a known group that lacks the form.
  EXPECT_FALSE(UIExtension::HasUIForm(*uiComponent, 102, "Nowhere"));
  EXPECT_FALSE(UIExtension::HasUIForm(*uiComponent, 100));
}

TEST_F(UGuiFormTest, TextsAreDictionaryKeysReplacedWhenTheFormIsMade) {
  localization->AddRawString("Game.Title", "Well done!");
  // Covers the four cases of a text: a known key, an unknown key, which is shown with a "<NoKey>"
  // prefix, an empty text, which stays empty, and an inactive node, which is translated all the
  // same.
  WriteForm("Screen", R"(
    <ProbeForm name="Screen" fields="heading">
      <Text id="heading" text="Game.Title"/>
      <Text name="missing" text="Game.Nothing"/>
      <Text name="empty"/>
      <Text name="hidden" text="Game.Title" active="false"/>
    </ProbeForm>)");
  auto& form = dynamic_cast<ProbeForm&>(Open(100));
  ASSERT_NE(form.title, nullptr);
  EXPECT_EQ(form.title->GetText(), "Well done!");
  EXPECT_EQ(form.Object().Get<engine::Text>("missing").GetText(), "<NoKey>Game.Nothing");
  EXPECT_EQ(form.Object().Get<engine::Text>("empty").GetText(), "");
  EXPECT_EQ(form.Object().Get<engine::Text>("hidden").GetText(), "Well done!");

  // A reused instance is not read again: its texts were keys only once.
  form.Close(true);
  // Were the texts translated again, "Well done!" would be looked up as a key and come out as
  // "<NoKey>Well done!".
  Open(100);
  EXPECT_EQ(form.title->GetText(), "Well done!");
}

TEST_F(UGuiFormTest, AButtonBoundWhileOpenClicksAndActsUntilTheFormCloses) {
  WriteForm(
      "Screen",
      R"(<ProbeForm name="Screen"><Image id="close" size="200,200"><Add type="Button"/></Image></ProbeForm>)");
  UGuiForm& form = Open(100);
  const auto tap = [&] {
    // Pointer positions count from the screen's lower corner, while the world's origin is its
    // middle, so the middle is minus that corner: with a corner at (-540, -960) it is (540, 960).
    const engine::Vec2 centre = -world.ScreenRect().min;
    engine.GetInput().Push(engine::PointerInput{.phase = engine::PointerPhase::Down, .position = centre});
    engine.GetInput().Push(engine::PointerInput{.phase = engine::PointerPhase::Up, .position = centre});
    StepFrames();
  };
  tap();
  EXPECT_THAT(closed, ElementsAre("Screen"));
  EXPECT_THAT(logged,
              Contains(HasSubstr("Can not load UI sound '1' from data table.")));  // the click, by its row

  // Opened again, the instance holds the listener once.
  Open(100);
  // The closed form is kept and handed out again, so this is the same object, and a listener left
  // from the first opening would still be on it.
  EXPECT_EQ(UIExtension::GetUIForm(*uiComponent, 100), &form);
  tap();
  EXPECT_THAT(closed, ElementsAre("Screen", "Screen"));
  EXPECT_EQ(
      std::count_if(logged.begin(), logged.end(),
                    [](const std::string& line) { return line.find("UI sound '1'") != std::string::npos; }),
      2);
}

TEST_F(UGuiFormTest, AFieldOfTheWrongKindFailsTheFormsInitByName) {
  // The field names a bare node, while the probe asks for a Text. The opening is called directly,
  // because the fixture's Open would throw when the form fails to appear.
  WriteForm("Screen", R"(<ProbeForm name="Screen" fields="box"><Node id="box"/></ProbeForm>)");
  UIExtension::OpenUIForm(*uiComponent, 100);
  StepFrames();
  EXPECT_THAT(logged, Contains(HasSubstr("'Screen' has no widget of the needed kind in its field 0, 'box'")));
}

TEST_F(UGuiFormTest, AMissingMainFontIsRefused) {
  UGuiForm::SetMainFont(nullptr);
  EXPECT_THAT(logged, Contains(HasSubstr("Main font is invalid.")));
}

TEST_F(UGuiFormTest, AnImageShowsALoadedSpriteAndKeepsItsOwnWhenTheLoadFails) {
  // The asset folder belongs to the test, so it writes a tiny 2 by 2 picture there for the loader
  // to find.
  WriteAsset("Assets/Game/UI/UISprites/Flags/br.png",
             engine::tests::MakePng({2, 2, {0xFF00FF00, 0xFF00FF00, 0xFF00FF00, 0xFF00FF00}}));
  auto& image = world.Create("flag").Add<engine::Image>();
  // Counts successful loads only: it stays at 1 through the failed one and reaches 2 with the
  // last.
  int called = 0;
  UIExtension::SetImageBySpriteUrl(image, "Assets/Game/UI/UISprites/Flags/br.png", [&] { ++called; });
  StepFrames();
  ASSERT_NE(image.GetSprite(), nullptr);
  EXPECT_EQ(called, 1);

  const auto shown = image.GetSprite();
  UIExtension::SetImageBySpriteUrl(image, "Assets/Game/UI/UISprites/Flags/none.png", [&] { ++called; });
  StepFrames();
  EXPECT_EQ(image.GetSprite(), shown);
  EXPECT_EQ(called, 1);
  EXPECT_THAT(logged, Contains(HasSubstr("LoadTextureFaile errorMessgae : ")));

  // The form for a sprite only loads and calls back; the caller's sprite stays as it was.
  std::shared_ptr<const engine::Sprite> mine;
  UIExtension::SetImageBySpriteUrl(image.Life(), mine, "Assets/Game/UI/UISprites/Flags/br.png",
                                   [&] { ++called; });
  StepFrames();
  EXPECT_EQ(called, 2);
  EXPECT_EQ(mine, nullptr);
}

TEST_F(UGuiFormTest, AFadeAndABarMoveLinearlyInGameTimeAndEndOnTheirTargets) {
  auto& fade = world.Create("fade").Add<engine::CanvasGroup>();
  fade.StartRoutine(UIExtension::FadeToAlpha(fade, 0.2f, 1));
  Step(0.5);
  // From 1 down to 0.2 in one second, so half a second gives 0.6. The tolerance allows for time
  // that moves in whole frames.
  EXPECT_NEAR(fade.Alpha(), 0.6f, 0.02f);
  Step(0.6);
  // 1.1 seconds have passed for a one second fade. Without a stop at the target the alpha would
  // have run on to 0.12.
  EXPECT_FLOAT_EQ(fade.Alpha(), 0.2f);

  auto& bar = world.Create("bar").Add<engine::Slider>();
  bar.StartRoutine(UIExtension::SmoothValue(bar, 0.8f, 2));
  Step(1);
  // From 0 to 0.8 in two seconds, so one second gives 0.4; the later step goes past the end and
  // must still land on 0.8 exactly.
  EXPECT_NEAR(bar.Value(), 0.4f, 0.02f);
  Step(1.1);
  EXPECT_FLOAT_EQ(bar.Value(), 0.8f);
}

TEST_F(UGuiFormTest, TheFadeOutEndsByClosingTheForm) {
  auto& form = dynamic_cast<ProbeForm&>(Open(100));
  form.StartRoutine(form.FadeOut(0.5f));
  Step(0.25);
  // Half of the half second has gone, so the alpha is near 0.5 and the form must still be open. It
  // closes only when the fade is over, through the ordinary close that the probe notes.
  EXPECT_NEAR(form.CachedCanvasGroup().Alpha(), 0.5f, 0.05f);
  EXPECT_TRUE(form.IsOpen());
  Step(0.3);
  EXPECT_FALSE(form.IsOpen());
  EXPECT_THAT(closed, ElementsAre("Screen"));
}

TEST(FormatCoinDisplay, ShortensByThousandsAndCutsToTwoPlaces) {
  struct Case {
    const char* coins;
    const char* text;
  };
  // Digits past the second place are cut and not rounded, so 999.999 gives 999.99 and stays below
  // the step to K, and 1234 becomes 1.234 and then 1.23K. Zeros at the end are dropped, and B is
  // the last unit, so 2500000000000 stays 2500B. The amounts are strings so that the fractions are
  // exact decimals.
  for (const Case& c : {Case{"0", "0"}, Case{"999.999", "999.99"}, Case{"1000", "1K"}, Case{"1234", "1.23K"},
                        Case{"1500000", "1.5M"}, Case{"2500000000000", "2500B"}, Case{"0.1", "0.1"},
                        Case{"12.3456", "12.34"}}) {
    EXPECT_EQ(UGuiForm::FormatCoinDisplay(core::Decimal(c.coins), false, 2), c.text) << c.coins;
  }
  EXPECT_EQ(UIExtension::FormatCoinDisplay(core::Decimal(1234)), "<font-weight=\"500\">1.23K</font-weight>");
  // With no places allowed, 1.2345 thousand loses its whole fraction and the point with it.
  EXPECT_EQ(UGuiForm::FormatCoinDisplay(core::Decimal("1234.5"), false, 0), "1K");
}

}  // namespace
}  // namespace ui

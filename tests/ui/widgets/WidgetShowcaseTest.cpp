/*
 * Loads the whole showcase scene once for each language and goes through its widgets as a player
 * would. The framework node and the dictionary have to be in place before the scene is created,
 * because its texts are checked in the chosen language. The single test then looks at the goal,
 * the texts and the list, flings the list and opens the news, in that order, with a screenshot
 * before and after.
 */
#include <gmock/gmock.h>

#include "core/Format.h"
#include "engine/assets/Assets.h"
#include "engine/layout/Templates.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "tests/app/support/GameSceneTest.h"
#include "ui/widgets/CircleImage.h"
#include "ui/widgets/LoopScroll.h"
#include "ui/widgets/TextClickHandler.h"
#include "ui/widgets/WidgetShowcase.h"

namespace ui {
namespace {

using ::testing::HasSubstr;

class WidgetShowcaseTest : public app::GameSceneTest,
                           public ::testing::WithParamInterface<framework::Language> {
 protected:
  WidgetShowcaseTest() {
    Build(R"(<Node name="Framework" stretch="0"><BaseComponent/><LocalizationComponent/></Node>)");
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam can be used
    // here.
    UseLanguage(GetParam(), core::Format("Assets/Game/Localization/{0}/Dictionaries/Default.xml",
                                         std::string(framework::LanguageName(GetParam()))));
    scene = &engine.GetTemplates().Load(std::string(WidgetShowcase::kScene))->Instantiate();
    StepFrames(2);
  }

  std::string Language() const { return std::string(framework::LanguageName(GetParam())); }

  engine::SceneObject* scene = nullptr;
};

TEST_P(WidgetShowcaseTest, ShowsTheGoalTheDaysAndTheNewsAndEachAnswersTheFinger) {
  auto& goal = *scene->FindById("goal")->TryGet<CircleImage>();
  EXPECT_FLOAT_EQ(goal.ShowPercent(), 0.65f);
  EXPECT_EQ(scene->FindById("goal_value")->Get<engine::Text>().GetText(), "65%");
  // Every text is checked in both languages, since a translation can be missing or too long in
  // just one. The message names the object at fault.
  for (engine::Text* text : scene->AllInChildren<engine::Text>()) {
    EXPECT_THAT(text->GetText(), ::testing::Not(HasSubstr("<NoKey>"))) << text->Object().Name();
    EXPECT_FALSE(text->Overflows()) << text->Object().Name() << ": " << text->PlainText();
  }
  auto& list = *scene->FindById("list")->TryGet<LoopScroll>();
  EXPECT_EQ(list.GetModels().size(), 100u);
  EXPECT_EQ(list.Items().size(), static_cast<std::size_t>(list.ShowItemNum()));
  // The language in the file name keeps the two runs from overwriting each other's pictures.
  Shot("widgets-" + Language());

  // A fling far down the list: the rows follow to the days that come into view.
  auto& content = scene->FindById("list")->At("Viewport/Content");
  const engine::Vec2 middle = scene->FindById("list")->GetTransform().WorldPosition();
  // The stroke itself is 500 units, so a place beyond 1500 can only be reached by the glide after
  // it.
  Drag(middle - engine::Vec2(0, 250), middle + engine::Vec2(0, 250), 5);
  Step(1.5);
  const float scrolled = content.GetTransform().AnchoredPosition().y;
  EXPECT_GT(scrolled, 1500);
  // 120 + 14 is the distance from one row to the next and has to agree with the scene. At 1600,
  // for example, 1600 / 134 gives 11, the row that spans 1474 to 1608 and so crosses the top edge.
  const int first = static_cast<int>(scrolled / (120 + 14));
  bool showsFirst = false;
  for (const auto& row : list.Items()) {
    showsFirst |= row->Id() == first;
    const std::string day = row->Object().Get<engine::Text>("day").GetText();
    // Ids count from zero and days from one. Only the number is looked for, so the words around it
    // may differ by language.
    EXPECT_THAT(day, HasSubstr(std::to_string(row->Id() + 1)));
  }
  EXPECT_TRUE(showsFirst) << first;

  auto& news = scene->FindById("news")->Get<engine::Text>();
  const std::string shortNews = news.PlainText();
  // The last but one character must belong to the link, so the short news has to end with it in
  // both languages.
  const std::size_t link = news.Layout().characters.size() - 2;
  Tap(news.GetTransform().ToWorld(news.Layout().characters[link].box.Centre()));
  EXPECT_GT(news.PlainText().size(), shortNews.size() + 40);
  Shot("widgets-open-" + Language());
}

// The language name becomes part of the test's name, where GoogleTest takes only letters, digits
// and underscores, and no name twice.
INSTANTIATE_TEST_SUITE_P(BothLanguages, WidgetShowcaseTest,
                         ::testing::Values(framework::Language::English,
                                           framework::Language::PortugueseBrazil),
                         [](const auto& info) { return std::string(framework::LanguageName(info.param)); });

}  // namespace
}  // namespace ui

/*
 * Checks a list that shows many models with a handful of rows, which move to new places as the
 * content scrolls. The fixture builds a view 500 high with rows of 100, so the expected ids and
 * positions can be worked out by hand. Start hands over the models and initialises the list,
 * ScrollTo places the content directly without any pointer input, and Shown and ExpectRowsInPlace
 * read back what the rows display. A frame has to run after each change, which both Start and
 * ScrollTo see to.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "tests/app/support/GameSceneTest.h"
#include "ui/widgets/LoopScroll.h"
#include "ui/widgets/LoopScrollItem.h"

namespace ui {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

struct NameModel final : LoopScrollItemModel {
  NameModel(int modelId, std::string modelName) : LoopScrollItemModel(modelId), name(std::move(modelName)) {}
  std::string name;
};

/// Shows its model's name, and nothing for a place past the end.
class NameRow final : public LoopScrollItem {
 protected:
  void RefreshUI() override {
    auto& label = Object().Get<engine::Text>("label");
    // The cast gives null for a model that is not a NameModel, as for a place past the end, and
    // the label is then cleared. Without that a reused row would keep the name it showed before.
    const auto* model = dynamic_cast<const NameModel*>(Model().get());
    label.SetText(model ? model->name : "");
    ++refreshes;
  }

 public:
  int refreshes = 0;
};

class LoopScrollTest : public app::GameSceneTest {
 protected:
  LoopScrollTest() {
    engine.GetComponentRegistry().Add<NameRow>();
    // The row is an inactive template beside the viewport, so it is not counted among the
    // content's children.
    root = &Build(R"(
      <Node name="list" size="600,500">
        <Add type="ScrollView"/>
        <Add type="LoopScroll" offsetY="0"/>
        <Node name="Viewport" stretch="0">
          <Node name="Content" anchor="0,1,1,1" pivot="top" size="0,0"/>
        </Node>
        <Node name="row" anchor="0,1,1,1" pivot="top" size="0,100" active="false">
          <Add type="NameRow"/>
          <Text name="label" stretch="0"/>
        </Node>
      </Node>)");
    list = &root->Get<LoopScroll>();
    content = &root->At("Viewport/Content");
  }

  static LoopScroll::Models Models(int count) {
    LoopScroll::Models models;
    for (int i = 0; i < count; ++i)
      models.push_back(std::make_shared<NameModel>(i, "row " + std::to_string(i)));
    return models;
  }

  void Start(int count) {
    // The models go in before Init. One test calls this twice on the same list to see its rows
    // used again.
    list->SetModels(Models(count));
    list->Init(*content, root->At("row"));
    StepFrames();
  }

  void ScrollTo(float y) {
    content->GetTransform().SetAnchoredPosition({0, y});
    StepFrames();
  }

  /// The model ids that the rows show, in order.
  std::vector<int> Shown() const {
    std::vector<int> ids;
    for (const auto& item : list->Items()) ids.push_back(item->Id());
    // Sorted because a reused row may hold any id; the checks should not depend on which row
    // object shows which model.
    std::sort(ids.begin(), ids.end());
    return ids;
  }

  /// Each row sits at its model's place and shows its name.
  void ExpectRowsInPlace() const {
    for (const auto& item : list->Items()) {
      // The content grows downwards from its top edge, so row 3 belongs at -300.
      EXPECT_FLOAT_EQ(item->Rect().AnchoredPosition().y, -100.f * static_cast<float>(item->Id()));
      const auto* model = dynamic_cast<const NameModel*>(item->Model().get());
      const std::string name = model ? model->name : "";
      EXPECT_EQ(item->Object().Get<engine::Text>("label").GetText(), name) << item->Id();
    }
  }

  engine::SceneObject* root = nullptr;
  engine::SceneObject* content = nullptr;
  LoopScroll* list = nullptr;
};

TEST_F(LoopScrollTest, AViewOfFiveRowsUsesSixAndTheContentHoldsEveryModel) {
  Start(20);
  // Five rows of 100 fill the 500 of the view, and a sixth covers the gap while two rows are cut
  // off at the edges.
  EXPECT_EQ(list->ShowItemNum(), 6);
  EXPECT_EQ(content->Children().size(), 6u);
  EXPECT_FLOAT_EQ(content->GetTransform().Size().y, 2000);
  EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3, 4, 5));
  ExpectRowsInPlace();
}

TEST_F(LoopScrollTest, RowsThatScrollOutComeBackAtTheOtherEndEvenAfterAJumpOfManyViews) {
  Start(20);
  // The cases run in turn on one list, each from where the last one ended. At 250 the first row is
  // 2. From there to 1250 all six ids change. At 1500, the furthest place (2000 - 500), row 15 is
  // at the top, but there is no model 20, so the six rows start at 14.
  const struct {
    float y;
    std::vector<int> shown;
  } cases[] = {
      {250, {2, 3, 4, 5, 6, 7}},        {1250, {12, 13, 14, 15, 16, 17}},  // more than two views at once
      {1500, {14, 15, 16, 17, 18, 19}},                                    // the end: the last rows stay
      {30, {0, 1, 2, 3, 4, 5}},                                            // and all the way back
      {-40, {0, 1, 2, 3, 4, 5}},                                           // pulled past the top
  };
  for (const auto& each : cases) {
    ScrollTo(each.y);
    EXPECT_THAT(Shown(), ElementsAreArray(each.shown)) << each.y;
    ExpectRowsInPlace();
  }
}

TEST_F(LoopScrollTest, APlacePastTheEndShowsTheEmptyModel) {
  Start(3);
  EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3, 4, 5));
  // Three models leave ids 3, 4 and 5 without one. Their rows still exist and hold a model object
  // that reports itself empty.
  for (const auto& item : list->Items()) EXPECT_EQ(item->Model()->IsEmpty(), item->Id() >= 3);
  ExpectRowsInPlace();
  ScrollTo(10);
  EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3, 4, 5));
}

TEST_F(LoopScrollTest, SlidingBringsAModelToTheMiddleOfTheView) {
  Start(20);
  list->SliderToSpecifiedIndex(10);
  // The extra tenth of a second lets the slide finish before the place is read.
  Step(LoopScroll::kSlideSeconds + 0.1);
  // At 700 row 7 is at the top edge, so three of the six rows come ahead of row 10.
  EXPECT_FLOAT_EQ(content->GetTransform().AnchoredPosition().y, 700);
  EXPECT_THAT(Shown(), ElementsAre(7, 8, 9, 10, 11, 12));

  list->SliderToSpecifiedIndex(19);  // not past the end
  Step(LoopScroll::kSlideSeconds + 0.1);
  // The content is 2000 high and the view 500, so 1500 is as far as it goes.
  EXPECT_FLOAT_EQ(content->GetTransform().AnchoredPosition().y, 1500);
}

TEST_F(LoopScrollTest, CloseStopsFollowingAndASecondInitReusesTheRows) {
  Start(20);
  ScrollTo(250);
  list->Close();
  EXPECT_TRUE(list->GetModels().empty());
  ScrollTo(600);
  // The content has moved on to 600, but the rows keep the ids they had at 250.
  EXPECT_THAT(Shown(), ElementsAre(2, 3, 4, 5, 6, 7));

  std::vector<engine::SceneObject*> before;
  for (const auto& item : list->Items()) before.push_back(&item->Object());
  Start(8);
  EXPECT_EQ(content->Children().size(), 6u);
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(&list->Items()[i]->Object(), before[i]);
  // The content was left at 600, so the second Init has to bring it back to the start.
  EXPECT_FLOAT_EQ(content->GetTransform().AnchoredPosition().y, 0);
  EXPECT_FLOAT_EQ(content->GetTransform().Size().y, 800);
  EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3, 4, 5));
  ExpectRowsInPlace();
  ScrollTo(300);
  // With 8 models 300 is the end (800 - 500), so the rows start at 2 and not at 3. It also shows
  // that the list follows the content again.
  EXPECT_THAT(Shown(), ElementsAre(2, 3, 4, 5, 6, 7));
}

}  // namespace
}  // namespace ui

// The first level's tutorial as the player meets it: the overlay dims the board with a hole over the tile to
// tap, lets the finger through only there, and walks through the guide table's steps.
#include <iterator>
#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "engine/collision/BoxCollider.h"
#include "engine/ui/HoleMask.h"
#include "engine/ui/Text.h"
#include "game/guide/GuideConfigInfo.h"
#include "game/guide/GuideForm.h"
#include "tests/game/support/LevelScreenTest.h"

namespace game {
namespace {

const levelData kTutorial{1, {4, 3}, 5, 1, 0, 0};
/// The tiles that the table's steps point at, in order, and the step ids.
constexpr int kStepTiles[] = {2, 3, 0, 4, 1, 8};

class GuideFormTest : public LevelScreenTest {
 protected:
  GuideFormTest() {
    data::DataUserInfoManager::Instance().User().ParseGuideId("101:0;201:0");
    GuideConfigInfo::Instance().Init();
    StepFrames(2);
  }
  ~GuideFormTest() override { GuideConfigInfo::Instance().Destroy(); }

  GuideForm* Overlay() {
    return dynamic_cast<GuideForm*>(::ui::UIExtension::GetUIForm(*ui, ::ui::UIFormId::GuideForm));
  }
  BoxItem& Tile(int index) { return *TileAt({index / 4, index % 4}); }
  int StepId() { return Overlay() && Overlay()->CurrentGuide() ? Overlay()->CurrentGuide()->id : 0; }
};

TEST_F(GuideFormTest, TheTableLoadsWithEveryStepItsTextAndAChainThatEnds) {
  const GuideConfigInfo& guides = GuideConfigInfo::Instance();
  ASSERT_NE(guides.GetGuideConfig(GuideConfigInfo::kFirstLevelStep), nullptr);
  int steps = 0;
  for (const GuideConfig* step = guides.GetGuideConfig(101); step;
       step = guides.GetGuideConfig(step->nextGuide)) {
    ASSERT_LT(++steps, 20) << "the chain runs in a circle";
    EXPECT_EQ(step->ui, static_cast<int>(::ui::UIFormId::GameForm));
    EXPECT_THAT(framework::Framework::Get<framework::LocalizationComponent>().GetString(step->description),
                ::testing::Not(::testing::HasSubstr("<NoKey>")));
  }
  EXPECT_EQ(steps, static_cast<int>(std::size(kStepTiles)));
}

TEST_F(GuideFormTest, TheTutorialLetsOnlyTheLitTileBeTappedAndWalksToItsEnd) {
  Play(kTutorial);
  ASSERT_NE(Overlay(), nullptr);
  EXPECT_TRUE(GuideConfigInfo::Instance().isGuide);
  EXPECT_EQ(StepId(), 101);
  EXPECT_EQ(Overlay()->Target(), &Tile(2).Object());
  EXPECT_FLOAT_EQ(Overlay()->Mask().GetMaterial().GetFloat("_MaskType"), 2);
  EXPECT_THAT(Overlay()->Object().Get<engine::Text>("text_guide_desc").GetText(),
              ::testing::HasSubstr("Tap a fruit"));
  Shot("guide_step_1");
  Speak(framework::Language::PortugueseBrazil);
  Overlay()->ShowGuideUI(*Overlay()->CurrentGuide());
  Step(0.5);
  Shot("guide_step_1_pt");
  Speak(framework::Language::English);

  // The veil takes a tap on another tile: nothing is picked and the step stays.
  TapTile(Tile(0));
  Step(0.3);
  EXPECT_FALSE(Manager().curretnBoxItem);
  EXPECT_EQ(StepId(), 101);

  // A press inside the hole that ends outside it picks nothing either, nor moves on.
  const engine::Rect lit = Tile(2).Icon().GetTransform().WorldRect();
  Pointer(engine::PointerPhase::Down, lit.Centre());
  StepFrames();
  Pointer(engine::PointerPhase::Up, lit.Centre() + engine::Vec2(0, 400));
  StepFrames(2);
  EXPECT_EQ(StepId(), 101);

  for (std::size_t k = 0; k < std::size(kStepTiles); ++k) {
    ASSERT_EQ(Overlay() ? Overlay()->Target() : nullptr, &Tile(kStepTiles[k]).Object()) << "step " << k;
    TapTile(Tile(kStepTiles[k]));
    Step(0.6);
    if (k == 3) Shot("guide_step_4");
  }
  EXPECT_EQ(Overlay(), nullptr);
  EXPECT_FALSE(GuideConfigInfo::Instance().isGuide);
  EXPECT_EQ(Manager().boxItemList.size(), 6u);
  // The colliders that the overlay added to its targets went with it.
  for (const int index : kStepTiles) {
    if (TileAt({index / 4, index % 4})) {
      EXPECT_EQ(Tile(index).Object().TryGet<engine::BoxCollider>(), nullptr);
    }
  }
  // Playing on is up to the player; the guide itself is completed by the reward.
  EXPECT_EQ(data::DataUserInfoManager::Instance().User().GetGuideState(101), std::optional<int>(0));
}

TEST_F(GuideFormTest, AStepMovesOnOnlyAfterATileWasTappedSinceTheLastOne) {
  Play(kTutorial);
  ASSERT_EQ(StepId(), 101);
  GuideConfigInfo::Instance().isGetItem = false;
  Overlay()->NextGuide();
  EXPECT_EQ(StepId(), 101);
  GuideConfigInfo::Instance().isGetItem = true;
  Overlay()->NextGuide();
  EXPECT_EQ(StepId(), 102);
  EXPECT_FALSE(GuideConfigInfo::Instance().isGetItem);
}

TEST_F(GuideFormTest, CompletingTheLastPendingGuideIsReportedAndMarkedDone) {
  GuideConfigInfo& guides = GuideConfigInfo::Instance();
  guides.m_GuideConfigDict.clear();
  guides.LoadConfig(R"([
    {"id": 101, "ui": 200, "tagre": "not", "description": "not", "descriptionLocation": "0,120",
     "Ishead": false, "headLocation": "0,0", "IsotherBtn": true, "otherBtnLocation": "0,0",
     "otherBtnDescription": "Guide.Next", "nextGuide": 5, "UpLoad": 201},
    {"id": 101, "ui": 100, "tagre": "x", "description": "not", "descriptionLocation": "0,0",
     "Ishead": false, "headLocation": "0,0", "IsotherBtn": false, "otherBtnLocation": "0,0",
     "otherBtnDescription": "not", "nextGuide": 0, "UpLoad": 0}])");
  ASSERT_EQ(guides.GetGuideConfig(101)->ui, 200);  // the first of two rows with one id stays

  Play(kTutorial);
  ASSERT_NE(Overlay(), nullptr);
  EXPECT_FLOAT_EQ(Overlay()->Mask().GetMaterial().GetFloat("_Raid"), 0);
  // Without a target the veil takes every tap; only the overlay's own button goes on, after a tile tap.
  TapTile(Tile(0));
  Step(0.3);
  EXPECT_FALSE(Manager().curretnBoxItem);
  guides.isGetItem = true;
  TapOn(Overlay()->Object().At("otherBtn"));
  Step(0.3);
  EXPECT_EQ(Overlay(), nullptr);
  EXPECT_EQ(data::DataUserInfoManager::Instance().User().GetGuideState(201), std::optional<int>(1));
  EXPECT_FALSE(GuideConfigInfo::AreAllGuidesComplete());  // 101 is still pending
  data::DataUserInfoManager::Instance().User().SetGuideState(101, 1);
  EXPECT_TRUE(GuideConfigInfo::AreAllGuidesComplete());
}

TEST_F(GuideFormTest, ALaterStepFitsAWiderHoleAndPutsItsWordsHandAndButtonByTheTarget) {
  GuideConfigInfo& guides = GuideConfigInfo::Instance();
  guides.m_GuideConfigDict.clear();
  guides.LoadConfig(R"([
    {"id": 101, "ui": 200, "tagre": "board/varGame_layout/tile_2", "description": "Guide.PickTile",
     "descriptionLocation": "0,0", "Ishead": false, "headLocation": "0,0", "IsotherBtn": false,
     "otherBtnLocation": "0,0", "otherBtnDescription": "not", "nextGuide": 150, "UpLoad": 0},
    {"id": 150, "ui": 200, "tagre": "board/varGame_layout/tile_3", "description": "Guide.PickTwin",
     "descriptionLocation": "10,-200", "Ishead": true, "headLocation": "55,-75", "IsotherBtn": true,
     "otherBtnLocation": "0,-300", "otherBtnDescription": "Guide.Next", "nextGuide": 201, "UpLoad": 0},
    {"id": 201, "ui": 200, "tagre": "board/varGame_layout/tile_0;board/varGame_layout/tile_1",
     "description": "not", "descriptionLocation": "0,0", "Ishead": false, "headLocation": "0,0",
     "IsotherBtn": false, "otherBtnLocation": "0,0", "otherBtnDescription": "not", "nextGuide": 0,
     "UpLoad": 0}])");
  Play(kTutorial);
  BoxItem& twin = Tile(3);
  twin.Object().Add<engine::BoxCollider>().SetSize(twin.GetTransform().Size());  // a collider of its own
  TapTile(Tile(2));
  Step(0.6);
  ASSERT_EQ(StepId(), 150);

  // On this screen's shape the centres are world positions as they stand.
  const engine::Transform& lit = twin.GetTransform();
  const engine::Vec2 p = lit.WorldPosition();
  const engine::Vec2 s = twin.Object().Parent()->GetTransform().LocalScale();
  const engine::MaterialVector origin = Overlay()->Mask().GetMaterial().GetVector("_Origin");
  EXPECT_FLOAT_EQ(origin.x, p.x);
  EXPECT_FLOAT_EQ(origin.y, p.y);
  EXPECT_FLOAT_EQ(origin.z, lit.Size().x * s.x - GuideForm::kWideInset);
  EXPECT_FLOAT_EQ(origin.w, lit.Size().y * s.y + GuideForm::kWideInset);
  const auto near = [](engine::Vec2 a, engine::Vec2 b) { return engine::Length(a - b) < 0.5f; };
  engine::SceneObject& overlay = Overlay()->Object();
  EXPECT_TRUE(near(overlay.At("text_guide_desc").GetTransform().WorldPosition(), p + engine::Vec2(10, -200)));
  EXPECT_TRUE(overlay.At("head").IsActiveSelf());
  EXPECT_TRUE(near(overlay.At("head").GetTransform().WorldPosition(), p + engine::Vec2(55, -75)));
  EXPECT_TRUE(overlay.At("otherBtn").IsActiveSelf());
  EXPECT_TRUE(near(overlay.At("otherBtn").GetTransform().WorldPosition(), p + engine::Vec2(0, -300)));

  // With the overlay's own button in the step, a tap on the target reaches the tile but does not move on.
  TapTile(twin);
  Step(0.6);
  EXPECT_EQ(StepId(), 150);
  EXPECT_EQ(Manager().boxItemList.size(), 10u) << "the pair went";
  TapOn(overlay.At("otherBtn"));
  Step(0.3);
  EXPECT_NE(twin.Object().TryGet<engine::BoxCollider>(), nullptr) << "its own collider stays";

  // Two targets are for the home screen only.
  EXPECT_EQ(StepId(), 201);
  EXPECT_FLOAT_EQ(Overlay()->Mask().GetMaterial().GetFloat("_MaskType"), 0);
  EXPECT_THAT(errors, ::testing::Contains(::testing::HasSubstr("暂不支持")));
  // The chain ends at this step, and the overlay stays for whoever shows the next.
  guides.isGetItem = true;
  Overlay()->NextGuide();
  Step(0.3);
  ASSERT_NE(Overlay(), nullptr);
  EXPECT_EQ(StepId(), 201);
}

}  // namespace
}  // namespace game

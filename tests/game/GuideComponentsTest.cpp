// The guide pieces that a layout may use besides the tutorial overlay: masks that follow a target by
// themselves, a mask that lets the finger through only around its target, and guides kept by guide id.
#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "app/events/NotifyActiveEntryBtnInMainForm.h"
#include "data/DataUserInfoManager.h"
#include "engine/task/Subscription.h"
#include "engine/ui/HoleMask.h"
#include "framework/event/EventComponent.h"
#include "game/guide/CircleGuide.h"
#include "game/guide/GuideEvent.h"
#include "game/guide/GuideForm.h"
#include "game/guide/GuideInfoCollect.h"
#include "game/guide/RectGuide.h"
#include "game/guide/RectMaskControl.h"
#include "tests/game/support/LevelScreenTest.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Puts every guide piece into one layout beside the level screen. The canvas has an offset and a
// scale, so a hole measured in any other space would give different numbers from those expected.
// "bare" has a guide but no mask, "plain" a target without a guide id, and "withdraw" a target
// with both id and step.
class GuideComponentsTest : public LevelScreenTest {
 protected:
  GuideComponentsTest()
      : root(Build(R"(
<Node name="Guides" stretch="0">
  <Node name="Canvas" pos="100,50" scale="2">
    <Node name="Button" pos="30,40" size="200,100"/>
  </Node>
  <HoleMask name="circle" color="#000000" stretch="0"><Add type="CircleGuide"/></HoleMask>
  <HoleMask name="rect" color="#000000" stretch="0"><Add type="RectGuide"/></HoleMask>
  <Node name="bare"><Add type="CircleGuide"/></Node>
  <HoleMask name="control" color="#000000" pos="10,0" size="1080,1920"><Add type="RectMaskControl"/></HoleMask>
  <Node name="withdraw" pos="30,40" size="200,100"><Add type="GuideInfoCollect" guideId="201" guideStep="2"/></Node>
  <Node name="plain" pos="30,40" size="200,100"><Add type="GuideInfoCollect"/></Node>
</Node>)")) {}
  // GuideEvent is shared and would carry its registered targets into the next test. GetInstance
  // returns null when none was made, so asking this way does not create one merely to destroy it.
  ~GuideComponentsTest() override {
    if (GuideEvent* guides = GuideEvent::GetInstance()) guides->Destroy();
  }

  engine::Material& MaterialOf(const char* name) { return root.Get<engine::HoleMask>(name).GetMaterial(); }

  engine::SceneObject& root;
};

TEST_F(GuideComponentsTest, MasksThatFollowTheButtonFitTheirHoleToItInTheCanvassOwnSpace) {
  StepFrames();
  // The button is (30, 40) in the canvas, 200 by 100; the canvas's own offset and scale do not count.
  engine::Material& circle = MaterialOf("circle");
  EXPECT_FLOAT_EQ(circle.GetVector("_Center").x, 30);
  EXPECT_FLOAT_EQ(circle.GetVector("_Center").y, 40);
  // The circle reaches the button's corners: its radius is half the diagonal, sqrt(200 * 200 + 100
  // * 100) / 2, or about 111.8.
  EXPECT_FLOAT_EQ(circle.GetFloat("_Slider"), std::sqrt(200.f * 200 + 100 * 100) / 2);
  engine::Material& rect = MaterialOf("rect");
  // The rectangle takes half the width and half the height, 200 / 2 and 100 / 2.
  EXPECT_FLOAT_EQ(rect.GetFloat("_SliderX"), 100);
  EXPECT_FLOAT_EQ(rect.GetFloat("_SliderY"), 50);
  EXPECT_EQ(root.Get<engine::HoleMask>("rect").Holes().size(), 1u);

  // They look again every frame.
  root.At("Canvas/Button").GetTransform().SetLocalPosition({-60, 0});
  StepFrames();
  EXPECT_FLOAT_EQ(circle.GetVector("_Center").x, -60);
  EXPECT_FLOAT_EQ(rect.GetVector("_Center").y, 0);

  // One without a mask image has no material to set.
  EXPECT_THAT(errors, Contains(HasSubstr("为获取到材质")));
}

TEST_F(GuideComponentsTest, AMaskControlTakesEveryTapUntilItHasATargetAndThenLetsThroughOnlyThere) {
  auto& control = root.At("control").Get<RectMaskControl>();
  // True means that the mask itself takes the tap, and false that the tap passes through to what
  // lies below.
  EXPECT_TRUE(control.IsRaycastLocationValid({}, {30, 40}));

  control.SetCurTarget(root.At("plain"));
  engine::Material& material = MaterialOf("control");
  EXPECT_FLOAT_EQ(material.GetFloat("_MaskType"), 2);
  EXPECT_FLOAT_EQ(material.GetFloat("_Raid"), RectMaskControl::kCornerRadius);
  // The target's centre is (20, 40) in the control's own space.
  const engine::MaterialVector origin = material.GetVector("_Origin");
  // The centre is 30 - 10 = 20 across, as the control stands at x = 10. The second value lies 10
  // above the centre's 40, so this hole is not centred on its target.
  EXPECT_EQ(origin, (engine::MaterialVector{20, 50, 70, 80}));
  EXPECT_FALSE(control.IsRaycastLocationValid({}, {30, 40}));
  // This point is 270 to the right of the target's centre, well past its half width of 100.
  EXPECT_TRUE(control.IsRaycastLocationValid({}, {300, 40}));

  // The withdraw guide's second step has a hole of its own shape.
  control.SetCurTarget(root.At("withdraw"));
  // Position and size are the same as for "plain", so the different vector comes from the guide id
  // and step alone.
  EXPECT_EQ(material.GetVector("_Origin"), (engine::MaterialVector{20, 40, 90, 100}));

  control.CurTargetDone();
  EXPECT_TRUE(control.IsRaycastLocationValid({}, {30, 40}));

  // A value other than zero is set first, since otherwise the check after the removal would prove
  // nothing.
  material.SetVector("Rect", {1, 2, 3, 4});
  control.RemoveFromObject();
  StepFrames();
  EXPECT_EQ(material.GetVector("Rect"), engine::MaterialVector{});
}

TEST_F(GuideComponentsTest, TargetsRegisterByGuideAndTheWithdrawGuideOpensTheOverlayOnlyWhilePending) {
  root.At("plain").Get<GuideInfoCollect>().SetGuideInfo();
  EXPECT_THAT(errors, Contains(HasSubstr("GuideId is 0, please set a valid GuideId!")));
  // The rejected target did not even bring the shared GuideEvent into being.
  EXPECT_EQ(GuideEvent::GetInstance(), nullptr);

  root.At("withdraw").Get<GuideInfoCollect>().SetGuideInfo();
  GuideEvent& guides = GuideEvent::Instance();
  const std::vector<GuideInfo>* steps = guides.StepsOf(data::UserInfos::kWithdrawGuide);
  ASSERT_NE(steps, nullptr);
  ASSERT_EQ(steps->size(), 1u);
  EXPECT_EQ(steps->front().step, 2);
  EXPECT_EQ(steps->front().targets.front().Get(), &root.At("withdraw"));
  EXPECT_EQ(guides.StepsOf(data::UserInfos::kFirstLevelGuide), nullptr);

  data::UserInfos& user = data::DataUserInfoManager::Instance().User();
  // The string holds pairs of guide id and state. State 1 means that the withdraw guide, 201, is
  // no longer pending, so the request to open it below does nothing and leaves GuideId at 0.
  user.ParseGuideId("101:1;201:1");
  EXPECT_FALSE(guides.CheckGameGuide());
  guides.OpenWithdrawGuide();
  StepFrames();
  EXPECT_EQ(::ui::UIExtension::GetUIForm(*ui, ::ui::UIFormId::GuideForm), nullptr);
  EXPECT_EQ(user.GuideId, 0);

  // State 0 makes the guide pending again, which is the one thing changed between the two
  // attempts.
  user.SetGuideState(data::UserInfos::kWithdrawGuide, 0);
  EXPECT_TRUE(guides.CheckWithdrawGuide());
  std::vector<bool> entryButtons;
  // The subscription lasts as long as this object, and it has to exist before the guide is opened
  // or the event would be missed.
  const engine::Subscription heard = framework::Events().Subscribe<app::NotifyActiveEntryBtnInMainForm>(
      [&](const app::NotifyActiveEntryBtnInMainForm& event) {
        if (const bool* active = event.userData.As<bool>()) entryButtons.push_back(*active);
      });
  guides.OpenWithdrawGuide();
  // The first frame lets the form load and open, and the second leaves time for the event to be
  // delivered.
  StepFrames(2);
  EXPECT_EQ(user.GuideId, data::UserInfos::kWithdrawGuide);
  EXPECT_NE(::ui::UIExtension::GetUIForm(*ui, ::ui::UIFormId::GuideForm), nullptr);
  EXPECT_EQ(entryButtons, std::vector<bool>{true}) << "the overlay lets the home screen's entries be used";
}

}  // namespace
}  // namespace game

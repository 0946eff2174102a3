// The restart's three helpers, which the restart itself does not need: each empties the loaded, then the
// loading part of its component.
#include <gmock/gmock.h>

#include "app/RestartSystem.h"
#include "app/UGF.h"
#include "framework/base/BaseComponent.h"
#include "framework/entity/EntityComponent.h"
#include "framework/entity/EntityLogic.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/scene/SceneComponent.h"
#include "framework/ui/FormLogic.h"
#include "framework/ui/UIComponent.h"
#include "tests/framework/support/FrameworkTest.h"

namespace app {
namespace {

// The class name is the root tag of the form layouts written below, so loading one of them yields
// a form with no behaviour of its own.
class PlainForm final : public framework::FormLogic {};
class PlainEntity final : public framework::EntityLogic {};

class RestartSystemTest : public framework::FrameworkTest {
 protected:
  // Types are registered and assets written before Build, because its text refers to the component
  // types by name and the later loads refer to the files by path. The closing StepFrames gives the
  // components a frame before a test uses them.
  RestartSystemTest() {
    registry.Add<framework::BaseComponent, framework::EventComponent, framework::ResourceComponent,
                 framework::UIComponent, framework::EntityComponent, framework::SceneComponent, UGF,
                 PlainForm, PlainEntity>();
    // Two assets of each kind let a test finish loading A and then leave B in flight. The form and
    // the scene of one letter share that letter as their name, so a later lookup by name covers
    // both.
    for (const char* name : {"A", "B"}) {
      WriteAsset(std::string("Forms/") + name + ".layout", std::string("<PlainForm name=\"") + name + "\"/>");
      WriteAsset(std::string("Scenes/") + name + ".scene", std::string("<Node name=\"") + name + "\"/>");
    }
    WriteAsset("Entities/Coin.layout", R"(<Node name="Coin"/>)");
    Build(R"(
      <Node name="Framework">
        <Add type="BaseComponent"/><Add type="EventComponent"/><Add type="ResourceComponent"/>
        <Add type="UIComponent" groups="Default:1"/>
        <Add type="EntityComponent" groups="Default:0"/>
        <Add type="SceneComponent"/>
        <Add type="UGF"/>
      </Node>)");
    StepFrames();
  }
  // The singleton belongs to the process and not to the fixture, so it is dropped here to keep one
  // test's instance from reaching the next.
  ~RestartSystemTest() override { RestartSystem::Instance().Destroy(); }
};

TEST_F(RestartSystemTest, TheHelpersCloseEveryFormHideEveryEntityAndUnloadEveryScene) {
  auto& ui = UGF::UI();
  auto& entities = UGF::Entity();
  auto& scenes = UGF::Scene();
  ui.OpenForm("Forms/A.layout", "Default");
  entities.ShowEntity<PlainEntity>(1, "Entities/Coin.layout", "Default");
  scenes.LoadScene("Scenes/A.scene");
  StepFrames();
  // One of each is there, and one of each is still on its way.
  ui.OpenForm("Forms/B.layout", "Default");
  entities.ShowEntity<PlainEntity>(2, "Entities/Coin.layout", "Default");
  scenes.LoadScene("Scenes/B.scene");
  // These assertions guard the meaning of the test: if B had already loaded, or A had not, the
  // checks for emptiness below would pass without exercising both states. No frame may be stepped
  // between the second round of requests and this point.
  ASSERT_EQ(ui.LoadedForms().size(), 1u);
  ASSERT_TRUE(ui.IsLoadingForm("Forms/B.layout"));
  ASSERT_TRUE(entities.HasEntity(1));
  ASSERT_TRUE(entities.IsLoadingEntity(2));
  ASSERT_EQ(scenes.LoadedScenes().size(), 1u);
  ASSERT_EQ(scenes.LoadingScenes().size(), 1u);

  RestartSystem::Instance().CloseAllUIForms();
  RestartSystem::Instance().HideAllEntities();
  RestartSystem::Instance().UnloadAllScenes();
  StepFrames(2);
  EXPECT_TRUE(ui.LoadedForms().empty());
  EXPECT_FALSE(ui.IsLoadingForm("Forms/B.layout"));
  EXPECT_FALSE(entities.HasEntity(1));
  EXPECT_FALSE(entities.HasEntity(2));
  EXPECT_TRUE(scenes.LoadedScenes().empty());
  EXPECT_TRUE(scenes.LoadingScenes().empty());
  // Empty lists alone would not show that the objects went. The lookup fails if the root of either
  // the form or the scene is still in the world.
  EXPECT_EQ(world.FindByName("A"), nullptr);
  EXPECT_EQ(world.FindByName("B"), nullptr);
}

}  // namespace
}  // namespace app

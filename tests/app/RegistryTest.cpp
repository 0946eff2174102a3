// The registries of the framework's and the game's own services, and what a soft restart leaves of them.
#include <gmock/gmock.h>

#include "app/RestartSystem.h"
#include "app/SingletonManager.h"
#include "app/UGF.h"
#include "app/UGFExtension.h"
#include "app/boot/BuiltinDataComponent.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/base/BaseComponent.h"
#include "framework/base/ShutDownEventArgs.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "services/VariablePoolComponent.h"
#include "tests/app/support/GameSceneTest.h"

namespace app {
namespace {

constexpr const char* kLauncher = R"(
<Node name="Launcher" stretch="0">
  <Node name="Framework" stretch="0">
    <BaseComponent launcher="Assets/Game/Scenes/Launcher.scene"/>
    <EventComponent/>
    <LocalizationComponent/>
    <Add type="UGF"/>
    <Add type="BuiltinDataComponent"/>
  </Node>
</Node>)";

constexpr const char* kExtension = R"(
<Node name="Extension">
  <Add type="UGFExtension"/>
  <Add type="VariablePoolComponent"/>
</Node>)";

class RegistryTest : public GameSceneTest {
 protected:
  RegistryTest() {
    Build(kLauncher);
    StepFrames();
  }
};

TEST_F(RegistryTest, TheFrameworksServicesAreThereOnceTheLauncherHasStarted) {
  EXPECT_EQ(&UGF::Localization(), framework::Framework::Find<framework::LocalizationComponent>());
  EXPECT_EQ(&UGF::BuiltinData(), framework::Framework::Find<boot::BuiltinDataComponent>());
  EXPECT_THROW(UGF::Sound(), std::exception);  // the scene has none
}

TEST_F(RegistryTest, TheGamesServicesAreFoundOnceTheExtensionExistsAndAnewAfterItIsGone) {
  EXPECT_EQ(UGFExtension::VariablePool(), nullptr);  // not made yet; not remembered as missing either

  engine::SceneObject& first = Build(kExtension);
  StepFrames();
  EXPECT_EQ(UGFExtension::VariablePool(), &first.Get<services::VariablePoolComponent>());
  EXPECT_EQ(first.Tag(), RestartSystem::kExtensionTag);

  first.Destroy();
  StepFrames();
  EXPECT_EQ(UGFExtension::VariablePool(), nullptr);
  engine::SceneObject& second = Build(kExtension);
  StepFrames();
  EXPECT_EQ(UGFExtension::VariablePool(), &second.Get<services::VariablePoolComponent>());

  // Destroy takes the registry's own component off its object and leaves the services there.
  second.Get<UGFExtension>().Destroy();
  StepFrames();
  EXPECT_EQ(second.TryGet<UGFExtension>(), nullptr);
  EXPECT_NE(second.TryGet<services::VariablePoolComponent>(), nullptr);
}

TEST_F(RegistryTest, TheRestartTakesTheObjectsThatOutliveScenesAndTheSingletonsWithIt) {
  SingletonManager::Instance().Initialize();
  engine::SceneObject& extension = Build(kExtension);
  engine::SceneObject& ads = world.Create("Ads");
  ads.SetTag(RestartSystem::kAdvertisementTag);
  ads.KeepAcrossScenes();
  StepFrames();
  const engine::Handle<engine::SceneObject> kept[] = {extension, ads};
  const engine::Handle<framework::LocalizationComponent> oldLocalization = &UGF::Localization();

  // The restart runs when the framework next delivers its events, as the retry form's button asks it to.
  framework::Events().Fire(nullptr, framework::ShutDownEventArgs::Create());
  StepFrames(2);
  for (const auto& object : kept) EXPECT_FALSE(object);
  EXPECT_FALSE(RestartSystem::HasInstance());
  // The launcher scene has started again: a new registry, and a new manager that knows only itself.
  EXPECT_FALSE(oldLocalization);
  EXPECT_EQ(&UGF::Localization(), framework::Framework::Find<framework::LocalizationComponent>());
  EXPECT_EQ(SingletonManager::Instance().Count(), 1u);
}

}  // namespace
}  // namespace app

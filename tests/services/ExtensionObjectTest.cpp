// The object of the app's own services, as the preload makes it from its template.
#include <gmock/gmock.h>

#include "app/UGFExtension.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/DesktopServices.h"
#include "services/AndroidBridgeComponent.h"
#include "services/AttributionComponent.h"
#include "services/ReportComponent.h"
#include "services/WebViewComponent.h"
#include "tests/app/support/GameSceneTest.h"

namespace services {
namespace {

class ExtensionObjectTest : public app::GameSceneTest {
 protected:
  ~ExtensionObjectTest() override {
    // The framework is shut down first, while the objects that carry its components still stand,
    // and the world is cleared after it.
    framework::Framework::Shutdown(framework::ShutdownType::Quit);
    world.Clear();
  }

  platform::desktop::DesktopPorts made = platform::desktop::MakeDesktopPorts();
  // Members are initialised in the order written. This reference needs made.ports.attribution
  // still in place, and the next member moves the ports out of made, so swapping the two would
  // dereference a moved-from handle.
  platform::desktop::DesktopAttribution& attribution =
      static_cast<platform::desktop::DesktopAttribution&>(*made.ports.attribution);
  platform::ScopedPorts ports{std::move(made.ports)};
};

TEST_F(ExtensionObjectTest, CarriesTheDeviceServicesAndStartsTheAttribution) {
  engine.GetTemplates().Load("Assets/Game/Prefabs/Other/UGFExtension.layout")->Instantiate();
  // Frames run before the checks, so that the new object's components have had time to start.
  StepFrames();
  EXPECT_NE(app::UGFExtension::Report(), nullptr);
  EXPECT_NE(app::UGFExtension::AndroidBridge(), nullptr);
  EXPECT_NE(app::UGFExtension::Attribution(), nullptr);
  EXPECT_NE(app::UGFExtension::WebView(), nullptr);
  // Asked of the desktop port itself, which shows that the start reached the device service and
  // not just that the component exists.
  EXPECT_TRUE(attribution.IsStarted());
  EXPECT_FALSE(attribution.DeviceId().empty());
  EXPECT_NE(world.FindWithTag(app::UGFExtension::kTag), nullptr);
}

}  // namespace
}  // namespace services

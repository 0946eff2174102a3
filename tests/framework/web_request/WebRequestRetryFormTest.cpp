/*
 * Shows the retry form that belongs to the web request queue and follows a press of its button
 * through the event queue to the shutdown event. The form is an inactive child in the markup,
 * which the queue finds by the path in its `retryForm` attribute. Its texts come from the
 * localization component, whose strings the fixture adds after the build and before a test shows
 * the form.
 */
#include <gmock/gmock.h>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/base/BaseComponent.h"
#include "framework/base/ShutDownEventArgs.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/web_request/WebRequestComponent.h"
#include "tests/framework/support/FrameworkTest.h"

namespace framework {
namespace {

class WebRequestRetryFormTest : public FrameworkTest {
 protected:
  WebRequestRetryFormTest() {
    RegisterFrameworkComponents(registry);
    root = &Build(R"(
      <Node name="Framework">
        <Add type="BaseComponent"/>
        <Add type="EventComponent"/>
        <Add type="LocalizationComponent"/>
        <Add type="WebRequestComponent" timeout="15" retryForm="retry"/>
        <Node name="retry" active="false">
          <Add type="WebRequestRetryForm"/>
          <Text name="text_content" text="placeholder"/>
          <Node name="btn_refresh">
            <Add type="Button"/>
            <Text name="Text"/>
          </Node>
        </Node>
      </Node>)");
    auto& localization = Framework::Get<LocalizationComponent>();
    // These differ from the "placeholder" and the empty label in the markup, so the test can tell
    // that showing the form has replaced both.
    localization.AddRawString("Common_Content_tip", "No connection. Try again?");
    localization.AddRawString("Common_Button_Refresh", "Refresh");
  }

  engine::SceneObject* root = nullptr;
};

TEST_F(WebRequestRetryFormTest, ShowsItsTextsAndItsButtonAsksForAShutdownThroughTheQueue) {
  int shutdowns = 0;
  UserData sender;
  engine::Lifetime listening;
  // The event must be counted as well as caught: a button bound twice would raise two shutdowns
  // for one press.
  listening.Hold(Events().Subscribe<ShutDownEventArgs>([&](const ShutDownEventArgs& e) {
    ++shutdowns;
    sender = e.Sender();
  }));
  WebRequestRetryForm& form = Framework::Get<WebRequestComponent>().RetryForm();
  EXPECT_FALSE(form.Object().IsActiveSelf());

  form.Show();
  form.Show();  // a second showing binds the button no second time
  EXPECT_TRUE(form.Object().IsActiveInHierarchy());
  EXPECT_EQ(root->Get<engine::Text>("retry/text_content").GetText(), "No connection. Try again?");
  EXPECT_EQ(root->Get<engine::Text>("retry/btn_refresh/Text").GetText(), "Refresh");

  StepFrames();
  // The handler is called directly, so neither the pointer's position nor a hit test plays a part.
  root->Get<engine::Button>("retry/btn_refresh").OnPointerClick(engine::PointerEvent{});
  EXPECT_EQ(shutdowns, 0);  // queued, not handled inside the tap
  StepFrames();
  EXPECT_EQ(shutdowns, 1);
  EXPECT_TRUE(sender == &form);
  // Pressing the button does not hide the form by itself.
  EXPECT_TRUE(form.IsShown());
}

}  // namespace
}  // namespace framework

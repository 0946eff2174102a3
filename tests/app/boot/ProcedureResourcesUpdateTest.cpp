/*
 * Tests the boot step that downloads resource packs, calling its byte formatter directly and
 * driving its progress display with hand-made pack events. The fixture builds a small launcher
 * scene, reads the English texts and opens the init form, because the progress test reads its
 * results from the loading view inside that form. A log listener keeps the lines of warning level
 * and above, which shows which events were refused. Events are fired first and a frame is stepped
 * before the log, the bar and the text are compared.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "app/UGF.h"
#include "app/boot/LoadingForm.h"
#include "app/boot/ProcedureResourcesUpdate.h"
#include "app/boot/UIExtension.h"
#include "app/boot/UIInitForm.h"
#include "core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/event/EventComponent.h"
#include "framework/procedure/ProcedureComponent.h"
#include "framework/resource/ResourceEvents.h"
#include "framework/ui/UIComponent.h"
#include "tests/app/support/GameSceneTest.h"

namespace app::boot {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(ProcedureResourcesUpdateTest, SizesReadInTheLargestUnitBelowThemWithTwoDecimals) {
  // The unit is chosen from the exact byte count and rounding comes after it. So 1048575 is still
  // below 1 MB, is divided by 1024 to 1023.999 and prints as "1024.00 KB", while one byte more
  // gives "1.00 MB". Below 1024 the count stays whole, without decimals.
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0 Bytes"},
      {1023, "1023 Bytes"},
      {1024, "1.00 KB"},
      {1536, "1.50 KB"},
      {1024 * 1024 - 1, "1024.00 KB"},
      {1024 * 1024, "1.00 MB"},
      {std::int64_t{5} << 30, "5.00 GB"},
      {std::int64_t{3} << 40, "3.00 TB"},
      {std::int64_t{1} << 50, "1.00 PB"},
      {std::int64_t{1} << 62, "4.00 EB"},
  };
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(ProcedureResourcesUpdate::GetByteLengthString(bytes), text) << bytes;
  }
}

constexpr const char* kLauncher = R"(
<Node name="Launcher" stretch="0">
  <Node name="Main Camera" tag="MainCamera"><Add type="Camera" background="#4FC3F7"/></Node>
  <Node name="Framework" stretch="0">
    <BaseComponent/>
    <EventComponent/>
    <LocalizationComponent/>
    <ResourceComponent mode="updatable"/>
    <ProcedureComponent/>
    <UIComponent stretch="0" groups="Default:1">
      <Node name="UI Form Instances" stretch="0"><Use piece="UIInitForm"/></Node>
    </UIComponent>
    <Add type="UGF"/>
  </Node>
</Node>)";

// T stands for the event class and has to be named at each call, as it cannot be deduced from a
// lambda. The optional fill runs after the name is set and before the event is fired, so handlers
// see it complete.
template <class T>
void Report(std::string name, std::function<void(T&)> fill = {}) {
  auto event = T::Create();
  event->name = std::move(name);
  if (fill) fill(*event);
  framework::Events().Fire(nullptr, event);
}

class ProcedureResourcesUpdateProgressTest : public GameSceneTest {
 protected:
  // The scene comes first because the language, the form and the events all need components that
  // it creates. The listener is set last, so messages logged while building are not counted by the
  // exact log comparison.
  ProcedureResourcesUpdateProgressTest() {
    Build(kLauncher);
    StepFrames();
    UseLanguage(framework::Language::English);
    UIExtension::OpenUIInitForm(UGF::UI());
    core::Log::SetListener([this](core::LogLevel level, std::string_view line) {
      if (level >= core::LogLevel::Warning) logged.emplace_back(line);
    });
  }
  // The listener captures this, so it is removed before the logged vector is destroyed and before
  // the base class shuts the framework down.
  ~ProcedureResourcesUpdateProgressTest() override { core::Log::SetListener({}); }

  engine::SceneObject& View() { return UIInitForm::Instance()->UILoadingForm().Object(); }

  std::vector<std::string> logged;
};

// The progress counts what each pack has brought so far: a pack that starts again counts from nothing, one
// that will be tried again leaves the count, and news of a pack that is not on the list changes nothing.
TEST_F(ProcedureResourcesUpdateProgressTest, EachPacksLengthCountsOnceTowardsTheTotal) {
  auto& procedures = UGF::Procedure();
  procedures.Initialize<ProcedureResourcesUpdate>();
  // Both values must be in the machine before the start, since the procedure takes them out as it
  // starts. The 4096 is the total that the bar and the text are measured against.
  procedures.Machine().SetData("UpdateResourceCount", 2);
  procedures.Machine().SetData("UpdateResourceTotalCompressedLength", std::int64_t{4096});
  procedures.Start<ProcedureResourcesUpdate>();
  EXPECT_FALSE(procedures.Machine().HasData("UpdateResourceCount"));  // taken

  using framework::PackUpdateChanged, framework::PackUpdated, framework::PackUpdateFailed,
      framework::PackUpdateStarted;
  // UI reaches 1024 and Sounds 512; the second start puts UI back to 0 with a warning, and Fonts
  // is refused. Sounds then ends at its full 1024, which replaces the 512. UI's later 256 is
  // dropped by the failure that still has retries left, so 1024 of 4096 remains, a fill of 0.25.
  Report<PackUpdateStarted>("UI");
  Report<PackUpdateChanged>("UI", [](auto& e) { e.currentLength = 1024; });
  Report<PackUpdateStarted>("Sounds");
  Report<PackUpdateChanged>("Sounds", [](auto& e) { e.currentLength = 512; });
  Report<PackUpdateStarted>("UI");  // again: from nothing
  Report<PackUpdateChanged>("Fonts", [](auto& e) { e.currentLength = 99; });
  Report<PackUpdated>("Sounds", [](auto& e) { e.compressedLength = 1024; });
  Report<PackUpdateChanged>("UI", [](auto& e) { e.currentLength = 256; });
  Report<PackUpdateFailed>("UI", [](auto& e) {
    e.retryCount = 1;
    e.totalRetryCount = 3;
  });
  StepFrames();

  EXPECT_THAT(logged, ElementsAre(HasSubstr("Update resource 'UI' is invalid."),
                                  HasSubstr("Update resource 'Fonts' is invalid.")));
  EXPECT_FLOAT_EQ(View().Get<engine::Image>("status/track/bar").FillAmount(), 0.25f);
  EXPECT_EQ(View().Get<engine::Text>("status/description").GetText(), "Downloading 1.00 KB of 4.00 KB");

  logged.clear();
  // The earlier failure took UI off the list, so this start brings no "invalid" warning. Now the
  // retry count equals the limit, 3 of 3, and the failure is logged with its address and message;
  // at 1 of 3 nothing was logged.
  Report<PackUpdateStarted>("UI");
  Report<PackUpdateFailed>("UI", [](auto& e) {
    e.downloadUri = "http://127.0.0.1/resources/UI.0a.dat";
    e.errorMessage = "reset by peer";
    e.retryCount = 3;
    e.totalRetryCount = 3;
  });
  StepFrames();
  EXPECT_THAT(logged, ElementsAre(HasSubstr("Update resource 'UI' failure from "
                                            "'http://127.0.0.1/resources/UI.0a.dat' with error message "
                                            "'reset by peer', retry count '3'.")));
  procedures.DestroyMachine();
}

}  // namespace
}  // namespace app::boot

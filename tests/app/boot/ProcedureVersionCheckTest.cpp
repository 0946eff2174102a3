// The platform names that the version check sends as system_os.
#include <stdexcept>

#include <gmock/gmock.h>

#include "app/boot/ProcedureVersionCheck.h"

namespace app::boot {
namespace {

using Platform = ProcedureVersionCheck::RuntimePlatform;

// Several platforms share one name: desktop and editor builds of a system are not told apart, nor
// are the three store architectures.
TEST(ProcedureVersionCheckTest, EachKindOfBuildHasTheNameTheBackendKnowsAndAnyOtherIsRefused) {
  const std::pair<Platform, const char*> names[] = {
      {Platform::Android, "Android"},       {Platform::WindowsDesktop, "Windows"},
      {Platform::WindowsEditor, "Windows"}, {Platform::MacDesktop, "MacOS"},
      {Platform::MacEditor, "MacOS"},       {Platform::LinuxDesktop, "Linux"},
      {Platform::LinuxEditor, "Linux"},     {Platform::IPhone, "IOS"},
      {Platform::WebPlayer, "WebGL"},       {Platform::StoreAppX86, "WSA"},
      {Platform::StoreAppX64, "WSA"},       {Platform::StoreAppArm, "WSA"},
  };
  for (const auto& [platform, name] : names) EXPECT_EQ(ProcedureVersionCheck::PlatformName(platform), name);
  // Without an argument the name follows the running build, so this expectation holds only for
  // tests built for Linux.
  EXPECT_EQ(ProcedureVersionCheck::PlatformName(), "Linux");  // this build
  // The exception is caught by hand because its text is compared too; ADD_FAILURE covers a call
  // that returns normally.
  try {
    ProcedureVersionCheck::PlatformName(Platform::Other);
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Platform 'Other' is not supported.");
  }
}

}  // namespace
}  // namespace app::boot

// The login's own device-id generator.
#include <gmock/gmock.h>

#include "app/procedure/ProcedureLogin.h"

namespace app {
namespace {

// MatchesRegex has to match the whole text, so the pattern also fixes the length and rules out
// capitals and dashes.
TEST(ProcedureLoginTest, EachGeneratedDeviceIdIsNewAndThirtyTwoHexDigits) {
  const std::string first = ProcedureLogin::GenerateDeviceId();
  const std::string second = ProcedureLogin::GenerateDeviceId();
  EXPECT_THAT(first, ::testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_THAT(second, ::testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_NE(first, second);
}

}  // namespace
}  // namespace app

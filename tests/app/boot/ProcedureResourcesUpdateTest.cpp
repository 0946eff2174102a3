#include <cstdint>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "app/boot/ProcedureResourcesUpdate.h"

namespace app::boot {
namespace {

TEST(ProcedureResourcesUpdateTest, SizesReadInTheLargestUnitBelowThemWithTwoDecimals) {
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

}  // namespace
}  // namespace app::boot

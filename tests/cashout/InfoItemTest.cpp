// How long accounts are cut on the confirmation (28 characters) and in the records (20): by characters, not
// bytes, and only past the limit.
#include <string>

#include <gtest/gtest.h>

#include "cashout/InfoItem.h"
#include "cashout/WithdrawalsRecordItem.h"

namespace cashout {
namespace {

std::string Repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(InfoItemTest, AnAccountIsCutOnlyPastItsLimitAndByCharacters) {
  constexpr std::size_t kConfirm = InfoItem::max_account_length;
  constexpr std::size_t kRecord = WithdrawalsRecordItem::max_account_length;
  const struct {
    std::string account;
    std::size_t limit;
    std::string shown;
  } cases[] = {
      {Repeat("a", 28), kConfirm, Repeat("a", 28)},
      {Repeat("a", 29), kConfirm, Repeat("a", 28) + "..."},
      {Repeat("c", 20), kRecord, Repeat("c", 20)},
      {Repeat("c", 21), kRecord, Repeat("c", 20) + "..."},
      // "ã" takes two bytes: twenty of them fit, and the cut never splits one.
      {Repeat("ã", 20), kRecord, Repeat("ã", 20)},
      {Repeat("ã", 21), kRecord, Repeat("ã", 20) + "..."},
      {"", kConfirm, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(InfoItem::AccountContent(c.account, c.limit), c.shown) << c.account;
}

}  // namespace
}  // namespace cashout

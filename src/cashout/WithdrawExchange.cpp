#include "cashout/WithdrawExchange.h"

#include <algorithm>

namespace cashout {
namespace {

/// The plain decimal text with `separator` for the point.
std::string Plain(const core::Decimal& value, char separator) {
  std::string text = value.Normalized().ToString();
  std::replace(text.begin(), text.end(), '.', separator);
  return text;
}

}  // namespace

std::optional<core::Decimal> NormalExchangeMoney(const core::Decimal& gold, int rate) {
  if (rate <= 0) return std::nullopt;
  const core::Decimal money = (gold / core::Decimal(rate)).Truncate(3);
  return (money >= core::Decimal(1) ? money.Truncate(2) : money).Normalized();
}

std::string NormalExchangeText(const core::Decimal& gold, int rate, std::string_view currency,
                               const core::Culture& culture) {
  const auto money = NormalExchangeMoney(gold, rate);
  if (!money) return "-";
  return "≈" + std::string(currency) + Plain(*money, culture.decimalSeparator);
}

std::optional<core::Decimal> InviteExchangeMoney(const core::Decimal& balance, int rate) {
  if (rate <= 0) return std::nullopt;
  const core::Decimal money = balance / core::Decimal(rate);
  return money.Truncate(money >= core::Decimal(1) ? 2 : 3).Normalized();
}

std::string InviteExchangeMoneyText(const core::Decimal& balance, int rate) {
  const auto money = InviteExchangeMoney(balance, rate);
  return money ? Plain(*money, '.') : "-";
}

}  // namespace cashout

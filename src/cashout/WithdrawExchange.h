// What a balance is worth in money at the configuration's rate, as the withdraw screen's exchange lines
// show it. Plain arithmetic on Decimal: no balance is too large for it, and a rate of 0 or less has no
// value.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Culture.h"
#include "core/Decimal.h"

namespace cashout {

/// Gold ÷ rate, cut (not rounded) to three places, and to two from 1 up; trailing zeros dropped.
std::optional<core::Decimal> NormalExchangeMoney(const core::Decimal& gold, int rate);
/// "≈" + currency + the money in the culture's decimal separator; "-" without a value.
std::string NormalExchangeText(const core::Decimal& gold, int rate, std::string_view currency,
                               const core::Culture& culture);

/// Invitation balance ÷ rate, cut to two places from 1 up and to three below.
std::optional<core::Decimal> InviteExchangeMoney(const core::Decimal& balance, int rate);
/// The money with a '.' in any culture, as the invitation line writes it; "-" without a value.
std::string InviteExchangeMoneyText(const core::Decimal& balance, int rate);

}  // namespace cashout

// The economy's numbers: what a new player holds, what levels and activities give, what the paths announce.
// They live in backend/economy.json; the options may lay changes over them.
#pragma once

#include <string_view>

#include "core/Json.h"

namespace backend {

/// The text of economy.json as the library was built with it.
std::string_view BuiltInEconomyText();

/// The built-in numbers with `overrides` laid over them. Throws core::JsonError, naming the member, when
/// something that the paths read is missing or of another kind.
core::Json LoadEconomy(const core::Json& overrides);

/// The reward record of the wire: {"id", "num", "type"}.
core::Json RewardItem(int id, const core::Decimal& num, int type);
core::Json GoldItem(const core::Decimal& num);

}  // namespace backend

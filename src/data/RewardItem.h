// An amount that the backend grants or reports: gold, the invitation balance, a prop, a withdraw amount.
// The client never decides an amount; it credits what a reply gave it.
#pragma once

#include "core/Decimal.h"
#include "core/Describe.h"
#include "data/EPropType.h"
#include "framework/reference/Reference.h"

namespace data {

struct RewardItem : framework::Reference {
  static constexpr int kGoldId = 10001;
  static constexpr int kHintPropId = static_cast<int>(EPropType::tips);
  static constexpr int kShufflePropId = static_cast<int>(EPropType::setup);

  /// What applying the record does; any other type is carried and shown but never applied.
  static constexpr int kGoldType = 1;
  static constexpr int kPropType = 2;

  RewardItem() = default;
  RewardItem(int id, core::Decimal num, int type) : id(id), num(num), type(type) {}
  RewardItem(const RewardItem&) = default;
  RewardItem& operator=(const RewardItem&) = default;
  ~RewardItem() override = default;

  void Clear() override { *this = RewardItem(); }

  bool operator==(const RewardItem& other) const {
    return id == other.id && num == other.num && type == other.type;
  }

  int id = 0;
  core::Decimal num;
  int type = 0;
};
BOOST_DESCRIBE_STRUCT(RewardItem, (), (id, num, type))

}  // namespace data

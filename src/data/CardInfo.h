// Photo colouring: the card being coloured and how far. The login reply carries the same record as
// "user_card".
#pragma once

#include <vector>

#include "core/Describe.h"
#include "engine/task/Lifetime.h"

namespace data {

class CardInfo {
 public:
  static constexpr int kLastCard = 8;

  CardInfo() = default;
  CardInfo(const CardInfo& other)
      : card_id(other.card_id), card_progress(other.card_progress), total_progress(other.total_progress) {}
  CardInfo& operator=(const CardInfo& other) {
    InitCardInfo(other);
    return *this;
  }

  void InitCardInfo(const CardInfo& record) {
    card_id = record.card_id;
    card_progress = record.card_progress;
    total_progress = record.total_progress;
  }
  void UseUnLockCard() { ++card_progress; }
  /// On to the next card; the last one stays.
  void GetNewInit() {
    if (card_id == kLastCard) return;
    ++card_id;
    card_progress = 0;
  }
  /// Tells the backend the stars spent on the current card (negative); nothing reads the reply.
  void UpLoadCardInfo(int num);

  int card_id = 0;
  int card_progress = 0;
  std::vector<int> total_progress;

 private:
  engine::Lifetime m_Requests;
};
BOOST_DESCRIBE_STRUCT(CardInfo, (), (card_id, card_progress, total_progress))

}  // namespace data

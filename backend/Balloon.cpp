// "balloon/get_balloons_rewards": the balloon over the home screen pays the amount that the backend
// announced for it, and announces the next one, so many times a day.
#include <algorithm>

#include "backend/Api.h"
#include "backend/Economy.h"
#include "backend/Envelope.h"

namespace backend {

ApiReply BalloonReward(ApiCall& call) {
  CheckUserId(call);
  Player& player = call.player;
  const core::Json& balloon = call.economy["balloon"];
  const int perDay = balloon["perDay"].AsInt();
  if (player.today.balloons >= perDay) return {.code = kNotDue, .msg = "No balloons are left today."};
  const int gold = player.nextBalloonGold;
  player.gold += gold;
  player.today.balloons += 1;
  const core::Json& steps = balloon["nextGold"];
  player.nextBalloonGold =
      steps.Size() == 0 ? balloon["gold"].AsInt()
                        : steps[static_cast<std::size_t>(player.today.balloons) % steps.Size()].AsInt();
  return {.data = core::Json::Object({{"amount", GoldItem(gold)},
                                      {"next_amount", GoldItem(player.nextBalloonGold)},
                                      {"left_claim_count", std::max(0, perDay - player.today.balloons)}})};
}

}  // namespace backend

// What the client reports: ad revenue, its advertising id, and the stars spent on colouring cards.
#include <algorithm>

#include "backend/Api.h"

namespace backend {
namespace {

constexpr int kAdRevenueReport = 1;
constexpr int kLastCard = 8;

}  // namespace

ApiReply FeatureReport(ApiCall& call) {
  CheckUserId(call);
  if (IntParam(call.params, "report_type") != kAdRevenueReport) {
    throw WrongParams("The only report_type is 1, ad revenue.");
  }
  const core::Json& report = call.params["report_params"];
  if (!report.IsObject()) throw WrongParams("The request's report_params must be an object.");
  IntParam(report, "ad_space");
  const core::Json& revenue = report["revenue"];
  if (!revenue.IsString() && !revenue.IsNumber()) {
    throw WrongParams("The report's revenue must be a number or its text.");
  }
  return {.data = core::Json::Object()};
}

ApiReply AdvertisingIdReport(ApiCall& call) {
  CheckUserId(call);
  TextParam(call.params, "gps_adid");
  return {.data = core::Json::Object()};
}

ApiReply CardCollection(ApiCall& call) {
  CheckUserId(call);
  Player& player = call.player;
  const int card = IntParam(call.params, "card_id");
  const int change = IntParam(call.params, "consume_star_count");
  if (card < 1 || card > kLastCard) throw WrongParams("The request's card_id must be 1 to 8.");
  if (change > 0) throw WrongParams("Stars are spent, so consume_star_count is 0 or below.");
  if (-change > player.stars) throw WrongParams("The player has not that many stars.");
  // The stars go to the card being coloured, which the client may already have moved past.
  player.stars += change;
  player.cardProgress -= change;
  const core::Json& needs = call.economy["cards"];
  const core::Json& need = needs[static_cast<std::size_t>(player.card - 1)];
  if (need.IsNumber() && player.cardProgress >= need.AsInt()) {
    if (player.card < kLastCard) {
      ++player.card;
      player.cardProgress = 0;
    } else {
      player.cardProgress = need.AsInt();
    }
  }
  return {.data = core::Json::Object({{"card_id", player.card}, {"card_progress", player.cardProgress}})};
}

}  // namespace backend

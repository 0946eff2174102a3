// The rating prompt: the backend asks for a rating once the player has cleared a few levels, and stops
// asking once they have answered it.
#include "backend/Api.h"

namespace backend {
namespace {

/// The prompt is due from this level on: far enough that the player knows the game.
constexpr int kRatingFromLevel = 4;
constexpr int kShowPrompt = 1;
constexpr int kNoPrompt = 0;

}  // namespace

ApiReply PraiseInfo(ApiCall& call) {
  CheckUserId(call);
  Player& player = call.player;
  if (!player.rated && player.level >= kRatingFromLevel) player.ratingDue = true;
  const int popUps = player.ratingDue && !player.rated ? kShowPrompt : kNoPrompt;
  return {.data = core::Json::Object({{"is_pop_ups", popUps}})};
}

ApiReply Praise(ApiCall& call) {
  CheckUserId(call);
  const int praise = IntParam(call.params, "is_praise");
  if (praise != 0 && praise != 1) throw WrongParams("The request's is_praise must be 0 or 1.");
  call.player.rated = true;
  call.player.ratingDue = false;
  return {.data = core::Json::Object()};
}

}  // namespace backend

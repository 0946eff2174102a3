// "login/device_login": the device id is the player's only credential. A device seen for the first time
// becomes a new player; every login hands out a new token, which ends the session before it.
#include <algorithm>

#include <fmt/core.h>

#include "backend/Api.h"
#include "backend/DayRollover.h"
#include "backend/Economy.h"
#include "backend/PlayerStore.h"
#include "backend/Sessions.h"

namespace backend {
namespace {

/// Device ids are 32 hex digits; anything printable of a sane length is taken.
constexpr std::size_t kLongestDevice = 128;

}  // namespace

// The record is complete except for its id and invitation code, which PlayerStore::Create fills
// in. The economy passed in must hold the "newPlayer" and "balloon" sections read here.
Player NewPlayer(const std::string& device, const core::Json& economy) {
  Player player;
  player.device = device;
  const core::Json& start = economy["newPlayer"];
  player.gold = start["gold"].AsDecimal();
  for (const core::JsonMember& prop : start["props"].Members()) {
    // JSON names are text, so the prop id is parsed back: "1002" becomes key 1002. A name that
    // doesn't start with a number makes std::stoi throw, which ends a login before its row is
    // created.
    player.props[std::stoi(prop.name)] = prop.value.AsInt();
  }
  player.nextBalloonGold = economy["balloon"]["gold"].AsInt();
  return player;
}

namespace {

/// "101:1;201:0": each guide the client knows, and whether it is done.
std::string GuideText(const Player& player) {
  std::string text;
  for (const int guide : {kFirstLevelGuide, kWithdrawGuide}) {
    const bool done =
        std::find(player.guidesDone.begin(), player.guidesDone.end(), guide) != player.guidesDone.end();
    // A player who has done only the withdraw guide gets "101:0;201:1".
    text += fmt::format("{0}{1}:{2}", text.empty() ? "" : ";", guide, done ? 1 : 0);
  }
  return text;
}

core::Json CardRecord(const Player& player, const core::Json& economy) {
  return core::Json::Object({{"card_id", player.card},
                             {"card_progress", player.cardProgress},
                             {"total_progress", economy["cards"]}});
}

// A limit below what the day has already used, say 5 with 7 used, leaves 0 and not -2.
int Left(const core::Json& perDay, int used) {
  return std::max(0, perDay.AsInt() - used);
}

}  // namespace

// Sets `userId` only after the player is saved, so a login that throws leaves the caller's value
// as it was.
ApiReply DeviceLogin(const core::Json& params, PlayerStore& store, const LoginSetting& setting, int& userId) {
  const std::string device = TextParam(params, "client_id");
  if (device.empty() || device.size() > kLongestDevice) {
    throw WrongParams("The client_id must be 1 to 128 characters.");
  }
  const core::Json& economy = setting.economy;
  std::optional<Player> found = store.FindByDevice(device);
  const bool registered = !found;
  Player player = found ? std::move(*found) : NewPlayer(device, economy);
  if (registered) {
    // The preset sees a player with id 0. Create then replaces any invitation code it sets, while
    // a name it sets is kept, because the default below fills only an empty one.
    if (setting.preset) setting.preset(player);
    player = store.Create(std::move(player));
    // The default name needs the id, so it can't be set before Create. Create has already written
    // the row without it; the Save further down stores it.
    if (player.name.empty()) player.name = fmt::format("Player {0}", player.id);
  }
  // Comes before the day's fields are read, so that `firstToday` and the counts left in the reply
  // belong to the current day.
  RollOverDay(player, setting.now);
  const bool firstToday = !player.today.loggedIn;
  player.today.loggedIn = true;
  const std::string token = NewToken();
  StartSession(player, token);
  // Writes the session's token hash to the column that FindByTokenHash searches. A row has one
  // such column, so a replaced hash no longer finds the player.
  store.Save(player);
  userId = player.id;

  const core::Json& balloon = economy["balloon"];
  // Counts are sent as what is left: 10 wheel spins a day with 3 used gives 7. The mini-game limit
  // is the length of the configured list. A lucky offer that ends exactly now is already over.
  core::Json data = core::Json::Object({
      {"avatar_url", ""},
      {"balloon", core::Json::Object({{"balloon_interval_time", balloon["intervalSeconds"]},
                                      {"balloon_left_count", Left(balloon["perDay"], player.today.balloons)},
                                      {"balloon_reward", GoldItem(player.nextBalloonGold)}})},
      {"gender", 0},
      {"balance", GoldItem(player.inviteBalance)},
      {"gold", GoldItem(player.gold)},
      {"is_registered", registered ? 1 : 0},
      {"is_today_login_first", firstToday},
      {"login_type", 1},
      {"wheel_left_count", Left(economy["wheel"]["perDay"], player.today.spins)},
      {"token", token},
      {"user_id", player.id},
      {"username", player.name},
      {"ws", setting.socketAddress},
      {"privacy_url", economy["privacyUrl"]},
      {"interstitial_ad", economy["interstitialPacing"]},
      {"register_user", std::to_string(player.id)},
      {"guide_info", GuideText(player)},
      {"invite_code", player.inviteCode},
      {"is_invite_bind", player.invitedBy != 0},
      {"remaining_time", SecondsLeftToday(setting.now)},
      {"remaining_minigame_reward_count",
       Left(core::Json(static_cast<int>(economy["miniGames"]["minigame_config_list"].Size())),
            player.today.miniGameTurns)},
      {"user_card", CardRecord(player, economy)},
      {"is_pop_ups", player.ratingDue && !player.rated ? 1 : 0},
      {"is_pop_lucky_withdrawal", player.lucky.endsAt > setting.now},
  });
  return {.data = std::move(data)};
}

}  // namespace backend

// The mini-games: their page, which this backend serves itself, the day's reward turns, each claimed once
// and in order, and the time that players spend on the page.
#include <string>

#include <fmt/core.h>

#include "backend/Api.h"
#include "backend/Economy.h"
#include "backend/Envelope.h"

namespace backend {
namespace {

/// A day at most, so that a broken count cannot pile up.
constexpr int kLongestReport = 24 * 60 * 60;

// One entry for each reward turn: the list's length is the day's limit, and its order is the order
// of payment. The reference points into the call's economy and must not outlive it.
const core::Json& Turns(const ApiCall& call) {
  return call.economy["miniGames"]["minigame_config_list"];
}

}  // namespace

ApiReply WebViewConfig(ApiCall& call) {
  CheckUserId(call);
  // A copy, because the address below depends on the call; the shared economy keeps the bare path.
  core::Json data = call.economy["miniGames"];
  // A page of this backend is named by its path, and handed out under the address the client reached.
  const std::string url = data["minigame_url"].AsString();
  if (!url.starts_with("http://") && !url.starts_with("https://") && !call.origin.empty()) {
    data.Set("minigame_url", fmt::format("{0}/{1}", call.origin, url));
  }
  return {.data = std::move(data)};
}

// The client names the turn it claims, counted from 1, and only the next one is paid. After two
// paid turns, 3 is accepted, while 2 sent again or 4 is answered kNotDue and changes nothing.
ApiReply WebViewAward(ApiCall& call) {
  CheckUserId(call);
  const int claimed = IntParam(call.params, "reward_count");
  const core::Json& turns = Turns(call);
  const int total = static_cast<int>(turns.Size());
  Today& today = call.player.today;
  // Also keeps the index below within the list: past this check `due` is at most `total`. An empty
  // list refuses every claim here.
  if (today.miniGameTurns >= total) {
    return {.code = kNotDue, .msg = "Today's mini-game rewards are all collected."};
  }
  const int due = today.miniGameTurns + 1;
  if (claimed != due) {
    return {.code = kNotDue,
            .msg = fmt::format("The mini-game turn to claim is {0}, not {1}.", due, claimed)};
  }
  // Turns count from 1 and the list from 0, so the third turn reads entry 2. Only its "num" is
  // credited; the whole object goes back in the reply. With 5 turns in all, 2 then remain.
  const core::Json& gold = turns[static_cast<std::size_t>(due - 1)]["reward_gold"];
  call.player.gold += gold["num"].AsDecimal();
  today.miniGameTurns = due;
  return {.data = core::Json::Object({{"remaining_reward_count", total - due}, {"reward_gold", gold}})};
}

ApiReply WebViewTime(ApiCall& call) {
  CheckUserId(call);
  const int seconds = IntParam(call.params, "webview_time");
  // The limits are inclusive: 1 and 86400 pass, 0 and 86401 are refused.
  if (seconds <= 0 || seconds > kLongestReport) {
    throw WrongParams(fmt::format("The request's webview_time must be 1 to {0} seconds.", kLongestReport));
  }
  // Reports add up, so each must hold only the time since the one before: 60 and then 30 give 90.
  call.player.today.miniGameSeconds += seconds;
  return {.data = core::Json::Object({{"today_seconds", call.player.today.miniGameSeconds}})};
}

// The page needs no other file, and its script sends no request: the score lives only in the page
// and has no effect on rewards. A balloon climbs 3 pixels every 30 ms and is removed above -90,
// when its 80 pixels have left the field. The raw string ends at the first closing parenthesis
// followed by a double quote, so the page's text must not contain that pair.
std::string MiniGamePage() {
  return R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Goldlink mini-games</title>
<style>
  body { margin: 0; font-family: sans-serif; background: linear-gradient(#4FC3F7, #D9F6FF); color: #5B3A1E;
         text-align: center; user-select: none; }
  h1 { color: #fff; text-shadow: 0 3px 0 #A35005; margin: 24px 0 4px; }
  p { margin: 4px 0 16px; }
  #field { position: relative; width: min(92vw, 520px); height: 60vh; margin: 0 auto; border-radius: 32px;
           background: #8BD450; box-shadow: inset 0 -12px 0 #5DB83C; overflow: hidden; }
  .balloon { position: absolute; width: 64px; height: 80px; border-radius: 50% 50% 46% 46%; cursor: pointer; }
  #score { font-size: 28px; font-weight: bold; }
</style>
</head>
<body>
<h1>Balloon Pop</h1>
<p>Pop the balloons! Your reward turns count down in the game while you play.</p>
<div id="score">0</div>
<div id="field"></div>
<script>
  const field = document.getElementById('field');
  const score = document.getElementById('score');
  const colours = ['#FF4D4D', '#FFD23F', '#3AA0F0', '#FF9F1C', '#8E6CE8'];
  let popped = 0;
  function launch() {
    const balloon = document.createElement('div');
    balloon.className = 'balloon';
    balloon.style.background = colours[Math.floor(Math.random() * colours.length)];
    balloon.style.left = Math.floor(Math.random() * (field.clientWidth - 64)) + 'px';
    let y = field.clientHeight;
    balloon.style.top = y + 'px';
    balloon.onclick = () => { popped += 1; score.textContent = popped; balloon.remove(); };
    field.appendChild(balloon);
    const rise = setInterval(() => {
      y -= 3;
      balloon.style.top = y + 'px';
      if (y < -90) { clearInterval(rise); balloon.remove(); }
    }, 30);
  }
  setInterval(launch, 700);
</script>
</body>
</html>
)";
}

}  // namespace backend

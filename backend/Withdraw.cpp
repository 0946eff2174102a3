// Cash-out, for the gold and for the invitation balance: the configuration of the payout methods and their
// tiers, the order, the records, and the lucky offer. An order is checked against its method, its tier and
// the balance, and the debit and its record land together in the request's transaction. No money moves:
// an order waits in review and is then paid, or fails and gives the price back, by the rules below.
#include <algorithm>
#include <cctype>
#include <string>

#include <fmt/core.h>

#include "backend/Api.h"
#include "backend/BackendTime.h"
#include "backend/DayRollover.h"
#include "backend/Economy.h"
#include "backend/Envelope.h"
#include "backend/PushChannel.h"

namespace backend {
namespace {

// The ad_space of a request that asks for the state of the lucky offer without reporting a video.
constexpr int kPlainCheck = -1;
// Stands in when the economy's reviewSeconds is not a number.
constexpr int kDefaultReviewSeconds = 120;
/// The records list the orders of this many days.
constexpr std::int64_t kRecordDays = 7;
// A larger page_size is refused, not cut down to this.
constexpr int kLongestPage = 100;

/// The economy's section of a wallet's cash-out.
const core::Json& Section(const core::Json& economy, Wallet wallet) {
  return economy[wallet == Wallet::Gold ? "withdraw" : "inviteWithdraw"];
}

// A method needs both its number in payout_type_config and an entry with that id in
// withdraw_config; null if either is lacking. The pointer leads into the economy's JSON and copies
// nothing, so it must not outlive it.
const core::Json* FindMethod(const core::Json& section, int method) {
  const core::Json& offered = section["payout_type_config"];
  bool isOffered = false;
  for (std::size_t i = 0; offered.IsArray() && i < offered.Size(); ++i)
    isOffered = isOffered || (offered[i].IsNumber() && offered[i].AsInt() == method);
  if (!isOffered) return nullptr;
  const core::Json& methods = section["withdraw_config"];
  for (std::size_t i = 0; methods.IsArray() && i < methods.Size(); ++i) {
    if (methods[i]["id"].IsNumber() && methods[i]["id"].AsInt() == method) return &methods[i];
  }
  return nullptr;
}

// Anything but an array counts as an empty list, and entries that are no numbers are passed over.
bool Contains(const core::Json& numbers, int value) {
  for (std::size_t i = 0; numbers.IsArray() && i < numbers.Size(); ++i) {
    if (numbers[i].IsNumber() && numbers[i].AsInt() == value) return true;
  }
  return false;
}

core::Decimal Balance(const Player& player, Wallet wallet) {
  return wallet == Wallet::Gold ? player.gold : player.inviteBalance;
}

// The writable counterpart of Balance: debits and refunds both go through it, so they reach the
// same wallet.
core::Decimal& BalanceOf(Player& player, Wallet wallet) {
  return wallet == Wallet::Gold ? player.gold : player.inviteBalance;
}

/// A text param that may be null or missing: empty then.
std::string OptionalText(const core::Json& params, std::string_view name) {
  const core::Json& value = params[name];
  if (value.IsNull()) return {};
  if (!value.IsString()) throw WrongParams(fmt::format("The request's {0} must be a text.", name));
  return value.AsString();
}

/// A number that the client may send as a text, as the record query's page.
int NumberOrText(const core::Json& params, std::string_view name) {
  const core::Json& value = params[name];
  if (value.IsString()) {
    try {
      std::size_t used = 0;
      const int number = std::stoi(value.AsString(), &used);
      // stoi stops at the first character it can't use, so the whole text must have been consumed:
      // "12a" gives 12 with 2 of 3 characters used and is refused. A text without digits or beyond
      // the int range throws and ends in the same refusal.
      if (used == value.AsString().size()) return number;
    } catch (const std::exception&) {
      // refused below
    }
    throw WrongParams(fmt::format("The request's {0} must be a whole number.", name));
  }
  return IntParam(params, name);
}

std::string Digits(const std::string& text) {
  std::string digits;
  for (const char c : text) {
    // isdigit is undefined for a negative char, which a byte of a non-ASCII character can be,
    // hence the cast.
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
  }
  return digits;
}

// Tests the number of digits and the characters around them, not the check digits: 000.000.000-00
// passes.
bool IsCpf(const std::string& text) {
  return Digits(text).size() == 11 && text.find_first_not_of("0123456789.- ") == std::string::npos;
}

// The range leaves room for a country code: two digits before an 11-digit number make 13. Unlike
// in a CPF, a dot is not allowed here.
bool IsPhone(const std::string& text) {
  const std::size_t digits = Digits(text).size();
  return digits >= 10 && digits <= 13 && text.find_first_not_of("0123456789+-() ") == std::string::npos;
}

bool IsEmail(const std::string& text) {
  const auto at = text.find('@');
  return at != std::string::npos && at > 0 && text.find('.', at + 2) != std::string::npos &&
         text.back() != '.' && text.find(' ') == std::string::npos;
}

/// What the payment provider would say of the order's account: a CPF of 11 digits, a PIX key of its type,
/// an e-mail for PayPal, an e-mail or a phone for Pagbank.
bool ProviderAccepts(const Order& order) {
  // PIX needs a valid CPF whatever the key's type, and a type other than phone or e-mail has its
  // key tested as a CPF. A method without a case is refused, so a new one needs its own case or
  // its orders fail.
  switch (order.method) {
    case kPayPal: return IsEmail(order.account.account);
    case kPix:
      if (!IsCpf(order.account.cpf)) return false;
      if (order.account.type == kPhoneAccount) return IsPhone(order.account.account);
      if (order.account.type == kEmailAccount) return IsEmail(order.account.account);
      return IsCpf(order.account.account);
    case kPagbank:
      return IsCpf(order.account.cpf) && (IsEmail(order.account.account) || IsPhone(order.account.account));
    default: return false;
  }
}

/// Settles the orders whose review is over: paid, which confirms the account, or failed, which gives the
/// price back and tells the player's client of the balance.
void SettleOrders(Player& player, const ApiCall& call, std::vector<ApiPush>& pushes) {
  // Orders of both wallets wait as long as the "withdraw" section says; the invitation section has
  // no say in it.
  const core::Json& seconds = call.economy["withdraw"]["reviewSeconds"];
  const int review = seconds.IsNumber() ? seconds.AsInt() : kDefaultReviewSeconds;
  for (Order& order : player.orders) {
    // With a review of 120 seconds, an order created at 1000 is settled from 1120 on. Just orders
    // in review get past this line and both outcomes change the status, so an order is settled
    // once and its price can't be given back twice.
    if (order.status != OrderStatus::InReview || order.createdAt + review > call.now) continue;
    if (ProviderAccepts(order)) {
      order.status = OrderStatus::Paid;
      order.reason = FailureReason::None;
      // New orders are appended, so the loop runs from the oldest to the newest and the latest
      // paid account of a method replaces the earlier ones.
      player.confirmedAccounts[order.method] = order.account;
      // An order without holder details leaves those confirmed earlier in place.
      if (order.kyc) player.confirmedKyc = order.kyc;
      continue;
    }
    order.status = OrderStatus::Failed;
    order.reason = FailureReason::InvalidAccount;
    // A lucky order has the price 0: it fails without a refund or a notice.
    if (order.price <= 0) continue;
    BalanceOf(player, order.wallet) += order.price;
    if (order.wallet == Wallet::Gold) {
      // The notice carries the amount given back, not the new balance.
      pushes.push_back({player.id, kGoldNotice, core::Json::Object({{"award_amount", order.price}})});
    } else {
      pushes.push_back({player.id, kInviteBalanceNotice, core::Json::Object({{"banknote", order.price}})});
    }
  }
}

// Null until an order of this method has been paid; an account that was merely entered, or whose
// order failed, doesn't appear.
core::Json ConfirmedAccount(const Player& player, int method, bool withType) {
  const auto found = player.confirmedAccounts.find(method);
  if (found == player.confirmedAccounts.end()) return nullptr;
  core::Json item = core::Json::Object();
  if (withType) item.Set("account_type", found->second.type);
  item.Set("account", found->second.account);
  item.Set("cpf_id", found->second.cpf);
  return item;
}

ApiReply Config(ApiCall& call, Wallet wallet) {
  CheckUserId(call);
  Player& player = call.player;
  ApiReply reply;
  // Settling comes first, so that the confirmed accounts and the balance below include the orders
  // whose review has just ended.
  SettleOrders(player, call, reply.pushes);
  const core::Json& section = Section(call.economy, wallet);
  // The method of the latest order of this wallet, else the first on offer.
  int checked = section["payout_type_config"][0].IsNumber() ? section["payout_type_config"][0].AsInt() : 0;
  // Runs from the newest order back and skips methods that are no longer on offer, since the
  // client could not preselect them.
  for (auto order = player.orders.rbegin(); order != player.orders.rend(); ++order) {
    if (order->wallet != wallet || !FindMethod(section, order->method)) continue;
    checked = order->method;
    break;
  }
  core::Json kyc = nullptr;
  if (player.confirmedKyc) {
    kyc = core::Json::Object({{"name", player.confirmedKyc->name},
                              {"phone", player.confirmedKyc->phone},
                              {"email", player.confirmedKyc->email}});
  }
  // The current_get_gold figure is the gold balance for both wallets, and is_pop_ups is 1 while a
  // rating is due and not yet given.
  reply.data = core::Json::Object({
      {"area_code", section["area_code"]},
      {"checked_payout_type", checked},
      {"confirm_account", core::Json::Object({{"pagbank", ConfirmedAccount(player, kPagbank, false)},
                                              {"paypal", ConfirmedAccount(player, kPayPal, false)},
                                              {"eth", nullptr},
                                              {"pix", ConfirmedAccount(player, kPix, true)},
                                              {"kyc", std::move(kyc)}})},
      {"exchange_rate", section["exchange_rate"]},
      {"payout_type_config", section["payout_type_config"]},
      {"withdraw_config", section["withdraw_config"]},
      {"current_get_gold", Balance(player, Wallet::Gold)},
      {"document_type_config", core::Json::Object()},
      {"is_pop_ups", player.ratingDue && !player.rated ? 1 : 0},
  });
  return reply;
}

// The offer ends at endsAt itself, and a cleared offer has endsAt 0, which counts as over.
bool IsLuckyOn(const Player& player, std::int64_t now) {
  return player.lucky.endsAt > now;
}

// True only if each listed video has been reported. An empty or missing list leaves nothing to
// watch, so it gives true as well.
bool AllLuckyAdsDone(const Player& player, const core::Json& economy) {
  const core::Json& spaces = economy["luckyWithdraw"]["adSpaces"];
  for (std::size_t i = 0; spaces.IsArray() && i < spaces.Size(); ++i) {
    const int space = spaces[i].AsInt();
    if (std::find(player.lucky.adSpacesDone.begin(), player.lucky.adSpacesDone.end(), space) ==
        player.lucky.adSpacesDone.end())
      return false;
  }
  return true;
}

/// The amount that the order names, which picks the tier: the order carries no tier id.
core::Decimal OrderAmount(const core::Json& params) {
  const core::Json& amount = params["amount"];
  if (!amount.IsObject() || !amount["num"].IsNumber()) {
    throw WrongParams("The request's amount must be a reward item with a number in num.");
  }
  return amount["num"].AsDecimal();
}

/// The first tier of the method that pays exactly that amount; null without one.
const core::Json* FindTier(const core::Json& method, const core::Decimal& amount) {
  const core::Json& tiers = method["level_infos"];
  for (std::size_t i = 0; tiers.IsArray() && i < tiers.Size(); ++i) {
    if (tiers[i]["amount"]["num"].IsNumber() && tiers[i]["amount"]["num"].AsDecimal() == amount)
      return &tiers[i];
  }
  return nullptr;
}

// Checks the params, settles older orders, then takes either the lucky or the tier path, and
// records the order last. Bad params throw, whereas a valid request that can't be met now gets
// kNotDue. Whatever changes the offer or the balance must stay behind the checks of its path, so
// that a refused order costs nothing.
ApiReply CreateOrder(ApiCall& call, Wallet wallet) {
  CheckUserId(call);
  Player& player = call.player;
  const core::Json& params = call.params;
  const int methodId = IntParam(params, "payout_type");
  const core::Json* method = FindMethod(Section(call.economy, wallet), methodId);
  if (!method) throw WrongParams("The request's payout_type is not a payout method on offer.");
  const int accountType = IntParam(params, "account_type");
  if (!Contains((*method)["account_type_config"], accountType)) {
    throw WrongParams("The request's account_type is not offered for this payout method.");
  }
  const std::string account = TextParam(params, "account");
  if (account.empty()) throw WrongParams("The request's account must not be empty.");
  const std::string cpf = OptionalText(params, "cpf_id");
  // PayPal orders go without a CPF; every other method needs one.
  if (methodId != kPayPal && cpf.empty()) throw WrongParams("The request's cpf_id must not be empty.");
  std::optional<Kyc> kyc;
  // Holder details are read only when the method asks for them; otherwise the order has none, even
  // if the request sent some.
  if ((*method)["kyc_necessary"].IsBool() && (*method)["kyc_necessary"].AsBool()) {
    kyc = Kyc{OptionalText(params, "name"), OptionalText(params, "phone"), OptionalText(params, "email")};
    if (kyc->name.empty() || kyc->phone.empty() || kyc->email.empty()) {
      throw WrongParams("This payout method needs the holder's name, phone and e-mail.");
    }
  }
  const int isLucky = IntParam(params, "is_lucky");
  if (isLucky != 0 && isLucky != 1) throw WrongParams("The request's is_lucky must be 0 or 1.");
  const core::Decimal amount = OrderAmount(params);

  ApiReply reply;
  // This precedes the balance check, so that a refund falling due now already counts towards the
  // new order.
  SettleOrders(player, call, reply.pushes);
  // Stays 0 on the lucky path, which debits nothing; SettleOrders relies on that to give nothing
  // back if such an order fails.
  int price = 0;
  if (isLucky == 1) {
    const core::Json& lucky = call.economy["luckyWithdraw"];
    if (wallet != Wallet::Gold) throw WrongParams("A lucky withdrawal is paid from the gold's side only.");
    if (!IsLuckyOn(player, call.now)) return {.code = kNotDue, .msg = "The lucky withdrawal is over."};
    if (!AllLuckyAdsDone(player, call.economy)) {
      return {.code = kNotDue, .msg = "Watch both videos before you redeem the lucky withdrawal."};
    }
    if (methodId != lucky["payout_type"].AsInt()) {
      throw WrongParams("The lucky withdrawal is paid through its own payout method.");
    }
    // Only the first entry of the lucky withdraw_config is searched, whereas a usual order takes
    // its tiers from the method found above.
    if (!FindTier(lucky["withdraw_config"][0], amount)) {
      throw WrongParams("The request's amount is not the lucky withdrawal's.");
    }
    // Clearing the offer makes it redeemable once and drops the watched videos. The counter
    // outlives it and keeps OfferLuckyWithdrawOnWin from offering again.
    player.lucky = {};
    ++player.luckyRedeemed;
  } else {
    const core::Json* tier = FindTier(*method, amount);
    if (!tier) throw WrongParams("No tier of this payout method pays the request's amount.");
    price = (*tier)["gold"].AsInt();
    // A balance equal to the price is enough and leaves 0.
    if (Balance(player, wallet) < core::Decimal(price)) {
      return {.code = kNotDue,
              .msg = wallet == Wallet::Gold ? "Not enough gold for this withdrawal."
                                            : "Not enough invitation balance for this withdrawal."};
    }
    BalanceOf(player, wallet) -= price;
  }
  const int id = ++player.lastOrderId;
  // The price is stored with the order, so a refund equals the debit even if the economy's tier
  // changes meanwhile. A PayPal order keeps its account in the cpf field too, as it may come
  // without a CPF.
  player.orders.push_back({.id = id,
                           .wallet = wallet,
                           .method = methodId,
                           .account = {accountType, account, methodId == kPayPal ? account : cpf},
                           .kyc = kyc,
                           .amount = amount,
                           .price = price,
                           .createdAt = call.now,
                           .status = OrderStatus::InReview,
                           .reason = FailureReason::InReview});
  ++player.today.orders;
  // The id is padded to eight digits, 42 giving GL00000042. QueryOrders builds the same code from
  // the stored id, so the two formats must stay alike. The balance is read after the debit.
  reply.data = core::Json::Object({{"custom_code", fmt::format("GL{0:08}", id)},
                                   {"pay_id", id},
                                   {"user_wealth", GoldItem(Balance(player, wallet))}});
  return reply;
}

const char* MethodName(int method) {
  switch (method) {
    case kPayPal: return "PayPal";
    case kPix: return "PIX";
    case kPagbank: return "Pagbank";
    default: return "";
  }
}

// Turns the day count into a date by integer arithmetic. Years are counted from 1 March, which
// puts the leap day at the end of a year; 719468 is the number of days from 0000-03-01 to
// 1970-01-01.
std::string PaymentTime(std::int64_t unixSeconds) {
  const std::int64_t day = DayOf(unixSeconds);
  const int seconds = static_cast<int>(unixSeconds - StartOfDay(unixSeconds));
  // The civil date of a day count (days since 1970-01-01).
  const std::int64_t z = day + 719468;
  // An era is 400 years, or 146097 days. Division truncates toward zero, so a negative count is
  // first lowered by 146096 to round down.
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // The year within the era, with the leap days taken out. Day 19782 gives z 739250, era 5 and doe
  // 8765, so (8765 - 6) / 365 makes year 23.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months from March on, in the 153-day pattern of five months. In the example doy is 365, so mp
  // is 11 and d is 365 - 337 + 1 = 29.
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  // March to December are mp 0 to 9, January and February 10 and 11. The latter two belong to the
  // next calendar year, hence the 1 added below: the example ends as 2024-02-29.
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2 ? 1 : 0);
  return fmt::format("{0:04}-{1:02}-{2:02} {3:02}:{4:02}", y, m, d, seconds / 3600, seconds / 60 % 60);
}

ApiReply QueryOrders(ApiCall& call, Wallet wallet) {
  CheckUserId(call);
  const int page = NumberOrText(call.params, "page");
  const int pageSize = NumberOrText(call.params, "page_size");
  if (page < 1 || pageSize < 1 || pageSize > kLongestPage) {
    throw WrongParams(
        fmt::format("The request's page must be 1 or more, and its page_size 1 to {0}.", kLongestPage));
  }
  Player& player = call.player;
  ApiReply reply;
  // Settled before listing, so the records show the outcome of each review that is over by now.
  SettleOrders(player, call, reply.pushes);
  const core::Json& section = Section(call.economy, wallet);
  core::Json records = core::Json::Array();
  int skipped = 0;
  const std::int64_t since = call.now - kRecordDays * 86400;
  for (auto order = player.orders.rbegin(); order != player.orders.rend(); ++order) {
    // Filtered before counting, so the other wallet's orders and those too old take no places on a
    // page.
    if (order->wallet != wallet || order->createdAt < since) continue;
    // Page 2 with a page_size of 20 passes over the 20 newest matches. A page past the end gives
    // an empty list, not an error.
    if (skipped++ < (page - 1) * pageSize) continue;
    if (records.Size() >= static_cast<std::size_t>(pageSize)) break;
    // The method may have left the offer since the order was made; its record is still listed,
    // with an empty currency_type.
    const core::Json* method = FindMethod(section, order->method);
    // For a PIX key of the CPF type the record shows the cpf field instead of the account as
    // entered.
    const bool isCpfKey = order->method == kPix && order->account.type == kCpfAccount;
    records.Add(core::Json::Object({
        {"account", isCpfKey ? order->account.cpf : order->account.account},
        {"amount", GoldItem(order->amount)},
        {"currency_type", method ? (*method)["currency_type"] : core::Json(std::string())},
        {"failure_reason", static_cast<int>(order->reason)},
        {"payment_time", PaymentTime(order->createdAt)},
        {"payout_type", MethodName(order->method)},
        {"status", static_cast<int>(order->status)},
        {"custom_code", fmt::format("GL{0:08}", order->id)},
    }));
  }
  reply.data = std::move(records);
  return reply;
}

}  // namespace

// The gold and invitation entry points share their code and differ in the wallet, which picks the
// economy's section, the balance and the orders.
ApiReply WithdrawConfig(ApiCall& call) {
  return Config(call, Wallet::Gold);
}

ApiReply InviteWithdrawConfig(ApiCall& call) {
  return Config(call, Wallet::Invitation);
}

ApiReply WithdrawCreateOrder(ApiCall& call) {
  return CreateOrder(call, Wallet::Gold);
}

ApiReply InviteWithdrawCreateOrder(ApiCall& call) {
  return CreateOrder(call, Wallet::Invitation);
}

ApiReply WithdrawQueryOrder(ApiCall& call) {
  return QueryOrders(call, Wallet::Gold);
}

ApiReply InviteWithdrawQueryOrder(ApiCall& call) {
  return QueryOrders(call, Wallet::Invitation);
}

// Reports a watched video, or just asks, and answers with the state of the offer either way.
// Nothing is paid here: the redemption is an order with is_lucky 1, which CreateOrder lets through
// once all the videos are done.
ApiReply LuckyWithdraw(ApiCall& call) {
  CheckUserId(call);
  Player& player = call.player;
  const core::Json& lucky = call.economy["luckyWithdraw"];
  const int adSpace = IntParam(call.params, "ad_space");
  if (adSpace != kPlainCheck && !Contains(lucky["adSpaces"], adSpace)) {
    throw WrongParams("The request's ad_space is -1 or one of the lucky withdrawal's videos.");
  }
  const bool isOn = IsLuckyOn(player, call.now);
  if (adSpace != kPlainCheck) {
    // Only a report is refused without an offer; a plain check goes on and gets the switched-off
    // values.
    if (!isOn) return {.code = kNotDue, .msg = "There is no lucky withdrawal on offer."};
    auto& done = player.lucky.adSpacesDone;
    // A video reported twice is kept once, so a repeated request is harmless.
    if (std::find(done.begin(), done.end(), adSpace) == done.end()) done.push_back(adSpace);
  }
  core::Json done = core::Json::Array();
  // An expired offer keeps its videos in the player's state, so they are left out here.
  if (isOn) {
    for (const int space : player.lucky.adSpacesDone) done.Add(space);
  }
  const bool allDone = isOn && AllLuckyAdsDone(player, call.economy);
  // The is_false_withdrawal flag needs a running offer and an earlier redemption, so it stays
  // false during a player's first offer.
  return {.data = core::Json::Object({
              {"ad_space_done", std::move(done)},
              {"is_done_all_ad", allDone},
              {"is_false_withdrawal", isOn && player.luckyRedeemed > 0},
              {"is_pop_lucky_withdrawal", isOn},
              {"payout_type", isOn ? lucky["payout_type"] : core::Json(0)},
              {"withdraw_config", isOn ? lucky["withdraw_config"] : core::Json::Array()},
              {"remaining_time", isOn ? static_cast<int>(player.lucky.endsAt - call.now) : 0},
          })};
}

// Starts the offer without asking whether one is due, and replaces a running one along with its
// watched videos. It lasts to the end of the day: started at 23:00, it runs for one hour. The
// caller has to pass on the returned push.
ApiPush StartLuckyOffer(Player& player, std::int64_t now) {
  player.lucky = {.endsAt = StartOfDay(now) + kSecondsADay};
  return {.userId = player.id,
          .notifyType = kLuckyWithdrawNotice,
          .extraParams = core::Json::Object({{"is_display", true}})};
}

std::optional<ApiPush> OfferLuckyWithdrawOnWin(Player& player, const ApiCall& call) {
  // Both tests are needed: an expired offer keeps its endsAt, but a redeemed one is cleared to 0
  // and is known by the counter alone.
  const bool everOffered = player.lucky.endsAt != 0 || player.luckyRedeemed != 0;
  // The count must match exactly, so a player already past it gets no offer from here.
  if (everOffered || player.totalWins != call.economy["luckyWithdraw"]["offerAfterWins"].AsInt()) return {};
  return StartLuckyOffer(player, call.now);
}

}  // namespace backend

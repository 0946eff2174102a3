// The player's records as JSON, the form in which the database keeps them.
#pragma once

#include "backend/Player.h"
#include "core/Describe.h"

namespace backend {

// Boost.Describe sees only the members named in these lists, so a field added to a struct in
// Player.h has to be added here too, or code that walks the description passes over it. The empty
// parentheses say that a struct has no described bases. The macros must stand in the namespace of
// the structs. Because the member names are part of the description, renaming a field also changes
// the name under which it is described.
BOOST_DESCRIBE_STRUCT(Today, (),
                      (day, loggedIn, unannounced, levelsCleared, tilesMatched, propsUsed, spins,
                       wheelProgress, lastPrizeDraws, lastPrizeAwards, lastPrizeSlot, lastPrizeGold, wins,
                       bigRewards, balloons, miniGameTurns, miniGameSeconds, orders, taskStars,
                       collectedTasks, openedChests))
BOOST_DESCRIBE_STRUCT(PayoutAccount, (), (type, account, cpf))
BOOST_DESCRIBE_STRUCT(Kyc, (), (name, phone, email))
BOOST_DESCRIBE_STRUCT(Order, (), (id, wallet, method, account, kyc, amount, price, createdAt, status, reason))
BOOST_DESCRIBE_STRUCT(LuckyOffer, (), (endsAt, adSpacesDone))
BOOST_DESCRIBE_STRUCT(Friend, (), (id, joinedAt, active))
BOOST_DESCRIBE_STRUCT(AnsweredRequest, (), (nonce, params, data))
BOOST_DESCRIBE_STRUCT(SecretSalt, (), (salt, expiresAt))
BOOST_DESCRIBE_STRUCT(Session, (), (tokenHash, secrets))
BOOST_DESCRIBE_STRUCT(Player, (),
                      (id, device, name, inviteCode, session, gold, level, stars, props, guidesDone, card,
                       cardProgress, nextBalloonGold, totalWins, ratingDue, rated, today, answered, invitedBy,
                       inviteBalance, inviteEarnings, friends, orders, lastOrderId, confirmedAccounts,
                       confirmedKyc, lucky, luckyRedeemed))

}  // namespace backend

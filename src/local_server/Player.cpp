/*
 * Does the arithmetic of one account in memory: level, stamina, wallet, friend limit and sale
 * price. The level is not stored but worked out from the experience, and the stamina limit follows
 * from it. Stamina moves with time only when `regainStamina` is called.
 */
#include "local_server/Player.h"

#include <algorithm>

#include "data/Formulas.h"
#include "local_server/Refusal.h"

namespace emberlyn::local_server {
namespace {

/// Every amount has to fit the client's integers.
int cappedSum(int a, int b) {
    // Adding in 64 bits keeps the sum from overflowing before the cap is applied.
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{a} + b, 999'999'999));
}

}  // namespace

int Player::level() const {
    return playerExpToLv(exp);
}

int Player::maxFriends() const {
    // Level 7 gives 20 + 3 = 23; from level 60 on it stays at 50.
    return std::min(20 + level() / 2, 50);
}

bool Player::isInATeam(int playerMonsterId) const {
    return std::ranges::any_of(
        teams, [&](const auto& team) { return std::ranges::count(team, playerMonsterId) > 0; });
}

void Player::regainStamina(Time now) {
    const Time points = (now - staminaBase) / kSecondsPerStamina;
    if (now < staminaBase || stamina + points >= maxStamina()) return fillStamina(now);
    stamina += static_cast<int>(points);
    // The base moves by whole points only, so the seconds left over count towards the next one.
    staminaBase += points * kSecondsPerStamina;
}

void Player::fillStamina(Time now) {
    stamina = maxStamina();
    staminaBase = now;
}

void Player::gainExp(int amount, Time now) {
    const int before = level();
    exp = cappedSum(exp, amount);
    if (level() > before) fillStamina(now);
}

void Player::earn(const Wallet& amount) {
    wallet = {cappedSum(wallet.gems, amount.gems), cappedSum(wallet.gold, amount.gold),
              cappedSum(wallet.friendPoints, amount.friendPoints)};
}

void Player::pay(const Wallet& price) {
    wallet.gems -= price.gems;
    wallet.gold -= price.gold;
    wallet.friendPoints -= price.friendPoints;
    // The amounts are already taken off here, so a refused player must not be stored.
    require(wallet.gems >= 0 && wallet.gold >= 0 && wallet.friendPoints >= 0,
            "the price cannot be paid");
}

int levelOf(const OwnedMonster& monster, const MonsterKind& kind) {
    return std::min(monExpToLv(monster.exp, kind.expType), kind.maxLevel);
}

int salePriceOf(const OwnedMonster& monster, const MonsterKind& kind) {
    return kind.price * levelOf(monster, kind);
}

}  // namespace emberlyn::local_server

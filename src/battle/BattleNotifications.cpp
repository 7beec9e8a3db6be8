/*
 * Wraps attacks in a Value for a notification and unwraps them, giving empty attacks when it holds
 * none.
 */
#include "battle/BattleNotifications.h"

namespace emberlyn::battle_notification {

Value attacksToValue(const PlayerAttacks& attacks) {
    return Value::holding(attacks);
}

PlayerAttacks attacksFromValue(const Value& value) {
    const auto* attacks = value.held<PlayerAttacks>();
    return attacks ? *attacks : PlayerAttacks{};
}

}  // namespace emberlyn::battle_notification

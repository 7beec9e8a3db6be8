/*
 * Turns the owner's list of debuffs into a column of icons with the turns left beside them.
 * `addRows` walks the list, takes the picture from `iconOf` and the number from `turnsText`, and
 * hands the finished icon to the base board.
 */
#include "battle_scene/enemies/MonsterDebufferBoard.h"

#include <optional>

#include "battle/enemies/Monster.h"
#include "data/TextHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace emberlyn {
namespace {

std::optional<int> iconOf(MonsterDebufferType type) {
    switch (type) {
        case MonsterDebufferType::Poison: return 1;
        case MonsterDebufferType::TurnDelay: return 2;
        case MonsterDebufferType::BreakDefend: return 18;
        case MonsterDebufferType::ChangeAttribute: return 25;
    }
    // A type without a picture gets no icon; `addRows` passes over it.
    return std::nullopt;
}

/// A delay needs no number: the enemy's own counter shows it.
std::string turnsText(const MonsterDebuffer& debuffer) {
    const bool counts = debuffer.maxTurn != MonsterDebuffer::kEndless &&
                        debuffer.debuffType != MonsterDebufferType::TurnDelay;
    return counts ? iToS(debuffer.turnLeft) : "";
}

}  // namespace

Ref<MonsterDebufferBoard> MonsterDebufferBoard::create(const Monster& owner) {
    return createNode<MonsterDebufferBoard>(owner);
}

bool MonsterDebufferBoard::init(const Monster& owner) {
    if (!EffectIconBoard::init()) return false;
    // Not owned, and read again whenever rows are added, so the monster must outlive the board.
    owner_ = &owner;
    return true;
}

void MonsterDebufferBoard::addRows(const GameData&, bool animateLast) {
    const auto& debuffers = owner_->debuffers;
    for (size_t row = 0; row < debuffers.size(); ++row) {
        const MonsterDebuffer& debuffer = *debuffers[row];
        const auto picture = iconOf(debuffer.debuffType);
        if (!picture) continue;
        const Ref<Sprite> icon = createIcon(*picture);
        icon->setTag(debuffer.index);
        // The place follows the index in the list, so a debuff without a picture leaves its row
        // empty.
        icon->setPosition(5, -35 - row * (icon->getHeight() + 2));
        // If the last debuff has no picture, no icon is animated.
        addIcon(icon, turnsText(debuffer), 20, animateLast && row + 1 == debuffers.size());
    }
}

void MonsterDebufferBoard::fadeOut(float duration) {
    for (const auto& child : getChildren()) child->runAction(act::fadeOut(duration));
}

}  // namespace emberlyn

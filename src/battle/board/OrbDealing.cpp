/*
 * Draws the attributes of new orbs at random. A regeneration buffer comes before the battle's list
 * of choices, and an open choice falls back to any orb. Extra combos add a chance to repeat the
 * orb before.
 */
#include "battle/board/OrbDealing.h"

#include <algorithm>
#include <array>

#include "battle/GameData.h"
#include "engine/base/Random.h"

namespace emberlyn {

namespace {

// A list holding nothing but None counts as no restriction.
bool allowsAnyOrb(const std::vector<Attribute>& choices) {
    return choices.empty() || (choices.size() == 1 && choices.front() == Attribute::None);
}

}  // namespace

Attribute randomOrb() {
    return static_cast<Attribute>(Random::below(kOrbKinds) + 1);
}

Attribute drawOrb(const std::vector<Attribute>& choices) {
    if (allowsAnyOrb(choices)) return randomOrb();
    const Attribute drawn = choices[Random::below(static_cast<int>(choices.size()))];
    return isOrb(drawn) ? drawn : randomOrb();
}

Attribute dealOrb(const GameData& data) {
    for (const BufferToPlayer& buffer : data.buffersToPlayer) {
        if (buffer.bufferType == BufferToPlayerType::TileRegen) {
            return buffer.getActiveTileRegenAttribute(data.regenAttributes);
        }
    }
    return drawOrb(data.regenAttributes);
}

int extraComboRepeatChance(int startNumber) {
    static constexpr std::array kChances{0, 0, 0, 1, 2, 3, 4, 5, 6, 8, 10, 13, 17};
    // With four ordinary runs the first extra combo is number 5, which gives 3 per cent. From 12
    // on it stays at 17.
    return kChances[std::clamp<int>(startNumber, 0, kChances.size() - 1)];
}

std::vector<Attribute> dealExtraComboOrbs(const GameData& data, int length, int startNumber) {
    // Repeating would distort a draw that a buffer or list restricts, so it needs an open choice.
    const bool unrestricted = !data.isBufferTypeAlreadyInPlayer(BufferToPlayerType::TileRegen) &&
                              allowsAnyOrb(data.regenAttributes);
    std::vector<Attribute> orbs;
    for (int i = 0; i < length; ++i) {
        const bool repeats =
            unrestricted && i > 0 && Random::below(100) < extraComboRepeatChance(startNumber);
        orbs.push_back(repeats ? orbs.back() : dealOrb(data));
    }
    return orbs;
}

}  // namespace emberlyn

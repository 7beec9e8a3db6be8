#pragma once

#include <vector>

#include "data/Attribute.h"

namespace emberlyn {

/// One run: two or more orbs of one attribute in a row of a path.
struct PlayerAttack {
    Attribute attribute{};
    int startIndex = 0;  ///< Where the run starts in the list of points it was cut from.
    int length = 0;
    float multiplier = 1;  ///< 1 plus the strengthening of each of its orbs.

    int lastIndex() const { return startIndex + length - 1; }
    bool operator==(const PlayerAttack&) const = default;
};

using PlayerAttacks = std::vector<PlayerAttack>;

}  // namespace emberlyn

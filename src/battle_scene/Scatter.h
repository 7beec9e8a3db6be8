#pragma once

#include "engine/base/Random.h"

namespace emberlyn {

/// A distance for a visual effect: `least` plus a random whole number below `spread`, to either
/// side. An empty spread adds nothing.
inline int scatter(int spread, int least = 0) {
    const int distance = least + Random::below(spread);
    return Random::next32() % 2 == 0 ? -distance : distance;
}

}  // namespace emberlyn

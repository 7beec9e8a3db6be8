/*
 * Turns draws into a sign, by their lowest bit, or into a float scaled by 2^-31, so that a draw of
 * 2^30 lands midway between low and high.
 */
#include "data/RandomHelpers.h"

#include "engine/base/Random.h"

namespace emberlyn {

int randSign() {
    return (Random::next48() & 1) == 0 ? 1 : -1;
}

float randRange(float low, float high) {
    return low + static_cast<float>(Random::next48()) * (high - low) * 0x1p-31f;
}

}  // namespace emberlyn

/*
 * Keeps two independent streams of numbers: a Mersenne Twister that a caller's function can stand
 * in for, and a 48-bit generator with its own state. Seeding or drawing from one leaves the other
 * as it was.
 */
#include "engine/base/Random.h"

#include <cstdlib>
#include <random>
#include <utility>

namespace emberlyn::Random {
namespace {

std::mt19937& generator32() {
    static std::mt19937 generator{std::random_device()()};
    return generator;
}

std::function<std::uint32_t()>& replacement32() {
    static std::function<std::uint32_t()> source;
    return source;
}

// A state of our own, so that no library's use of the generator disturbs the game's draws.
unsigned short state48[3] = {0x330E, 0, 0};

}  // namespace

std::uint32_t next32() {
    // The generator does not advance while a replacement is set, so it later resumes where it
    // stopped.
    if (replacement32()) return replacement32()();
    return static_cast<std::uint32_t>(generator32()());
}

int below(int bound) {
    // With a bound of 6, a draw of 20 gives 2.
    return bound > 0 ? static_cast<int>(next32() % static_cast<std::uint32_t>(bound)) : 0;
}

void seed32(std::uint32_t seed) {
    generator32().seed(seed);
}

void replace32(std::function<std::uint32_t()> source) {
    replacement32() = std::move(source);
}

std::int32_t next48() {
    return static_cast<std::int32_t>(nrand48(state48));
}

// Bits of the seed above the lowest 32 are dropped: 0x12345678 gives the state {0x330E, 0x5678,
// 0x1234}.
void seed48(std::int64_t seed) {
    state48[0] = 0x330E;
    state48[1] = static_cast<unsigned short>(seed);
    state48[2] = static_cast<unsigned short>(seed >> 16);
}

}  // namespace emberlyn::Random

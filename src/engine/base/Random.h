#pragma once

#include <cstdint>
#include <functional>

/// The game's two random generators, for the main thread.
namespace emberlyn::Random {

/// The uniform 32-bit generator. It is seeded by the system unless seed32 is called.
std::uint32_t next32();
/// next32 reduced by modulo; 0 when `bound` is not positive.
int below(int bound);
void seed32(std::uint32_t seed);
/// Takes the uniform numbers from `source` in place of the generator, until called with none.
void replace32(std::function<std::uint32_t()> source);

/// The standard 48-bit generator: as lrand48 (31 bits) and srand48.
std::int32_t next48();
void seed48(std::int64_t seed);

}  // namespace emberlyn::Random

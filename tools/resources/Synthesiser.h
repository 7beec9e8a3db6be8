#pragma once

#include "resources/SoundRecipe.h"

namespace emberlyn {

inline constexpr int kSampleRate = 32000;
/// Raise this when the synthesiser's sound changes, so that existing builds make the files again.
inline constexpr int kSynthesiserVersion = 1;

/// The mono 16-bit WAV file of a score. What rings on past the end of a loop is heard at its
/// start, so that it has no seam. Throws SourceError.
std::string synthesise(const Score& score);

}  // namespace emberlyn

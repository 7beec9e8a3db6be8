#pragma once

/// Scatter for visual effects, drawn from the 48-bit generator.
namespace emberlyn {

/// +1 or -1.
int randSign();
/// Uniform in [low, high).
float randRange(float low, float high);

}  // namespace emberlyn

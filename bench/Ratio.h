#pragma once

#include <string>
#include <vector>

namespace emberlyn::bench {

/// A speed goal: one benchmark's time divided by another's from the same run, so that the verdict
/// does not depend on the machine. Define one beside its two benchmarks:
///
///     BENCHMARK(drawAll);
///     BENCHMARK(drawOne);
///     const Ratio kDrawing("Drawing all against one", "drawAll", "drawOne", 12);
///
/// A benchmark with an argument is named as Google Benchmark prints it, as in "draw/600".
struct Ratio final {
    Ratio(std::string title, std::string measured, std::string baseline, double limit);

    static std::vector<Ratio>& all();

    std::string title;
    std::string measured;
    std::string baseline;
    double limit;  ///< The highest ratio that passes.
};

}  // namespace emberlyn::bench

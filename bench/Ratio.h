#pragma once

#include <string>
#include <vector>

namespace emberlyn::bench {

/// A goal: one benchmark's time divided by another's from the same run, so that the verdict does
/// not depend on the machine. Define one beside its two benchmarks:
///
///     BENCHMARK(drawAll);
///     BENCHMARK(drawOne);
///     const Ratio kDrawing("Drawing all against one", "drawAll", "drawOne", 12);
///
/// A benchmark with an argument is named as Google Benchmark prints it, as in "draw/600". A ratio
/// may also divide two byte counts that one benchmark reports as its counters.
struct Ratio final {
    Ratio(std::string title, std::string measured, std::string baseline, double limit);
    Ratio(std::string title, std::string benchmark, std::string measuredCounter,
          std::string baselineCounter, double limit);

    static std::vector<Ratio>& all();

    std::string title;
    std::string measured;
    std::string baseline;
    double limit;  ///< The highest ratio that passes.
    /// Empty when the ratio is one of times.
    std::string benchmark;
};

/// A goal of a byte count, which a benchmark reports as a counter, that must stay under a limit.
struct Ceiling final {
    Ceiling(std::string title, std::string benchmark, std::string counter, double megabytes);

    static std::vector<Ceiling>& all();

    std::string title;
    std::string benchmark;
    std::string counter;
    double megabytes;  ///< The highest figure that passes, in units of 2^20 bytes.
};

}  // namespace emberlyn::bench

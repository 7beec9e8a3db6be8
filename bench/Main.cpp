#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <utility>

#include "Ratio.h"
#include "engine/Files.h"

namespace emberlyn::bench {

Ratio::Ratio(std::string title, std::string measured, std::string baseline, double limit)
    : title(std::move(title)),
      measured(std::move(measured)),
      baseline(std::move(baseline)),
      limit(limit) {
    all().push_back(*this);
}

std::vector<Ratio>& Ratio::all() {
    static std::vector<Ratio> ratios;
    return ratios;
}

namespace {

/// Keeps each benchmark's best CPU time, which is the one that other processes disturbed least.
class RatioReporter final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // A benchmark that gave up has no iterations.
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            const double seconds = run.cpu_accumulated_time / run.iterations;
            double& best = seconds_.emplace(run.benchmark_name(), seconds).first->second;
            best = std::min(best, seconds);
        }
    }

    /// False when a goal was missed, or should have been measured and was not.
    bool printTable(bool filtered) const {
        constexpr auto kRow = "{:<56} {:>12} {:>12} {:>7} {:>7}  {}\n";
        fmt::print(kRow, "Goal", "Measured", "Baseline", "Ratio", "Limit", "Verdict");
        bool passed = true;
        for (const Ratio& goal : Ratio::all()) {
            if (!seconds_.contains(goal.measured) || !seconds_.contains(goal.baseline)) {
                fmt::print(kRow, goal.title, "", "", "", goal.limit, "not measured");
                passed = passed && filtered;
                continue;
            }
            const double measured = seconds_.at(goal.measured);
            const double baseline = seconds_.at(goal.baseline);
            const double ratio = measured / baseline;
            fmt::print(kRow, goal.title, microseconds(measured), microseconds(baseline),
                       fmt::format("{:.2f}", ratio), goal.limit,
                       ratio <= goal.limit ? "met" : "MISSED");
            passed = passed && ratio <= goal.limit;
        }
        return passed;
    }

private:
    static std::string microseconds(double seconds) {
        return fmt::format("{:.1f} us", seconds * 1e6);
    }

    std::map<std::string, double> seconds_;
};

}  // namespace
}  // namespace emberlyn::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    std::string dataFolder = std::filesystem::temp_directory_path() / "emberlyn-bench-XXXXXX";
    if (!mkdtemp(dataFolder.data()) || !emberlyn::Files::setWritablePath(dataFolder)) {
        fmt::print(stderr, "Cannot make a data folder\n");
        return EXIT_FAILURE;
    }
    emberlyn::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::filesystem::remove_all(dataFolder);
    return reporter.printTable(!benchmark::GetBenchmarkFilter().empty()) ? EXIT_SUCCESS
                                                                         : EXIT_FAILURE;
}

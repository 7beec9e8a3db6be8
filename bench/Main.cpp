/*
 * Runs the benchmarks and judges their results against goals that were registered before main
 * began. Ratio and Ceiling objects at namespace scope add copies of themselves to their lists as
 * they are constructed. RatioReporter collects times and counters while the benchmarks run, and
 * afterwards printTable looks up the figures for each goal by benchmark name. The exit status
 * tells whether the goals were met. With the single argument kPlayQuests the program plays quests
 * instead and runs no benchmark.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "QuestMemory.h"
#include "Ratio.h"
#include "engine/services/Files.h"

namespace emberlyn::bench {

// Leaves benchmark empty, which marks the goal as one of times. The list receives a copy, made
// when all the members are set, so later changes to this object would not reach the report.
Ratio::Ratio(std::string title, std::string measured, std::string baseline, double limit)
    : title(std::move(title)),
      measured(std::move(measured)),
      baseline(std::move(baseline)),
      limit(limit) {
    all().push_back(*this);
}

// Both counters come from the one named benchmark, and that name being non-empty is what makes
// figuresOf read counters instead of times.
Ratio::Ratio(std::string title, std::string benchmark, std::string measuredCounter,
             std::string baselineCounter, double limit)
    : title(std::move(title)),
      measured(std::move(measuredCounter)),
      baseline(std::move(baselineCounter)),
      limit(limit),
      benchmark(std::move(benchmark)) {
    all().push_back(*this);
}

// The list is created on first use, because goals in other source files are constructed in no
// fixed order relative to this one.
std::vector<Ratio>& Ratio::all() {
    static std::vector<Ratio> ratios;
    return ratios;
}

Ceiling::Ceiling(std::string title, std::string benchmark, std::string counter, double megabytes)
    : title(std::move(title)),
      benchmark(std::move(benchmark)),
      counter(std::move(counter)),
      megabytes(megabytes) {
    all().push_back(*this);
}

std::vector<Ceiling>& Ceiling::all() {
    static std::vector<Ceiling> ceilings;
    return ceilings;
}

namespace {

constexpr double kMegabyte = 1 << 20;

/// Keeps each benchmark's best CPU time, which is the one that other processes disturbed least, and
/// the counters of its first run.
class RatioReporter final : public benchmark::BenchmarkReporter {
public:
    // Returning false would make the library stop before running anything.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // A benchmark that gave up has no iterations.
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            // The accumulated time covers the whole run: 0.5 s over 1000 iterations is 500 us
            // each. Aggregates such as means were skipped above, since they are not runs of their
            // own.
            const double seconds = run.cpu_accumulated_time / run.iterations;
            // When the name is already present, emplace changes nothing and returns the existing
            // entry, so best always refers to the stored value and the next line can lower it.
            double& best = seconds_.emplace(run.benchmark_name(), seconds).first->second;
            best = std::min(best, seconds);
            for (const auto& [name, counter] : run.counters)
                counters_[run.benchmark_name()].emplace(name, counter.value);
        }
    }

    /// False when a goal was missed, or should have been measured and was not.
    bool printTable(bool filtered) const {
        fmt::print(kRow, "Goal", "Measured", "Baseline", "Ratio", "Limit", "Verdict");
        bool passed = true;
        // Prints one row and folds its outcome into passed. A goal without figures fails a full
        // run but not a filtered one, where its benchmark may have been left out on purpose.
        const auto verdict = [&](const std::string& title, std::optional<Figures> figures,
                                 const std::string& limit) {
            if (!figures) {
                fmt::print(kRow, title, "", "", "", limit, "not measured");
                passed = passed && filtered;
                return;
            }
            fmt::print(kRow, title, figures->measured, figures->baseline, figures->ratio, limit,
                       figures->met ? "met" : "MISSED");
            passed = passed && figures->met;
        };
        for (const Ratio& goal : Ratio::all())
            verdict(goal.title, figuresOf(goal), fmt::format("{}", goal.limit));
        for (const Ceiling& goal : Ceiling::all())
            verdict(goal.title, figuresOf(goal), fmt::format("{} MB", goal.megabytes));
        return passed;
    }

private:
    static constexpr auto kRow = "{:<56} {:>12} {:>12} {:>7} {:>7}  {}\n";

    // Holds the row's texts ready to print. The baseline and the ratio stay empty for a Ceiling,
    // which has neither.
    struct Figures {
        std::string measured, baseline, ratio;
        bool met;
    };

    // Gives nothing when the benchmark was not recorded, for instance because it was skipped with
    // an error, or when it set no counter of this name.
    std::optional<double> counter(const std::string& benchmark, const std::string& name) const {
        const auto found = counters_.find(benchmark);
        if (found == counters_.end() || !found->second.contains(name)) return std::nullopt;
        return found->second.at(name);
    }

    // The verdict uses the unrounded ratio, while the table shows two decimals: 1.054 against a
    // limit of 1.05 prints as 1.05 and is still missed. If either figure is absent, the goal
    // counts as not measured.
    std::optional<Figures> figuresOf(const Ratio& goal) const {
        const bool ofTimes = goal.benchmark.empty();
        const auto figure = [&](const std::string& name) -> std::optional<double> {
            if (!ofTimes) return counter(goal.benchmark, name);
            if (!seconds_.contains(name)) return std::nullopt;
            return seconds_.at(name);
        };
        const auto measured = figure(goal.measured), baseline = figure(goal.baseline);
        if (!measured || !baseline) return std::nullopt;
        const auto text = ofTimes ? microseconds : megabytes;
        const double ratio = *measured / *baseline;
        return Figures{text(*measured), text(*baseline), fmt::format("{:.2f}", ratio),
                       ratio <= goal.limit};
    }

    // The limit is in units of 2^20 bytes, so a goal of 250 still passes at exactly 262,144,000
    // bytes.
    std::optional<Figures> figuresOf(const Ceiling& goal) const {
        const auto bytes = counter(goal.benchmark, goal.counter);
        if (!bytes) return std::nullopt;
        return Figures{megabytes(*bytes), "", "", *bytes / kMegabyte <= goal.megabytes};
    }

    static std::string microseconds(double seconds) {
        return fmt::format("{:.1f} us", seconds * 1e6);
    }
    static std::string megabytes(double bytes) {
        return fmt::format("{:.1f} MB", bytes / kMegabyte);
    }

    std::map<std::string, double> seconds_;
    std::map<std::string, std::map<std::string, double>> counters_;
};

}  // namespace
}  // namespace emberlyn::bench

int main(int argc, char** argv) {
    // This has to come before the library sees the arguments, because it does not know this one
    // and the check below would reject it. The questMemory benchmark starts the program this way
    // as a child process.
    if (argc == 2 && std::string_view(argv[1]) == emberlyn::bench::kPlayQuests)
        return emberlyn::bench::playQuestsAndReport();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    // mkdtemp overwrites the six X characters in place, so the string afterwards holds the real
    // folder name. The path is set before any benchmark runs, as some of them write files there.
    std::string dataFolder = std::filesystem::temp_directory_path() / "emberlyn-bench-XXXXXX";
    if (!mkdtemp(dataFolder.data()) || !emberlyn::Files::setWritablePath(dataFolder)) {
        fmt::print(stderr, "Cannot make a data folder\n");
        return EXIT_FAILURE;
    }
    emberlyn::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::filesystem::remove_all(dataFolder);
    // The filter is empty unless one was given, so a plain run must measure all the goals in order
    // to succeed. The table needs only what the reporter holds in memory, hence the folder can
    // already be gone.
    return reporter.printTable(!benchmark::GetBenchmarkFilter().empty()) ? EXIT_SUCCESS
                                                                         : EXIT_FAILURE;
}

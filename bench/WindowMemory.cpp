#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdio>
#include <memory>

#include "Ratio.h"

namespace emberlyn::bench {
namespace {

/// Plays the real program in a window, from its first launch to its first won battle, and takes its
/// peak resident size. SDL then draws with its own software renderer straight into the window, so
/// that no graphics driver is loaded into the program and all that it holds is the game's.
void windowMemory(benchmark::State& state) {
    for (auto _ : state) {
        const std::string command =
            fmt::format("env SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 {} {}",
                        EMBERLYN_WINDOW_TEST, EMBERLYN_PROGRAM);
        const std::unique_ptr<FILE, decltype(&pclose)> test(popen(command.c_str(), "r"), pclose);
        double kilobytes = 0;
        bool reported = false;
        for (char line[4096]; test && std::fgets(line, sizeof line, test.get());) {
            reported = reported || std::sscanf(line, "peak resident size: %lf kB", &kilobytes) == 1;
            std::fputs(line, stderr);
        }
        if (!reported) return state.SkipWithError("the window test did not win its battle");
        state.counters["peakResident"] = kilobytes * 1024;
    }
}
BENCHMARK(windowMemory)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

const Ceiling kPeak("Peak resident size in a window, no graphics driver",
                    "windowMemory/iterations:1/repeats:1", "peakResident", 250);

}  // namespace
}  // namespace emberlyn::bench

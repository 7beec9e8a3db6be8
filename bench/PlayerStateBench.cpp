/*
 * Measures how updating the evolution status grows with the number of monsters, and what handling
 * a login costs beyond parsing its JSON. Both parts start from sample login answers built by
 * loginText. The evolution benchmark parses its answer once before the loop, while the login
 * benchmark parses and applies one in each iteration.
 */
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include "Ratio.h"
#include "data/UserGameData.h"
#include "screens/account/ApplyLogin.h"
#include "support/SampleAnswers.h"

namespace emberlyn::bench {
namespace {

constexpr int kFullBox = 600;

// The added fragment starts with a comma because it continues the members of a JSON object that
// the payload has begun.
std::string loginText(int monsterCount) {
    return sample::answer(sample::loginPayload(monsterCount) + sample::kFptDrawDates +
                          R"(,"autoStart":1)");
}

void evolutionStatus(benchmark::State& state) {
    AutoStartGame answer;
    // An empty result from parseResponse means success; other text stops the benchmark, and its
    // goal then counts as not measured.
    if (!answer.parseResponse(loginText(state.range(0))).empty())
        return state.SkipWithError("bad sample");
    // This player is a local object, separate from the shared instance that the login benchmark
    // works on.
    UserGameData user;
    user.updateUserMonsterList(answer.playerMonsterList);
    for (auto _ : state) user.updateEvolutionStatus();
}
BENCHMARK(evolutionStatus)->Arg(kFullBox)->Arg(10 * kFullBox);

// Ten times the monsters should cost about ten times as much if the work is linear, and a
// quadratic pass would come near 100. The limit of 15 leaves room for noise between the two.
const Ratio kEvolution("Evolution status: 6,000 monsters against 600", "evolutionStatus/6000",
                       "evolutionStatus/600", 15);

void bareParse(benchmark::State& state) {
    const std::string text = loginText(kFullBox);
    for (auto _ : state) {
        rapidjson::Document document;
        document.Parse(text.c_str());
        benchmark::DoNotOptimize(document);
    }
}
BENCHMARK(bareParse);

void parseAndApplyLogin(benchmark::State& state) {
    const std::string text = loginText(kFullBox);
    for (auto _ : state) {
        AutoStartGame answer;
        if (!answer.parseResponse(text).empty()) return state.SkipWithError("bad sample");
        // No two logins have the same time, so each really writes the settings file.
        answer.game_timestamp = UserGameData::sharedInstance().lastServerTime + 1;
        applyLoginAnswer(answer);
    }
}
BENCHMARK(parseAndApplyLogin);

const Ratio kLogin("Login of 600 monsters against a bare JSON parse", "parseAndApplyLogin",
                   "bareParse", 4);

}  // namespace
}  // namespace emberlyn::bench

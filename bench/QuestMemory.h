#pragma once

namespace emberlyn::bench {

/// The argument that makes the benchmark program play the quests of the memory goals instead.
constexpr const char* kPlayQuests = "--play-quests";

/// Plays the quests and prints what the process held after 5 and after 50 of them.
int playQuestsAndReport();

}  // namespace emberlyn::bench

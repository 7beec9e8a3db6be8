#pragma once

#include <string>
#include <string_view>

/// The readers of what comes from outside the game, each behind one function that takes any bytes.
/// The fuzzers call them, and so does the test that replays what the fuzzers found. Each returns
/// "" when the reader refused the input or read it without harm, and otherwise what went wrong;
/// a crash, a leak or undefined behaviour is left to the sanitizers.
namespace emberlyn::fuzz {

/// Gives the engine its resources and a data folder of its own, and silences the log. Once.
void prepare();

/// The first byte picks the action whose answer the rest is. An accepted login is also applied.
std::string readAnswer(std::string_view input);
/// The state text and the constant text of a saved battle, apart at the first zero byte. They are
/// digested again, so that the reader gets past the digests.
std::string readSavedBattle(std::string_view input);
std::string readPropertyList(std::string_view input);
/// The first byte picks an enemy's schedules ('E' for HP bands, 'P' for the preemptive list,
/// either drawn for an enemy at the HP of the second byte) or a skill table, as a property list.
std::string readSkillSchedule(std::string_view input);
/// A content package, unpacked into a folder from which nothing may escape.
std::string readPackage(std::string_view input);

}  // namespace emberlyn::fuzz

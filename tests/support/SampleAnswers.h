#pragma once

#include <string>
#include <vector>

/// Hand-written answer texts, each with exactly the keys that are required.
namespace emberlyn::sample {

/// The envelope, then the payload's keys. The server time is StageTest::kStartTime.
std::string answer(const std::string& payload = "", int status = 1);
std::string contentAnswer(const std::string& payload, int status = 1);

/// A monster whose evolution needs one each of the next two kinds.
std::string playerMonster(int id, int kind);
std::string monsterKind(int id);
/// A whole "GetMonsterMasterList" answer.
std::string masterList(const std::vector<int>& kinds);
std::string otherPlayer(int id);
std::string playerInfo();
std::string publicMessage();
/// What all three logins carry, with the monsters 1 to `monsterCount` of the kinds 1 to 50.
std::string loginPayload(int monsterCount);
/// What AutoStartGame and NewGame carry besides, with a leading comma.
inline constexpr char kFptDrawDates[] =
    R"(,"fpt_draw_sdate":"2026-01-03 00:00:00","fpt_draw_edate":"2026-01-04 00:00:00")";

/// The text with the first `from` replaced. It throws when there is none.
std::string with(std::string text, const std::string& from, const std::string& to);

}  // namespace emberlyn::sample

/*
 * Turns the schedule texts of enemies into lists of weighted skills, and tests whether an HP
 * percentage lies in a band. A text is taken apart from the outside in: semicolons part the bands,
 * brackets enclose the range, then commas and colons part the skills. An error is logged where it
 * is found and passed up as an empty optional, which the public functions turn into an empty list.
 */
#include "battle/enemies/SkillSchedule.h"

#include <optional>
#include <utility>

#include "data/TextHelpers.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"

namespace emberlyn {
namespace {

constexpr auto kNotFound = std::string_view::npos;

std::nullopt_t reject(const char* reason) {
    writeLog(LogLevel::Debug, reason);
    return std::nullopt;
}

/// What stands before and after the first separator; nothing unless both are there.
std::optional<std::pair<std::string_view, std::string_view>> cutAt(std::string_view text,
                                                                   char separator) {
    const size_t at = text.find(separator);
    if (at == kNotFound || at == 0 || at + 1 == text.size()) return std::nullopt;
    return std::pair(text.substr(0, at), text.substr(at + 1));
}

/// A word also reads as 0, so a real zero has to be written "0".
bool isGarbled(double number, std::string_view text) {
    return number == 0 && text != "0";
}

// Shared by both kinds of schedule; only the logged message differs. "A:70,B:30" gives A with 70
// and B with 30.
std::optional<std::vector<ScheduledSkill>> parseEntries(std::string_view text,
                                                        const char* formatError) {
    std::vector<ScheduledSkill> skills;
    for (const std::string_view entry : splitText(text, ',')) {
        const auto halves = cutAt(entry, ':');
        if (!halves) return reject(formatError);
        const int ratio = sToI(halves->second);
        // A negative ratio passes, which lets kAtOnce through.
        if (isGarbled(ratio, halves->second)) return reject("incorrect ratio number");
        skills.push_back({std::string(halves->first), ratio});
    }
    return skills;
}

std::optional<ESkillPacket> parsePacket(std::string_view text) {
    ESkillPacket packet;
    // A side is inclusive unless its round bracket occurs anywhere in the text. For "(50-100]" the
    // lower side is open and the upper one closed.
    packet.isLowerInclusive = text.find('(') == kNotFound;
    packet.isUpperInclusive = text.find(')') == kNotFound;
    const size_t open = text.find(packet.isLowerInclusive ? '[' : '(');
    const size_t close = text.find(packet.isUpperInclusive ? ']' : ')');
    // With the opening bracket in front, `open` is 0 and `close` must be at least 2, so "[]" fails
    // here.
    if (open == kNotFound || close == kNotFound || close < 2 * (open + 1)) {
        return reject("incorrect format of [ or ]");
    }

    // The first minus sign is the separator, so a range that begins with one is rejected.
    const auto range = cutAt(text.substr(open + 1, close - open - 1), '-');
    if (!range) return reject("incorrect format of range");
    const double low = packet.lowerBound = Value(std::string(range->first)).asDouble();
    const double high = packet.upperBound = Value(std::string(range->second)).asDouble();
    if (low < 0 || low > high || isGarbled(low, range->first) || isGarbled(high, range->second)) {
        return reject("incorrect range number");
    }

    auto skills = parseEntries(text.substr(close + 1), "incorrect eskill format");
    if (!skills) return std::nullopt;
    packet.skills = std::move(*skills);
    return packet;
}

}  // namespace

// With "(50-100]" and "[0-50]", exactly 50 belongs to the second band alone.
bool ESkillPacket::holds(int hpPercent) const {
    return (isLowerInclusive ? hpPercent >= lowerBound : hpPercent > lowerBound) &&
           (isUpperInclusive ? hpPercent <= upperBound : hpPercent < upperBound);
}

std::vector<ESkillPacket> ESkillPacket::sToESkillPacketList(std::string_view text) {
    std::vector<ESkillPacket> packets;
    for (const std::string_view piece : splitText(text, ';')) {
        auto packet = parsePacket(piece);
        // One bad band discards those already read.
        if (!packet) return {};
        packets.push_back(std::move(*packet));
    }
    return packets;
}

std::vector<PSkillPacket> PSkillPacket::sToPSkillPacketList(std::string_view text) {
    std::vector<PSkillPacket> packets;
    if (const auto skills = parseEntries(text, "incorrect pskill format")) {
        for (const ScheduledSkill& skill : *skills) packets.push_back({skill});
    }
    return packets;
}

}  // namespace emberlyn

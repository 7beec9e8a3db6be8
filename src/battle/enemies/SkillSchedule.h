#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace emberlyn {

/// One entry of a schedule: a skill's name and its weight in the draw.
struct ScheduledSkill {
    /// The ratio of a skill that is used at once, without a draw.
    static constexpr int kAtOnce = -1;

    std::string name;
    int ratio = 0;

    bool operator==(const ScheduledSkill&) const = default;
};

/// The skills an enemy may use while its remaining HP, in per cent, lies within one band.
struct ESkillPacket {
    double lowerBound = 0;
    bool isLowerInclusive = false;
    double upperBound = 0;
    bool isUpperInclusive = false;
    std::vector<ScheduledSkill> skills;

    bool holds(int hpPercent) const;

    /// Reads a text like "(50-100]A:70,B:30;[0-50]C:-1". Any error gives an empty list.
    static std::vector<ESkillPacket> sToESkillPacketList(std::string_view text);
};

/// One skill an enemy may use as its wave appears.
struct PSkillPacket : ScheduledSkill {
    /// Reads a text like "A:70,B:30". Any error gives an empty list.
    static std::vector<PSkillPacket> sToPSkillPacketList(std::string_view text);
};

}  // namespace emberlyn

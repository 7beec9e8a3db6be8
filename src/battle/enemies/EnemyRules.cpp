/*
 * Picks the enemies' skills and works out their damage and healing. A suggestion first filters a
 * monster's scheduled skills down to those that would change something now, then leaves the choice
 * to drawSkill. The chosen name is resolved separately by eSkillNamed. For a hit, reducedDamage
 * comes first and hpAfterHit then turns the remainder into the team's HP. The functions read the
 * battle data without changing it; storing a result is up to the caller.
 */
#include "battle/enemies/EnemyRules.h"

#include <algorithm>
#include <cstdint>

#include "battle/CorvaneFormula.h"
#include "battle/GameData.h"
#include "battle/enemies/ESkillManager.h"
#include "battle/enemies/Monster.h"
#include "battle/enemies/PSkillManager.h"
#include "battle/enemies/SkillTable.h"
#include "engine/base/Random.h"

namespace emberlyn::enemy_rules {
namespace {

bool boardHas(const GameData& data, Attribute attribute) {
    return std::ranges::count(data.points, attribute, &GridPoint::gridPointAttribute) > 0;
}

bool isPlayerHurt(const GameData& data) {
    return data.getCurrentHP() < data.totalBufferHP;
}

// A target of 0 or less does not count, nor does one at or above the current HP. With 1000 total
// HP and a ratio of 0.5, the skill is offered only while the team has more than 500.
bool canLowerHPTo(const GameData& data, int hp) {
    return hp > 0 && hp < data.getCurrentHP();
}

bool areOrbsRegenerating(const GameData& data) {
    return data.isBufferTypeAlreadyInPlayer(BufferToPlayerType::TileRegen);
}

// Every kind that is not named here always has an effect.

bool hasEffect(const ESkill& skill, const Monster& monster, const GameData& data) {
    // The generic lambda catches the remaining kinds, so a new kind that needs a condition
    // compiles without one until it is added here.
    return std::visit(
        skill_table::Overloaded{
            [&](const SelfRecoverESkill&) { return monster.getCurrentHP() < monster.hp; },
            [&](const HealPlayerESkill&) { return isPlayerHurt(data); },
            [&](const RegenOrbsESkill&) { return !areOrbsRegenerating(data); },
            [&](const OrbsChangeESkill& change) { return boardHas(data, change.changeFrom); },
            [](const auto&) { return true; },
        },
        skill.kind);
}

bool hasEffect(const PSkill& skill, const GameData& data) {
    return std::visit(
        skill_table::Overloaded{
            [&](const HealPlayerPSkill&) { return isPlayerHurt(data); },
            [&](const RegenOrbsPSkill&) { return !areOrbsRegenerating(data); },
            [&](const HpToAmountPSkill& drop) { return canLowerHPTo(data, drop.amount); },
            [&](const HpToRatioPSkill& drop) {
                return canLowerHPTo(data, scaled(data.totalBufferHP, drop.ratio));
            },
            [&](const OrbsChangePSkill& change) { return boardHas(data, change.changeFrom); },
            [&](const AllOrbsChangePSkill& change) {
                const auto& list = change.changeToList;
                // Worth using if at least one orb has an attribute outside the list; an empty list
                // offers nothing to change to.
                return !list.empty() &&
                       std::ranges::any_of(data.points, [&](const GridPoint& point) {
                           return std::ranges::count(list, point.gridPointAttribute) == 0;
                       });
            },
            [](const auto&) { return true; },
        },
        skill.kind);
}

// Fighting will falls under the default because it does not shrink damage; hpAfterHit deals with
// it.
bool reduces(const LeaderGuard& guard, const GameData& data) {
    switch (guard.subType) {
        case LeaderSkillSubType::HurtReduceSingleAttribute: return guard.affectsAttacker;
        case LeaderSkillSubType::HurtReduceAllHurt: return true;
        case LeaderSkillSubType::HurtReduceAllHurtHPFull: return !isPlayerHurt(data);
        default: return false;
    }
}

}  // namespace

std::string drawSkill(const std::vector<ScheduledSkill>& candidates) {
    // Wide enough that no table's weights can overflow the comparison below.
    using Wide = __int128;
    Wide total = 0;
    for (const ScheduledSkill& candidate : candidates) {
        // Returns before a random number is drawn, whatever the weights of the other candidates.
        if (candidate.ratio == ScheduledSkill::kAtOnce) return candidate.name;
        total += candidate.ratio;
    }
    const Wide draw = Random::next48();
    Wide sum = 0;
    for (const ScheduledSkill& candidate : candidates) {
        sum += candidate.ratio;
        // Compares sum / total with draw / INT32_MAX by cross-multiplying, which avoids rounding.
        // With weights 30 and 70, the first wins while the draw is below 30 per cent of INT32_MAX,
        // and the second takes over from there.
        if (sum * INT32_MAX > draw * total) return candidate.name;
    }
    // Reached with no candidates, with weights that are all zero, or when the draw is not below
    // INT32_MAX.
    return "";
}

std::string suggestESkill(const Monster& monster, const GameData& data) {
    // The product is taken in 64 bits, since HP above about 21 million times 100 would overflow an
    // int. The division cuts down, so 999 of 1000 HP counts as 99 per cent, and a maximum of 0 is
    // treated as 1.
    const auto hpPercent =
        static_cast<int>(std::int64_t{monster.getCurrentHP()} * 100 / std::max(monster.hp, 1));
    const auto& packets = monster.getESkillPackets();
    const auto band = std::ranges::find_if(
        packets, [&](const ESkillPacket& packet) { return packet.holds(hpPercent); });
    // No band covers this percentage.
    if (band == packets.end()) return kDefaultESkill;

    std::vector<ScheduledSkill> candidates;
    for (const ScheduledSkill& entry : band->skills) {
        const ESkill* skill = ESkillManager::getInstance().getESkill(entry.name);
        // Names missing from the table are skipped, as are once-only skills that this monster has
        // already used.
        if (!skill || (skill->isUseOnceOnly && monster.usedESkillInfo.contains(entry.name)))
            continue;
        if (hasEffect(*skill, monster, data)) candidates.push_back(entry);
    }
    const std::string name = drawSkill(candidates);
    // An enemy whose skills were all filtered out, or whose draw had no winner, still gets the
    // default.
    return name.empty() ? kDefaultESkill : name;
}

std::string suggestPSkill(const Monster& monster, const GameData& data,
                          const PSkillManager& table) {
    std::vector<ScheduledSkill> candidates;
    for (const PSkillPacket& entry : monster.getPSkillPackets()) {
        const PSkill* skill = table.getPSkill(entry.name);
        // Unlike the choice above, this has no once-only check and no default: an empty name means
        // no preemptive skill.
        if (skill && hasEffect(*skill, data)) candidates.push_back(entry);
    }
    return drawSkill(candidates);
}

const ESkill& eSkillNamed(const std::string& name, const ESkillManager& table) {
    // Static, because the function returns a reference that must outlive the call.
    static const ESkill kNormalAttack{.kind = NormalAttackESkill{}};
    const ESkill* skill = table.getESkill(name);
    return skill && !std::holds_alternative<UnknownESkill>(skill->kind) ? *skill : kNormalAttack;
}

int scaled(int value, float factor) {
    return truncateToInt(static_cast<float>(value) * factor);
}

int healed(int hp, int maximum, float factor) {
    // With a maximum of 1000, 500 HP and a factor of 0.25 give 750; a factor of 0.6 would give
    // 1100 and is held at 1000.
    return std::min(maximum,
                    truncateToInt(static_cast<float>(hp) + static_cast<float>(maximum) * factor));
}

int reducedDamage(int damage, const Monster& attacker, std::span<const LeaderGuard> guards,
                  const GameData& data) {
    for (const LeaderGuard& guard : guards) {
        // Guards multiply rather than add up, and each step cuts the fraction: 101 damage under
        // two guards of 50 per cent becomes 50 and then 25.
        if (reduces(guard, data)) damage = scaled(damage, 1 - guard.factor / 100);
    }
    for (const BufferToPlayer& buffer : data.buffersToPlayer) {
        if (buffer.bufferType == BufferToPlayerType::HurtReduce) {
            damage = buffer.getActiveHurtReducePlayerBufferWithMonster(attacker, damage);
        }
    }
    return damage;
}

int hpAfterHit(int damage, std::span<const LeaderGuard> guards, const GameData& data) {
    const int hp = data.getCurrentHP();
    // Negative damage counts as 0, so a hit cannot heal. Damage equal to the HP is already lethal
    // and goes on below.
    if (damage < hp) return hp - std::max(damage, 0);

    // Measured before the hit. At 800 of 1000 HP the team stands at 80 per cent, so a fighting
    // will with factor 50 leaves it 1 HP.
    const float percent = static_cast<float>(hp) / static_cast<float>(data.totalBufferHP) * 100;
    const bool rescued = std::ranges::any_of(guards, [&](const LeaderGuard& guard) {
        return guard.subType == LeaderSkillSubType::FightingWill && percent >= guard.factor;
    });
    return rescued ? 1 : 0;
}

}  // namespace emberlyn::enemy_rules

/*
 * Pairs each tag with the member it stands for, so that one walk serves both directions.
 * stateFields and constantFields are the two entry points; the records inside them are reached
 * through the io object, which calls the matching fields overload when it meets one. The writer
 * emits the tags in this order. The reader looks children up by tag, but still assigns the members
 * in this order, which matters where a setter runs. StateLists carries the values that need
 * converting before writing or after reading.
 */
#pragma once

// The one list of what a saved battle holds, in the order of the files. The writer and the reader
// both walk it, so they cannot drift apart. Each offers:
//
//     io.field(name, value)         a number, flag, enumerator, text or record
//     io.optional(name, value, fallback)
//     io.list(name, itemName, items)
//     io.property(name, value, set) for what an object guards with a setter
//     io.skillTexts(monster)        the three texts that a monster takes only when it is made

#include "battle/GameData.h"
#include "battle/enemies/Monster.h"
#include "battle/team/Teammate.h"

namespace emberlyn::saved {

/// `T` is `Record`, const for the writer and not for the reader.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// The constrained auto deduces const Point for the writer and plain Point for the reader, so one
// body does for both. Without the constraint this overload would take any record and clash with
// the others.
void fields(auto& io, Is<Point> auto& point) {
    io.field("x", point.x);
    io.field("y", point.y);
}

// The whole record is written even for the two paths that the battle holds as ids only. For those
// the reader uses nothing but PointID.
void fields(auto& io, Is<GridPoint> auto& point) {
    io.field("RowIndex", point.rowIndex);
    io.field("ColumnIndex", point.columnIndex);
    io.field("PointID", point.pointID);
    io.field("GridPointAttribute", point.gridPointAttribute);
    io.field("StrengthenFactor", point.strengthenFactor);
    io.field("PointPosition", point.pointPosition);
}

// A plain reference is enough for the writer too, although its battle is const: debuffers,
// monsters and teammates are reached through a Ref, which hands them out non-const. Nothing in
// these bodies may change the object outside a setter passed to io.property, or saving would alter
// the battle.
void fields(auto& io, MonsterDebuffer& debuffer) {
    io.field("SkillID", debuffer.skillID);
    io.field("DebuffType", debuffer.debuffType);
    io.field("MaxTurn", debuffer.maxTurn);
    io.field("TurnLeft", debuffer.turnLeft);
    io.field("Attack", debuffer.attack);
    io.field("BreakDefendReduce", debuffer.breakDefendReduce);
    io.field("TurnExecuted", debuffer.turnExecuted);
    io.field("Index", debuffer.index);
    io.field("Factor", debuffer.factor);
}

// The reader creates the monster from its skill texts first and then fills it here, so these
// values replace whatever creation set.
void fields(auto& io, Monster& monster) {
    io.field("MonsterID", monster.monsterID);
    io.field("CaptureStatus", monster.captureStatus);
    io.field("MonsterAttribute", monster.monsterAttribute);
    // The writer puts this tag in at each save; the fallback serves only a file that lacks it,
    // which would otherwise be refused like one missing any plain field.
    io.optional("MonsterOriginalAttribute", monster.monsterOriginalAttribute, Attribute::Fire);
    io.field("MonsterSize", monster.monsterSize);
    io.field("Level", monster.level);
    io.field("CaptureMonsterID", monster.captureMonsterID);
    io.field("Credit", monster.credit);
    io.field("HP", monster.hp);
    // The writer uses the value and ignores the setter. The reader uses the value only as a place
    // to parse into, then passes the parsed number to the setter. It stands after HP, so HP is
    // already filled when setCurrentHP runs.
    io.property("CurrentHP", monster.getCurrentHP(), [&](int hp) { monster.setCurrentHP(hp); });
    io.field("Attack", monster.attack);
    io.field("Defend", monster.defend);
    io.field("CurrentDefend", monster.currentDefend);
    io.field("InitialCoolDownToAttack", monster.initialCoolDownToAttack);
    io.field("CoolDownToAttack", monster.coolDownToAttack);
    io.property("CoolDownToAttackLeft", monster.getCoolDownToAttackLeft(),
                [&](int turns) { monster.setCoolDownToAttackLeft(turns); });
    // For a living monster, a CaptureStatus of Pending with this flag false makes the reader
    // refuse the whole save.
    io.field("CanCapture", monster.canCapture);
    io.field("WillAttack", monster.willAttack);
    io.field("IsBeingRemoved", monster.isBeingRemoved);
    // Writes the texts on saving and does nothing on reading, because the reader had to fetch them
    // before the monster existed.
    io.skillTexts(monster);
    io.list("Debuffers", "MonsterDebuffer", monster.debuffers);
}

// The reader visits five of these tags twice: the teammate's ID, both skill IDs, the attributes
// and the factions first go into the profile that creates the teammate. Renaming one of them here
// means renaming it there as well.
void fields(auto& io, Teammate& mate) {
    io.field("TeammateID", mate.teammateID);
    io.field("PlayerTeammateID", mate.playerTeammateID);
    io.field("TeammateName", mate.teammateName);
    io.field("ActiveSkillID", mate.activeSkillID);
    io.field("LeaderSkillID", mate.leaderSkillID);
    io.field("Level", mate.level);
    io.field("InitialSkillCoolDown", mate.initialSkillCoolDown);
    io.field("SkillCoolDown", mate.skillCoolDown);
    io.field("CurrentSkillCoolDown", mate.currentSkillCoolDown);
    io.field("HP", mate.hp);
    // This factor and the two other leader skill factors are written, but the reader sets them
    // back to 1 after this walk, so the saved values have no effect on a resumed battle.
    io.field("LeaderSkillBufferHPFactor", mate.leaderSkillBufferHPFactor);
    io.field("ActiveSkillBufferHPFactor", mate.activeSkillBufferHPFactor);
    io.field("OriginTeammateIndex", mate.originTeammateIndex);
    io.field("ActiveTurnDelaySkillExecuteCount", mate.activeTurnDelaySkillExecuteCount);
    io.field("TotalTurnHaveMonsterAttackWhenExecuteActiveTurnDelaySkill",
             mate.totalTurnHaveMonsterAttackWhenExecuteActiveTurnDelaySkill);
    io.field("BaseAttack", mate.baseAttack);
    io.field("LeaderSkillBufferAttackFactor", mate.leaderSkillBufferAttackFactor);
    io.field("ActiveSkillBufferAttackFactor", mate.activeSkillBufferAttackFactor);
    io.field("LeaderSkillBufferRecoveryFactor", mate.leaderSkillBufferRecoveryFactor);
    io.field("ActiveSkillBufferRecoveryFactor", mate.activeSkillBufferRecoveryFactor);
    io.field("TotalAttack", mate.totalAttack);
    io.field("AttributeAttack", mate.attributeAttack);
    io.field("RecoveryPower", mate.recoveryPower);
    io.field("Defend", mate.defend);
    io.field("IsLeader", mate.isLeader);
    io.field("IsFriend", mate.isFriend);
    io.field("IsActiveSkillActive", mate.isActiveSkillActive);
    io.field("ShouldAttackAllMonsters", mate.shouldAttackAllMonsters);
    io.field("IsBufferingWithAttackAttackUpSkill", mate.isBufferingWithAttackAttackUpSkill);
    io.field("IsBufferingWithHPUpSkill", mate.isBufferingWithHPUpSkill);
    io.list("TeammateAttributes", "TeammateAttribute", mate.teammateAttributes);
    io.list("TeammateFactions", "TeammateFaction", mate.teammateFactions);
}

void fields(auto& io, Is<BufferToPlayer> auto& buffer) {
    io.field("SkillID", buffer.skillID);
    io.field("BufferType", buffer.bufferType);
    io.field("MaxTurn", buffer.maxTurn);
    io.field("TurnLeft", buffer.turnLeft);
    io.field("TurnExecuted", buffer.turnExecuted);
    io.field("Index", buffer.index);
    io.field("Factor", buffer.factor);
    // A file without this tag reads as false instead of being refused.
    io.optional("IsNewAddedByMonster", buffer.isNewAddedByMonster, false);
    io.list("AffectedAttributes", "AffectedAttribute", buffer.affectedAttributes);
    io.list("AffectedFactions", "AffectedFaction", buffer.affectedFactions);
}

/// The parts of the state that the file holds in another shape than the battle does.
struct StateLists {
    // HP goes through here because GameData guards it with a getter and a setter. The paths are
    // whole points here but ids in the battle: ids 3 and 4 are written as two GridPoint records
    // and come back as 3 and 4. The wave is the one being fought, which the reader puts in place
    // of the same wave from the constant file. The writer fills these members by position, so
    // their order is part of the contract.
    int currentHP = 0;
    std::vector<GridPoint> livePath{};
    std::vector<GridPoint> extraComboPath{};
    GameData::Wave currentWave{};
};

/// What changes during the battle.
void stateFields(auto& io, Is<GameData> auto& data, StateLists& lists) {
    io.field("PlayerTotalGemBeforeGameStart", data.playerTotalGemBeforeGameStart);
    io.field("TotalBufferHP", data.totalBufferHP);
    io.field("TotalHP", data.totalHP);
    io.field("CurrentHP", lists.currentHP);
    io.field("PlayerHPToAdd", data.playerHPToAdd);
    io.field("TotalTeammateRecovery", data.totalTeammateRecovery);
    io.field("TotalTeammateBufferRecovery", data.totalTeammateBufferRecovery);
    io.field("ShowingCredit", data.showingCredit);
    // Counts from 1, so wave 2 is found at index 1 of perWaveMonsters. The reader refuses a value
    // outside 1 to MaxWave.
    io.field("CurrentWave", data.currentWave);
    // Must equal the number of waves in the constant file, which ties the two files together on
    // reading.
    io.field("MaxWave", data.maxWave);
    io.field("Level", data.level);
    io.field("AttackTargetIndex", data.attackTargetIndex);
    io.field("TotalTurnPlayed", data.totalTurnPlayed);
    io.field("TotalTurnHaveMonsterAttackInOneWave", data.totalTurnHaveMonsterAttackInOneWave);
    io.field("TouchCountDownSecond", data.touchCountDownSecond);
    io.field("FirstJointRegenCoolDownSecond", data.firstJointRegenCoolDownSecond);
    io.field("IsAttackTargetSet", data.isAttackTargetSet);
    io.field("GameState", data.gameState);
    io.list("RegenAttributes", "RegenAttribute", data.regenAttributes);
    io.list("AllTouchedPtsOrderInOneTurn", "GridPoint", data.allTouchedPtsOrderInOneTurn);
    io.list("AllRemainedTouchedPtsOrderInOneTurn", "GridPoint", lists.livePath);
    io.list("ExtraComboRegenOrder", "GridPoint", lists.extraComboPath);
    io.list("Points", "GridPoint", data.points);
    // Only the wave being fought, with a Monster element for each of its monsters. The same tag in
    // the constant file names one wave among several.
    io.list("PerWaveMonsters", "Monster", lists.currentWave);
    io.list("CapturedMonsters", "Monster", data.capturedMonsters);
    io.list("Teammates", "Teammate", data.teammates);
    io.list("BuffersToPlayer", "BufferToPlayer", data.buffersToPlayer);
}

/// What is fixed when the battle starts.
void constantFields(auto& io, Is<GameData> auto& data) {
    io.field("QuestExp", data.questExp);
    io.field("PlayerExpBeforeGameStart", data.playerExpBeforeGameStart);
    io.field("PlayerTotalCreditBeforeGameStart", data.playerTotalCreditBeforeGameStart);
    io.field("PlayerFptBeforeGameStart", data.playerFptBeforeGameStart);
    io.field("PlayerMaxFdSlotBeforeGameStart", data.playerMaxFdSlotBeforeGameStart);
    io.field("PlayerMaxTeamCostBeforeGameStart", data.playerMaxTeamCostBeforeGameStart);
    io.field("PlayerMaxSpBeforeGameStart", data.playerMaxSpBeforeGameStart);
    io.field("GemEarned", data.gemEarned);
    io.field("BackgroundImageID", data.backgroundImageID);
    io.field("AreaID", data.areaID);
    io.field("AreaName", data.areaName);
    io.field("QuestID", data.questID);
    io.field("QuestName", data.questName);
    io.field("SubQuestID", data.subQuestID);
    io.field("SubQuestName", data.subQuestName);
    io.field("FriendID", data.friendID);
    io.field("FriendPlayerID", data.friendPlayerID);
    io.field("FriendMonsterExp", data.friendMonsterExp);
    io.field("FriendMonsterAttack", data.friendMonsterAttack);
    io.field("FriendName", data.friendName);
    io.field("FriendLevel", data.friendLevel);
    io.field("FriendGainedFP", data.friendGainedFP);
    // A list of lists: each PerWaveMonsters element holds the Monster elements of one wave. These
    // are the waves as they stood when the constant file was written; later changes to the current
    // wave reach only the state file.
    io.list("Monsters", "PerWaveMonsters", data.perWaveMonsters);
}

}  // namespace emberlyn::saved

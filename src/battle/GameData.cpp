/*
 * Keeps one battle's state and covers the places where a plain read or write of its public fields
 * would not do. With the team filled in, startWithFullHP derives the totals from it and then fills
 * the HP up to the new maximum. Waves are appended to one list and read back by a number counted
 * from 1. The turn's record takes copies of the joined points, so it keeps their orbs while the
 * board changes.
 */
#include "battle/GameData.h"

#include <algorithm>
#include <functional>

#include "battle/CorvaneFormula.h"
#include "battle/enemies/Monster.h"
#include "battle/team/Teammate.h"
#include "engine/base/Log.h"

namespace emberlyn {

namespace {

// The sum runs in double and is cut to an int once, so fractions add up across the team: 10.6 and
// 10.6 give 21, where cutting each first would give 20. Empty slots are summed like the others.
template <class Stat>
int sumOver(const std::vector<Ref<Teammate>>& teammates, Stat stat) {
    double sum = 0;
    for (const auto& teammate : teammates) sum += std::invoke(stat, *teammate);
    return truncateToInt(sum);
}

template <class Enum>
bool isEmptyOrHoldsNone(const std::vector<Enum>& list) {
    return list.empty() || std::ranges::count(list, Enum::None) > 0;
}

bool isPlayable(const GameData::Wave& wave) {
    return !wave.empty() && std::ranges::none_of(wave, [](const Ref<Monster>& monster) {
        return monster->monsterID == "0" || monster->monsterAttribute == Attribute::None ||
               monster->coolDownToAttack == 0 || monster->hp < 1;
    });
}

/// What is wrong with the first bad teammate; null when all are sound.
const char* findTeammateError(const std::vector<Ref<Teammate>>& teammates) {
    for (const auto& teammate : teammates) {
        if (teammate->isEmpty()) continue;
        if (isEmptyOrHoldsNone(teammate->teammateAttributes)) return "Teammate att 0";
        if (isEmptyOrHoldsNone(teammate->teammateFactions)) return "Teammate Faction 0";
    }
    return nullptr;
}

}  // namespace

Ref<GameData> GameData::create() {
    return createNode<GameData>();
}

GameData::GameData() = default;
GameData::~GameData() = default;

void GameData::setCurrentHP(int hp) {
    currentHP_ = std::min(hp, totalBufferHP);
}

int GameData::getCombinedHPFromAllTeammates() const {
    return sumOver(teammates, &Teammate::hp);
}

int GameData::getCombinedBufferHPFromAllTeammates() const {
    return sumOver(teammates, &Teammate::getBufferHP);
}

int GameData::getCombinedRecoveryFromAllTeammates() const {
    return sumOver(teammates, &Teammate::recoveryPower);
}

int GameData::getCombinedBufferRecoveryFromAllTeammates() const {
    return sumOver(teammates, &Teammate::getBufferRecoveryPower);
}

void GameData::startWithFullHP() {
    totalHP = getCombinedHPFromAllTeammates();
    totalBufferHP = getCombinedBufferHPFromAllTeammates();
    totalTeammateRecovery = std::max(0, getCombinedRecoveryFromAllTeammates());
    totalTeammateBufferRecovery = std::max(0, getCombinedBufferRecoveryFromAllTeammates());
    // Has to come after the totals: setCurrentHP caps at totalBufferHP, so with that still 0 the
    // team would begin with 0 HP.
    setCurrentHP(totalBufferHP);
}

void GameData::setMonsters(const std::vector<Wave>& waves) {
    perWaveMonsters.insert(perWaveMonsters.end(), waves.begin(), waves.end());
    maxWave = static_cast<int>(perWaveMonsters.size());
}

const GameData::Wave& GameData::getCurrentWaveMonsters() const {
    // Something to return by reference when the number is out of range, as 0 and maxWave + 1 are.
    static const Wave kNoWave;
    const bool exists = currentWave >= 1 && currentWave <= std::ssize(perWaveMonsters);
    return exists ? perWaveMonsters[currentWave - 1] : kNoWave;
}

void GameData::addCapturedMonster(Ref<Monster> monster) {
    capturedMonsters.push_back(std::move(monster));
}

BufferToPlayer& GameData::addBufferToPlayer(const BufferToPlayer& buffer) {
    BufferToPlayer copy = buffer;
    copy.setMaxTurn(buffer.maxTurn);
    // Its place in the list, unless a buffer that outlived earlier ones holds that already: the
    // index tags its icon on the board.
    copy.index = static_cast<int>(buffersToPlayer.size());
    // With buffers 1 and 2 left after 0 has gone, the size gives 2, which is taken, so the new one
    // gets 3.
    while (std::ranges::count(buffersToPlayer, copy.index, &BufferToPlayer::index) > 0) {
        ++copy.index;
    }
    return buffersToPlayer.emplace_back(std::move(copy));
}

bool GameData::isBufferTypeAlreadyInPlayer(BufferToPlayerType type) const {
    return std::ranges::count(buffersToPlayer, type, &BufferToPlayer::bufferType) > 0;
}

bool GameData::regenAttributesHaveAttribute(Attribute attribute) const {
    // An entry of None matches whatever is asked for, while an empty list matches nothing.
    return std::ranges::any_of(regenAttributes, [attribute](Attribute listed) {
        return listed == attribute || listed == Attribute::None;
    });
}

void GameData::addTouchedGridPointToAllTouchedPtsOrderInOneTurn(const GridPoint& point) {
    GridPoint copy = point;
    copy.rowIndex = copy.columnIndex = 0;
    allTouchedPtsOrderInOneTurn.push_back(copy);
}

std::vector<GridPoint> GameData::pointsWithIDs(const std::vector<int>& ids) const {
    std::vector<GridPoint> found;
    // Ids index the list directly, as it is in id order; an id outside it makes at() throw.
    for (int id : ids) found.push_back(points.at(id));
    return found;
}

bool GameData::mayPlayerMove() const {
    if (gameState == GameState::PlayerTurn) return true;
    // A single recorded point is a touch that joined nothing; from the second on, the player has
    // begun a path.
    return (gameState == GameState::Dragging || gameState == GameState::TouchEnded) &&
           allTouchedPtsOrderInOneTurn.size() < 2;
}

bool GameData::gameDataHaveError() const {
    // all_of holds for an empty list, so a battle without waves has to be caught first.
    bool failed = perWaveMonsters.empty() || !std::ranges::all_of(perWaveMonsters, isPlayable);
    const auto fail = [&failed](const char* reason) {
        logDebug("{}", reason);
        failed = true;
    };

    if (backgroundImageID == "0") fail("bg id 0");
    if (const char* reason = findTeammateError(teammates)) fail(reason);
    const bool hasHelper = teammates.size() > kHelperSlot && !teammates[kHelperSlot]->isEmpty();
    if (hasHelper && (friendID == "0" || friendPlayerID == "0" || friendLevel == 0)) {
        fail("friend error");
    }
    return failed;
}

}  // namespace emberlyn

/*
 * The player's state is taken over from server records here, and what depends on it is derived
 * again. Monsters flow through a fixed chain: sorting rebuilds the id index, locks are set through
 * that index, team membership is marked, and evolution materials are picked last, because they
 * rank monsters by lock and team. An operation that changes one link runs the links after it that
 * it affects. Lookups by id go through the index, so it must match the order of the monster list
 * whenever they run.
 */
#include "data/UserGameData.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <set>
#include <unordered_set>
#include <utility>

#include "data/SettingsKeys.h"
#include "data/TextHelpers.h"
#include "engine/base/Clock.h"
#include "engine/services/Settings.h"
#include "platform/Velmora.h"

namespace emberlyn {
namespace {

constexpr int kTeamEditLessonStep = 3;
constexpr int kMixLessonStep = 4;
// An index from zero, so this is the fifth slot.
constexpr std::size_t kLastTeamSlot = 4;

// Erases at most one record, and leaves the list alone when no record has the id.
template <class Record>
void removeFirst(std::vector<Record>& list, int id, int Record::*key) {
    if (const auto entry = std::ranges::find(list, id, key); entry != list.end()) list.erase(entry);
}

/// Monsters are large, so pointers are sorted and each monster is moved once. Being stable, it
/// never shuffles equal monsters under the player's eyes.
void sortMonsters(std::vector<PlayerMonster>& monsters, PlayerMonster::Comparator before) {
    // The common case of a list already in order costs one pass and moves nothing.
    if (std::ranges::is_sorted(monsters, before)) return;
    std::vector<PlayerMonster*> order(monsters.size());
    // The pointers lead into the old vector, which must keep its storage until the last monster
    // has been moved out.
    std::iota(order.begin(), order.end(), monsters.data());
    std::ranges::stable_sort(order, [before](auto* a, auto* b) { return before(*a, *b); });

    std::vector<PlayerMonster> sorted;
    // Reserving up front keeps the new vector from growing, which would move monsters a second
    // time.
    sorted.reserve(order.size());
    for (PlayerMonster* monster : order) sorted.push_back(std::move(*monster));
    monsters = std::move(sorted);
}

/// The ids of the owned monsters of each kind, the most expendable first.
class MaterialStock final {
public:
    explicit MaterialStock(const std::vector<PlayerMonster>& monsters) {
        for (const PlayerMonster& monster : monsters) {
            // The team counts for more than the lock: free is 0, locked 1, in a team 2 and both 3.
            // Both flags must be up to date before the stock is built, since it is a snapshot.
            const int rank = (monster.isInTeam ? 2 : 0) + (monster.isLocked ? 1 : 0);
            idsByKind_[monster.monster_id][rank].push_back(monster.player_monster_id);
        }
    }

    /// The best one of that kind which is neither the monster itself nor picked for it yet, or 0.
    int pickFor(const PlayerMonster& monster, int kind) const {
        const auto stock = idsByKind_.find(kind);
        if (stock == idsByKind_.end()) return 0;
        // Ranks are walked from 0 up, so a team member is offered only when no free or merely
        // locked monster of the kind is left. Within a rank the order of the monster list decides.
        for (const std::vector<int>& ids : stock->second) {
            for (const int id : ids) {
                // Only this monster's own picks are ruled out. Two monsters may therefore be shown
                // the same material, as each is judged by itself.
                const bool taken =
                    std::ranges::count(monster.evolutionMaterials, std::pair(kind, id)) > 0;
                if (!taken && id != monster.player_monster_id) return id;
            }
        }
        return 0;
    }

private:
    /// By rank: free, locked, in a team, both.
    std::unordered_map<int, std::array<std::vector<int>, 4>> idsByKind_;
};

}  // namespace

UserGameData& UserGameData::sharedInstance() {
    static UserGameData instance;
    return instance;
}

void UserGameData::setGameTimestamp(std::int64_t serverTime) {
    lastServerTime = serverTime;
    // With the device at 1000 and the server at 940 the offset is 60, so when the device reaches
    // 1010 the game time is 950.
    clockOffset = Clock::now() - serverTime;
}

std::int64_t UserGameData::currentGameTime() const {
    return Clock::now() - clockOffset;
}

void UserGameData::updatePlayerInfo(const PlayerInfo& info) {
    playerClanCode = info.clan_code;
    playerIdText = iToS(info.player_id);
    playerName = info.name;
    fbId = info.fb_id;
    gameId = info.game_id;
    groupId = info.group_id;
    exp = info.exp;
    lvl = info.lvl;
    sp = info.sp;
    maxSp = info.max_sp;
    spTimer = info.sp_timer;
    maxCost = info.max_cost;
    fpt = info.fpt;
    gem = info.gem;
    gold = info.gold;
    maxFdSlot = info.max_fd_slot;
    maxMonsterSlot = info.max_monster_slot;
    invitationRewardCount = info.invitation_reward_count;

    Velmora::androidRegisterServerPush();
    // Set last, once the account fields are filled. The flag is static and can be read without
    // creating the instance.
    isInitialized = true;
}

void UserGameData::updateNoticeBoardInfo(const NoticeBoardInfo& info) {
    noticeTitle = info.title;
    noticeContent = info.content;
}

void UserGameData::updatePublicMessageList(std::vector<PublicMessage> list) {
    publicMessages = std::move(list);
}

// Teams and monsters are read as they stand at this moment, so both should be in place first;
// later list changes don't work the flags out again.
void UserGameData::updateTutorialProgress(int progress) {
    // An id of 0 marks an empty slot. The size checks come first because a team may be missing or
    // shorter than five.
    const bool hasOpenSlot =
        !teams.empty() && teams[0].size() > kLastTeamSlot && teams[0][kLastTeamSlot] == 0;
    const bool hasMixed =
        std::ranges::any_of(monsters, [](const auto& monster) { return monster.exp > 0; });
    shouldShowTeamEditTutorial =
        !isDisableTutorial && progress == kTeamEditLessonStep && hasOpenSlot;
    shouldShowMixTutorial = !isDisableTutorial && !(progress == kMixLessonStep && hasMixed);
    tutorialStep = isDisableTutorial ? 0 : progress;
}

void UserGameData::updateUserFriendList(std::vector<FriendAccepted> list) {
    friends = std::move(list);
    // The new list arrives in the server's order, so the player's chosen order is applied again.
    updateSortFriendCondition(friendSortCondition);
}

void UserGameData::updateUserFriendPendingList(std::vector<FriendAccepted> list) {
    pendingFriends = std::move(list);
}

void UserGameData::removeUserFriendByFdPlayerId(int fdPlayerId) {
    removeFirst(friends, fdPlayerId, &FriendAccepted::fd_player_id);
}

void UserGameData::removeUserFriendPendingByFdPlayerId(int fdPlayerId) {
    removeFirst(pendingFriends, fdPlayerId, &FriendAccepted::fd_player_id);
}

void UserGameData::updateSortFriendCondition(UserFriendListSort condition) {
    friendSortCondition = condition;
    // A condition without a comparator leaves the order as it is, though the condition is still
    // remembered.
    if (const auto before = FriendAccepted::comparatorFor(condition)) {
        std::ranges::stable_sort(friends, before);
    }
}

// The order of the steps matters: sorting also rebuilds the index that setting the locks looks ids
// up in, and the team update ends by picking materials, which needs the locks.
void UserGameData::updateUserMonsterList(std::vector<PlayerMonster> list) {
    monsters = std::move(list);
    updateSortMonsterCondition(monsterSortCondition);
    // Locks are only added here: a monster that arrives locked stays locked and joins the list,
    // while ids no longer owned drop out of it.
    setLocks(lockedIds, true);
    // The teams are passed by value, so the member is copied before it is assigned to.
    updateUserTeamList(currentTeamIndex, teams);
}

void UserGameData::updateUserTeamList(int teamIndex, Teams newTeams) {
    teams = std::move(newTeams);
    // An index outside the list falls back to 0: with five teams, both 5 and -1 select the first.
    // The signed size keeps the comparison free of unsigned conversion.
    currentTeamIndex = teamIndex >= 0 && teamIndex < std::ssize(teams) ? teamIndex : 0;

    // All teams count, not just the current one. The set makes the check for each monster a single
    // lookup.
    std::unordered_set<int> members;
    for (const std::vector<int>& team : teams) members.insert(team.begin(), team.end());
    for (PlayerMonster& monster : monsters)
        monster.isInTeam = members.contains(monster.player_monster_id);
    // Team membership changes the rank of materials, so the picks are made anew.
    updateEvolutionStatus();
}

void UserGameData::updateUserMonsterIsLockedStatus(const std::vector<int>& playerMonsterIds,
                                                   bool locked) {
    setLocks(playerMonsterIds, locked);
    updateEvolutionStatus();
}

void UserGameData::setLocks(const std::vector<int>& playerMonsterIds, bool locked) {
    // The ids are used up first, since they may be `lockedIds` itself.
    for (const int id : playerMonsterIds) {
        if (const auto entry = monsterIndex_.find(id); entry != monsterIndex_.end()) {
            monsters[entry->second].isLocked = locked;
        }
    }
    // Rebuilt from the flags rather than edited, so the list holds each locked monster in the list
    // once, in the current sort order.
    lockedIds.clear();
    for (const PlayerMonster& monster : monsters) {
        if (monster.isLocked) lockedIds.push_back(monster.player_monster_id);
    }
}

void UserGameData::saveLockedIds() const {
    Settings::sharedInstance().setString(setting::kLockedMonsterList, ivToS(lockedIds));
    Settings::sharedInstance().flush();
}

void UserGameData::removeUserMonsterByPlayerMonsterId(const std::vector<int>& playerMonsterIds) {
    // Each id is searched for in the list itself, since the first erase already puts the index out
    // of step.
    for (const int id : playerMonsterIds)
        removeFirst(monsters, id, &PlayerMonster::player_monster_id);
    // Called for the index it rebuilds; erasing alone would not disturb the order.
    updateSortMonsterCondition(monsterSortCondition);
    updateEvolutionStatus();
}

void UserGameData::updateSortMonsterCondition(UserMonsterSortBy condition) {
    monsterSortCondition = condition;
    if (const auto before = PlayerMonster::comparatorFor(condition)) sortMonsters(monsters, before);

    // Rebuilt even when nothing was sorted, because callers rely on this after replacing or
    // erasing monsters. Places are stored rather than pointers.
    monsterIndex_.clear();
    monsterIndex_.reserve(monsters.size());
    for (std::size_t place = 0; place < monsters.size(); ++place) {
        monsterIndex_.emplace(monsters[place].player_monster_id, place);
    }
}

// Needs current locks and team flags. If a monster asks for kind 12 twice and only id 7 of that
// kind can serve, its materials become (12, 7) and (12, 0), and it can't evolve.
void UserGameData::updateEvolutionStatus() {
    const MaterialStock stock(monsters);
    for (PlayerMonster& monster : monsters) {
        // Cleared before picking, because the stock reads this list to see what is already taken.
        monster.evolutionMaterials.clear();
        monster.evolutionMaterials.reserve(monster.evolutionMonsterMixInfo.size());
        monster.canEvolve = true;
        for (const int kind : monster.evolutionMonsterMixInfo) {
            const int pick = stock.pickFor(monster, kind);
            // A missing material is recorded too, with id 0, so the entries stay in step with the
            // required kinds.
            monster.evolutionMaterials.emplace_back(kind, pick);
            if (pick == 0) monster.canEvolve = false;
        }
    }
}

PlayerMonster UserGameData::getUserMonsterByPlayerMonsterId(int playerMonsterId) const {
    const PlayerMonster* monster = findUserMonster(playerMonsterId);
    return monster ? *monster : PlayerMonster();
}

// The result points into the monster list, so sorting, replacing or erasing monsters makes it
// stale.
const PlayerMonster* UserGameData::findUserMonster(int playerMonsterId) const {
    const auto entry = monsterIndex_.find(playerMonsterId);
    if (playerMonsterId == 0 || entry == monsterIndex_.end()) return nullptr;
    return &monsters[entry->second];
}

std::vector<int> UserGameData::getUserMonsterMonsterIdList() const {
    // The set both drops repeats and gives the ascending order.
    std::set<int> kinds;
    for (const PlayerMonster& monster : monsters) kinds.insert(monster.monster_id);
    return {kinds.begin(), kinds.end()};
}

bool UserGameData::isOverCost() {
    const UserGameData& user = sharedInstance();
    for (const std::vector<int>& team : user.teams) {
        // The sum starts afresh for each team. A team that costs exactly the maximum is not over
        // it, and ids that aren't owned, empty slots included, add nothing.
        std::int64_t cost = 0;
        for (const int id : team) {
            if (const PlayerMonster* monster = user.findUserMonster(id)) cost += monster->cost;
            if (cost > user.maxCost) return true;
        }
    }
    return false;
}

}  // namespace emberlyn

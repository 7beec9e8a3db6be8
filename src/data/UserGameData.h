#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/SortConditions.h"
#include "engine/base/Geometry.h"
#include "net/records/FriendRecords.h"
#include "net/records/MonsterRecords.h"
#include "net/records/PlayerRecords.h"
#include "net/records/QuestRecords.h"

namespace emberlyn {

/// The one mirror of the player's server state, which a login fills and later answers update.
/// It also derives which monsters are in a team or can evolve, and keeps the lists sorted.
class UserGameData final {
public:
    static UserGameData& sharedInstance();

    void setGameTimestamp(std::int64_t serverTime);
    /// The server's time now.
    std::int64_t currentGameTime() const;

    /// Takes the account and wallet, and registers the device for server push.
    void updatePlayerInfo(const PlayerInfo& info);
    void updateNoticeBoardInfo(const NoticeBoardInfo& info);
    void updatePublicMessageList(std::vector<PublicMessage> list);
    /// Also derives the two lesson flags.
    void updateTutorialProgress(int progress);

    void updateUserFriendList(std::vector<FriendAccepted> list);
    void updateUserFriendPendingList(std::vector<FriendAccepted> list);
    void removeUserFriendByFdPlayerId(int fdPlayerId);
    void removeUserFriendPendingByFdPlayerId(int fdPlayerId);
    void updateSortFriendCondition(UserFriendListSort condition);

    /// Replaces the owned monsters; the sort, the locks and the teams carry over.
    void updateUserMonsterList(std::vector<PlayerMonster> list);
    void updateUserTeamList(int teamIndex, Teams newTeams);
    void updateUserMonsterIsLockedStatus(const std::vector<int>& playerMonsterIds, bool locked);
    /// Writes `lockedIds` to the settings store, and flushes it.
    void saveLockedIds() const;
    void removeUserMonsterByPlayerMonsterId(const std::vector<int>& playerMonsterIds);
    void updateSortMonsterCondition(UserMonsterSortBy condition);
    /// Picks every monster's evolution materials, sparing team members first and locked ones next.
    void updateEvolutionStatus();

    /// An empty record for an unknown id and for an empty team slot.
    PlayerMonster getUserMonsterByPlayerMonsterId(int playerMonsterId) const;
    /// The same without the copy, or null. The next change of the list invalidates the pointer.
    const PlayerMonster* findUserMonster(int playerMonsterId) const;
    /// The distinct kinds owned, ascending.
    std::vector<int> getUserMonsterMonsterIdList() const;
    /// Whether any team costs more than `maxCost`.
    static bool isOverCost();

    /// False until a login has filled the state, as in a battle resumed at launch.
    static inline bool isInitialized = false;
    /// The player has skipped the tutorial.
    static inline bool isDisableTutorial = false;

    std::int64_t clockOffset = 0;  ///< The device's clock minus the server's.
    std::int64_t lastServerTime = 0;

    std::string playerName;
    std::string fbId;
    std::string playerClanCode;
    std::string playerIdText;
    int gameId = 0;
    int groupId = 0;
    int exp = 0;
    int lvl = 0;
    int sp = 0;
    int maxSp = 0;
    std::int64_t spTimer = 0;  ///< The server time up to which stamina has been credited.
    int maxCost = 0;
    int fpt = 0;
    int gem = 0;
    int gold = 0;
    int maxFdSlot = 0;
    int maxMonsterSlot = 0;
    int invitationRewardCount = 0;
    int invitationRewardLimit = 0;

    std::string noticeTitle;
    std::string noticeContent;
    bool shouldShowNotice = false;
    std::vector<PublicMessage> publicMessages;

    int currentTeamIndex = 0;
    Teams teams;
    /// In the current sort order. Add, remove and reorder only through the operations above.
    std::vector<PlayerMonster> monsters;
    std::vector<int> lockedIds;
    UserMonsterSortBy monsterSortCondition = UserMonsterSortBy::CollectDate;
    /// The player monster ids that the monster lists mark as new.
    std::vector<int> newMonsterIds;
    bool monsterListOffsetSaved = false;
    Point monsterListOffset;

    std::vector<FriendAccepted> friends;
    std::vector<FriendAccepted> pendingFriends;
    UserFriendListSort friendSortCondition = UserFriendListSort::LoginTime;
    GetQuestHelperListSort helperSortCondition = GetQuestHelperListSort::LoginTime;

    std::string gemDrawPopup;
    std::string gemDrawMessage;
    std::int64_t gemDrawStart = 0;
    std::int64_t gemDrawEnd = 0;
    std::string fptDrawMessage;
    std::int64_t fptDrawStart = 0;
    std::int64_t fptDrawEnd = 0;
    bool isNewGemOffer = false;

    int clanWarCorvaneExp = 0;
    int clanWarPhoenixExp = 0;

    int chosenAreaId = 0;
    std::string chosenAreaTitle;
    QuestMission chosenMission;
    QuestTask chosenTask;
    QuestHelper chosenHelper;

    int tutorialStep = 0;  ///< The next tutorial battle, 1 to 5; 0 when done or skipped.
    bool shouldShowTeamEditTutorial = false;
    bool shouldShowMixTutorial = false;
    bool tutorialJustFinished = false;

private:
    void setLocks(const std::vector<int>& playerMonsterIds, bool locked);

    /// From player monster id to place in `monsters`.
    std::unordered_map<int, std::size_t> monsterIndex_;
};

}  // namespace emberlyn

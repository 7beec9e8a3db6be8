/*
 * Spreads a login answer over the player state, the monster master list, the scheduler and the
 * settings store. The three public overloads differ only in the `Login` kind they hand to `apply`,
 * which runs the steps in a fixed order: account, monsters and teams, tutorial, friends, news, and
 * finally the settings. The kind decides whose locks and collection are merged and whether the
 * account's keys are written. One flush at the end saves the settings together.
 */
#include "screens/account/ApplyLogin.h"

#include "app/SPScheduler.h"
#include "data/MonsterMasterList.h"
#include "data/SettingsKeys.h"
#include "data/UserGameData.h"
#include "engine/services/Settings.h"

namespace emberlyn {
namespace {

enum class Login { Automatic, ExistingAccount, NewAccount };

// Sort orders are stored as plain integers, so renumbering an enum would change what a stored
// choice means.
template <class Condition>
Condition storedSort(const char* key) {
    return static_cast<Condition>(Settings::sharedInstance().getInt(key));
}

void applyAccount(const LoginAnswer& answer, UserGameData& user) {
    user.setGameTimestamp(answer.game_timestamp);
    user.clanWarCorvaneExp = answer.clan_war_corvane_exp;
    user.clanWarPhoenixExp = answer.clan_war_phoenix_exp;
    user.updatePlayerInfo(answer.playerInfo);
    user.invitationRewardLimit = answer.invitation_reward_limit;
    SPScheduler::sharedInstance().updateSPScheduler();
}

// The monster list is filled first, as the locks and the collection below refer to its monsters.
void applyMonsters(const LoginAnswer& answer, Login login, UserGameData& user) {
    Settings& settings = Settings::sharedInstance();
    MonsterMasterList& masterList = MonsterMasterList::sharedList();
    user.monsterSortCondition = storedSort<UserMonsterSortBy>(setting::kSortMonsterCondition);
    user.updateUserMonsterList(answer.playerMonsterList);

    // Only a login by id and password brings the server's own record of locks and collection,
    // which is taken in before the one on the device.
    if (login == Login::ExistingAccount) {
        user.updateUserMonsterIsLockedStatus(sToIV(answer.playerInfo.lock_monster_info), true);
        masterList.updateCollectionStatusFromPair(
            sToPIV(answer.playerInfo.collection_monster_info));
    }
    if (login != Login::NewAccount) {
        user.updateUserMonsterIsLockedStatus(sToIV(settings.getString(setting::kLockedMonsterList)),
                                             true);
        // Written back after the merge, so that the next automatic login sends the combined list.
        settings.setString(setting::kLockedMonsterList, ivToS(user.lockedIds));
    }
    // Marks the monsters the player holds now, before the collection is written to the settings in
    // its final state.
    masterList.updateCollectionStatus(user.getUserMonsterMonsterIdList(), CollectionStatus::Owned);
    settings.setString(setting::kMonsterCollectionList, pivToS(masterList.collectionPairs));

    user.updateUserTeamList(answer.default_monster_team_id, answer.playerMonsterTeamInfo);
}

void applyFriends(const LoginAnswer& answer, UserGameData& user) {
    user.friendSortCondition = storedSort<UserFriendListSort>(setting::kSortFriendCondition);
    user.helperSortCondition = storedSort<GetQuestHelperListSort>(setting::kSortHelperCondition);
    user.updateUserFriendList(answer.friendAcceptedList);
    user.updateUserFriendPendingList(answer.friendPendingList);
}

void applyNewsAndOffers(const LoginAnswer& answer, UserGameData& user) {
    user.updatePublicMessageList(answer.publicMessageList);
    user.updateNoticeBoardInfo(answer.noticeBoardInfo);
    user.gemDrawPopup = answer.gem_draw_popup;
    user.gemDrawMessage = answer.gem_draw_message;
    user.gemDrawStart = answer.gem_draw_sdate;
    user.gemDrawEnd = answer.gem_draw_edate;
    user.fptDrawMessage = answer.fpt_draw_message;
    user.fptDrawStart = answer.fpt_draw_sdate;
    user.fptDrawEnd = answer.fpt_draw_edate;
    // Both ends are exclusive: for an offer from 100 to 200, the times 101 to 199 count as new.
    user.isNewGemOffer = answer.new_gem_sdate < answer.game_timestamp &&
                         answer.game_timestamp < answer.new_gem_edate;
}

// An empty invitation code means that none has been accepted, so the form for a new player opens
// with an editable code field again. The game code is what later automatic logins identify
// themselves with.
void storeAccountKeys(const PlayerInfo& info, Settings& settings) {
    settings.setString(setting::kNewUserInvitationCode, "");
    settings.setString(setting::kGameCode, info.game_code);
    settings.setString(setting::kGameId, iToS(info.game_id));
    settings.setString(setting::kPlayerId, iToS(info.player_id));
}

std::int64_t apply(const LoginAnswer& answer, Login login) {
    UserGameData& user = UserGameData::sharedInstance();
    applyAccount(answer, user);
    applyMonsters(answer, login, user);
    // After the monsters and the teams, from which the lesson flags are derived.
    user.updateTutorialProgress(answer.tutorial_progress);
    applyFriends(answer, user);
    applyNewsAndOffers(answer, user);

    Settings& settings = Settings::sharedInstance();
    settings.setString(setting::kBannerImageLink, answer.banner_image_link);
    settings.setString(setting::kBannerRedirectLink, answer.banner_redirect_link);
    // An automatic login was made with the stored game code, so there are no new keys to keep.
    if (login != Login::Automatic) storeAccountKeys(answer.playerInfo, settings);
    // Read before the next line overwrites it; the caller needs the old time to detect a new day.
    const std::int64_t previousLogin = settings.getInt64(setting::kLastLoginTime);
    settings.setInt(setting::kLastLoginTime, answer.game_timestamp);
    settings.flush();
    return previousLogin;
}

}  // namespace

std::int64_t applyLoginAnswer(const AutoStartGame& answer) {
    return apply(answer, Login::Automatic);
}

std::int64_t applyLoginAnswer(const LoadGame& answer) {
    return apply(answer, Login::ExistingAccount);
}

std::int64_t applyLoginAnswer(const NewGame& answer) {
    return apply(answer, Login::NewAccount);
}

}  // namespace emberlyn

// Content lists, logins and the account's own settings.

#include <algorithm>
#include <utility>

#include "data/TextHelpers.h"
#include "data/TimeHelpers.h"
#include "local_server/Paths.h"
#include "local_server/Prices.h"
#include "local_server/Records.h"
#include "local_server/Refusal.h"
#include "local_server/Secrets.h"
#include "local_server/Text.h"
#include "local_server/actions/Action.h"

namespace emberlyn::local_server {
namespace {

// Answers the content lists, creates accounts, logs players in and changes an account's name,
// password and social link. The handlers change `call.player`, which is saved when the action
// returns, so only other players' records need a save of their own. All three ways into the game
// end in `logIn`: it pays what is due first and then builds the records, so the client sees the
// new amounts. An invitation is looked up the same way by the check before registration and by
// `newGame`, but only `newGame` counts it.
constexpr int kInvitationLimit = 10;
constexpr int kInvitationGems = 1;
constexpr int kDaysInStreak = 7;
constexpr Time kDay = 86400;

// The numbers go to the client as "invitation_status", so they must not be renumbered.
enum class InvitationStatus { Valid = 1, Wrong = 2, UsedUp = 3 };

Json getMonsterDownloadZip(Call& call) {
    std::vector<Json> packages;
    for (const Package& package : call.world.content.packages) {
        packages.push_back(Json()
                               .set("batch_id", package.batchId)
                               .set("version", package.version)
                               .set("zip_link", call.baseUrl + kPackageFolder + package.file));
    }
    return Json().set("downloadZipList", packages);
}

Json getMonsterMasterList(Call& call) {
    std::vector<Json> kinds;
    for (const MonsterKind& kind : call.world.content.kinds) kinds.push_back(kindRecord(kind));
    return Json().set("monsterMasterList", kinds);
}

// Starts both the login answer and the answer to an invitation check; callers chain their own
// members onto it.
Json bannerMembers(const Call& call) {
    return Json()
        .set("banner_image_link", call.baseUrl + kBannerPath)
        .set("banner_redirect_link", call.baseUrl + kNewsPath);
}

// A day without a bonus gives an empty wallet, so the caller need not tell the two cases apart.
Wallet bonusFor(const std::map<int, Wallet>& bonuses, int day) {
    const auto found = bonuses.find(day);
    return found == bonuses.end() ? Wallet() : found->second;
}

/// Pays the bonuses of the first login of a game day, and returns their record.
Json payDailyBonuses(World& world, Player& player) {
    // Both stay empty on a later login of the same game day; the record then still carries the two
    // day counts.
    Wallet streak;
    Wallet total;
    // `bonusDay` is the last game day that was paid. Only a later day passes, so a second login on
    // the same day pays nothing, and neither does a clock that has gone back.
    if (const Time today = gameDay(world.now); today > player.bonusDay) {
        // Must run before `bonusDay` is overwritten. With a last paid day of 100 and a streak of
        // 4, a login on day 101 makes it 5, and one on day 102 starts again at 1.
        player.loginStreak = today == player.bonusDay + 1 ? player.loginStreak + 1 : 1;
        ++player.loginDays;
        player.bonusDay = today;
        // Maps the streak onto days 1 to 7, over and over: a streak of 7 gives (7 - 1) % 7 + 1 =
        // 7, and one of 8 gives 1 again. The stored streak itself keeps growing.
        streak =
            bonusFor(world.content.streakBonuses, (player.loginStreak - 1) % kDaysInStreak + 1);
        // Unlike the streak, `loginDays` does not start over after a missed day.
        total = bonusFor(world.content.totalBonuses, player.loginDays);
        player.earn(streak);
        player.earn(total);
        // Paid inside the same once-a-day branch, but not listed in the record below, which holds
        // only the streak and total bonuses.
        if (world.lastWarWinner() == player.clan) player.earn(kClanWarReward);
    }
    return Json()
        .set("keep_login_day", bonusMembers(streak).set("count", player.loginStreak))
        .set("total_login_day", bonusMembers(total).set("count", player.loginDays));
}

/// The summon messages stand all the time, so their period is this week.
Json offerMembers(const World& world) {
    // Rounds the time down to a multiple of 604800 seconds, so the period always contains the
    // present. At 1000000 the remainder is 395200: the week runs from 604800 to 1209600.
    const Time weekStart = world.now - world.now % (7 * kDay);
    return Json()
        .set("gem_draw_popup", "")
        .set("gem_draw_message", world.content.gemSummonMessage)
        .setDate("gem_draw_sdate", weekStart)
        .setDate("gem_draw_edate", weekStart + 7 * kDay)
        .set("fpt_draw_message", world.content.friendSummonMessage)
        .setDate("fpt_draw_sdate", weekStart)
        .setDate("fpt_draw_edate", weekStart + 7 * kDay)
        .setDate("new_gem_sdate", 0)
        .setDate("new_gem_edate", 0);
}

// Serves "LoadGame" directly and is the last step of `newGame` and `autoStartGame`. Everything is
// paid before the first record is built; a payment moved below that would be missing from
// "playerInfo" until a later answer.
Json logIn(Call& call) {
    World& world = call.world;
    Player& player = call.player;
    player.lastLogin = world.now;
    const Json bonuses = payDailyBonuses(world, player);
    // Reading and clearing in one step hands each waiting gift over just once. The gem amount is
    // kept apart because the player's record reports it.
    const int invitationGems = std::exchange(player.waitingGems, 0);
    player.earn(
        {.gems = invitationGems, .friendPoints = std::exchange(player.waitingFriendPoints, 0)});

    return bannerMembers(call)
        .set("tutorial_progress", player.tutorialProgress)
        .set("invitation_reward_limit", kInvitationLimit)
        .set("playerInfo", playerRecord(player, invitationGems))
        .set(
            "noticeBoardInfo",
            Json().set("title", world.content.noticeTitle).set("content", world.content.noticeHtml))
        .set("rewardBonusInfo", bonuses)
        .merge(messageMembers(world, player))
        .merge(teamMembers(player))
        .merge(boxMembers(world, player))
        .merge(friendListMembers(world, player))
        .merge(requestListMembers(world, player))
        .merge(offerMembers(world));
}

/// Keeps a list of ids for the client, unless it holds what no such list does.
void keepIdList(std::string& kept, const std::string& sent) {
    // Only digits, commas and colons are accepted. "12,x" leaves the old list as it was, without a
    // refusal, while an empty text passes the test and clears the list.
    if (sent.find_first_not_of("0123456789,:") == sent.npos) kept = sent;
}

Json autoStartGame(Call& call) {
    keepIdList(call.player.lockedMonsters, call.request.text("lock_monster_info"));
    keepIdList(call.player.collection, call.request.text("collection_monster_info"));
    return logIn(call).set("autoStart", 1);
}

/// An invitation code is the game id of the player who invites.
std::optional<Player> findInviter(Call& call) {
    // A code that is not a number finds nobody instead of being refused, so `newGame` also works
    // without an invitation.
    const auto gameId = parseInt(call.request.text("invitation_code"));
    return gameId ? call.world.store.playerByGameId(*gameId) : std::nullopt;
}

// A computer player's game id counts as wrong, just like an unknown one. With a limit of 10, an
// inviter with 9 invited players is still valid and one with 10 is used up.
InvitationStatus statusOf(const std::optional<Player>& inviter) {
    if (!inviter || inviter->isComputer) return InvitationStatus::Wrong;
    return inviter->invitedCount < kInvitationLimit ? InvitationStatus::Valid
                                                    : InvitationStatus::UsedUp;
}

// Only reports whether the code would count. Nothing is stored here; the reward and the count
// belong to `newGame`.
Json redeemInvitationCode(Call& call) {
    return bannerMembers(call).set("invitation_status",
                                   static_cast<int>(statusOf(findInviter(call))));
}

std::string nameIn(const Call& call, const std::string& key) {
    std::string name = call.request.text(key);
    require(isValidPlayerName(name), "not a valid name");
    return name;
}

// Keeps two rules: a social id belongs to one player at most, and an account that has one cannot
// change to another. Linking the same id again passes and changes nothing.
void linkSocialAccount(Call& call, const std::string& socialId) {
    const auto owner = call.world.store.playerBySocialId(socialId);
    require(!owner || owner->id == call.player.id, "that social-network account is taken");
    require(call.player.socialId.empty() || call.player.socialId == socialId, "already linked");
    call.player.socialId = socialId;
}

Json newGame(Call& call) {
    World& world = call.world;
    const int firstMonster = call.request.number("monster_id");
    // The kind comes from the client, so it must be one of those that the content offers for a
    // start.
    require(std::ranges::count(world.content.firstMonsters, firstMonster) > 0,
            "not a first monster");
    // Looked up before the new account exists, so the code can only name a player who was there
    // already.
    auto inviter = findInviter(call);
    // The sender had no account, so `call.player` was empty until now. The lines below, and
    // `linkSocialAccount` with its comparison of ids, need the created player in its place.
    call.player =
        world.createPlayer(nameIn(call, "name"), call.request.text("clan_code"), firstMonster);
    call.player.sessionDevice = call.request.raw("udid");
    linkSocialAccount(call, call.request.socialId());

    // A code used up since it was checked only loses its reward: the client has no way back here.
    if (statusOf(inviter) == InvitationStatus::Valid) {
        // Takes up one of the inviter's places, then leaves a gem for the inviter to collect at
        // the next login.
        ++inviter->invitedCount;
        inviter->waitingGems += kInvitationGems;
        // Goes through the waiting gems as well, so that `logIn` below pays it at once and reports
        // it as an invitation gift.
        call.player.waitingGems += kInvitationGems;
        // Only `call.player` is saved when the action returns; without this line the inviter's
        // count and gem would be lost.
        world.store.save(*inviter);
    }
    return logIn(call);
}

Json setPlayerName(Call& call) {
    call.player.name = nameIn(call, "player_name");
    return {};
}

Json setPlayerPassword(Call& call) {
    const std::string password = call.request.text("player_password");
    require(isAlNum(password) && isLengthBetween(password, 8, 16), "not a valid password");
    // The player keeps only the hash, not the password.
    call.player.passwordHash = hashPassword(password, call.quickPasswordHashing);
    return {};
}

Json lockFacebook(Call& call) {
    const std::string socialId = call.request.socialId();
    // Checked here because `linkSocialAccount` does not itself refuse an empty id.
    require(!socialId.empty(), "no social-network login");
    linkSocialAccount(call, socialId);
    return {};
}

Json ignorePlayerTutorial(Call& call) {
    // Zero stands for a finished tutorial: from now on `startQuest` plans ordinary battles and the
    // helper list includes friends.
    call.player.tutorialProgress = 0;
    return {};
}

}  // namespace

// An entry without an access level gets `Access::Session`. The actions open to anyone run with an
// empty `call.player`, so they must not rely on it before they fill it. The two content lists also
// name the list that a refusal has to carry.
ActionTable accountActions() {
    return {
        {"GetMonsterDownloadZip", {getMonsterDownloadZip, Access::Anyone, "downloadZipList"}},
        {"GetMonsterMasterList", {getMonsterMasterList, Access::Anyone, "monsterMasterList"}},
        {"RedeemInvitationCode", {redeemInvitationCode, Access::Anyone}},
        {"NewGame", {newGame, Access::Anyone}},
        {"AutoStartGame", {autoStartGame, Access::GameCode}},
        {"LoadGame", {logIn, Access::Credentials}},
        {"SetPlayerName", {setPlayerName}},
        {"SetPlayerPassword", {setPlayerPassword}},
        {"LockFacebook", {lockFacebook}},
        {"IgnorePlayerTutorial", {ignorePlayerTutorial}},
    };
}

}  // namespace emberlyn::local_server

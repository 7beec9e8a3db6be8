/*
 * Turns players, monsters and messages into the JSON members that several answers share. Monster
 * records are built in layers: `identityMembers` is the base for a kind and for an owned monster
 * alike, `growthMembers` is merged in where the kind's ranges are wanted, and `boxMembers` adds
 * what concerns the owner. The friend and request lists both go through `otherPlayerRecords`,
 * which attaches each player's leader by way of `monsterRecord`. Players are passed as const and
 * go out as they stand, so regained stamina shows only if `regainStamina` ran before.
 */
#include "local_server/Records.h"

#include "data/Formulas.h"
#include "data/TimeHelpers.h"

namespace emberlyn::local_server {
namespace {

/// What every record of a monster says of its kind.
Json identityMembers(const MonsterKind& kind) {
    // The kind's id goes out under two keys, which have to stay equal.
    return Json()
        .set("monster_id", kind.id)
        .set("code", kind.id)
        .set("name", kind.name)
        .set("rarity", kind.rarity)
        .set("cost", kind.cost)
        .set("faction_main_id", kind.faction)
        .set("element_main_id", kind.element)
        .set("active_skill_code", kind.activeSkill)
        .set("leader_skill_code", kind.leaderSkill);
}

// Kept apart from the identity because `monsterRecord` leaves these out: other players' leaders go
// out with their present values, without the ranges behind them.
Json growthMembers(const MonsterKind& kind) {
    return Json()
        .set("min_lvl", 1)
        .set("max_lvl", kind.maxLevel)
        .set("min_hp", kind.hp.min)
        .set("max_hp", kind.hp.max)
        .set("min_atk", kind.attack.min)
        .set("max_atk", kind.attack.max)
        .set("min_rp", kind.recovery.min)
        .set("max_rp", kind.recovery.max)
        .set("monster_exp_type_id", kind.expType)
        .set("mix_exp_multiplier", kind.mixMultiplier)
        .set("mature_type_code", kind.growth)
        .set("evolution_monster_id", kind.evolvesTo)
        .set("evolutionMonsterMixInfo", kind.materials);
}

/// A monster as other players see it.
Json monsterRecord(const OwnedMonster& monster, const MonsterKind& kind, const Player& owner) {
    // The level is capped at the kind's highest, and the stats are computed from that capped
    // level. The experience below goes out uncapped, so it can belong to a higher level than the
    // one sent beside it.
    const int level = levelOf(monster, kind);
    const auto stat = [&](const StatRange& range) {
        return monLvToStat(range.min, range.max, level, kind.maxLevel, kind.growth);
    };
    return identityMembers(kind)
        .set("clan_code", owner.clan)
        .set("exp", monster.exp)
        .set("lvl", level)
        .set("hp", stat(kind.hp))
        .set("atk", stat(kind.attack))
        .set("rp", stat(kind.recovery))
        .set("faction_other_id", 0)
        .set("element_other_id", 0)
        .set("active_skill_cd", monster.coolDown);
}

/// Computer players always seem to have played within the last few hours.
Time lastSeen(const Player& player, Time now) {
    // The game id spreads computer players over 20 steps of 25 minutes, so they don't all show the
    // same time. Game id 47 gives 47 % 20 = 7, or 175 minutes ago; the furthest step, 19, is 475
    // minutes, just under eight hours.
    return player.isComputer ? now - (player.gameId % 20) * 25 * 60 : player.lastLogin;
}

}  // namespace

// The price here is the kind's base price, for one level. In `boxMembers` the same key holds that
// price times the monster's level.
Json kindRecord(const MonsterKind& kind) {
    return identityMembers(kind)
        .merge(growthMembers(kind))
        .set("price", kind.price)
        .set("active_skill_initial_cd", kind.initialCoolDown)
        .set("active_skill_max_cd", kind.bestCoolDown);
}

// Amounts of 0 are sent too, so the three keys are present whatever the bonus holds.
Json bonusMembers(const Wallet& bonus) {
    return Json()
        .set("bonus_gem", bonus.gems)
        .set("bonus_gold", bonus.gold)
        .set("bonus_fpt", bonus.friendPoints);
}

// Limits such as the stamina, the team cost and the friend slots are worked out from the level at
// the time of the call, so they always agree with the experience sent.
Json playerRecord(const Player& player, int invitationGems) {
    // The group runs from 1 to 5: game id 12 gives 12 % 5 + 1 = 3. The status is the opposite of
    // the lock, and the social id gets an "f" in front unless it is empty, in which case the text
    // stays empty.
    return Json()
        .set("player_id", player.id)
        .set("group_id", player.gameId % 5 + 1)
        .set("game_id", player.gameId)
        .set("game_code", player.gameCode)
        .set("name", player.name)
        .set("clan_code", player.clan)
        .set("exp", player.exp)
        .set("lvl", player.level())
        .set("lvl_up", 0)
        .set("sp", player.stamina)
        .set("max_sp", player.maxStamina())
        .set("max_cost", player.maxTeamCost())
        .set("max_team_slot", kTeamCount)
        .set("max_fd_slot", player.maxFriends())
        .set("max_monster_slot", player.boxSize)
        .set("gem", player.wallet.gems)
        .set("gold", player.wallet.gold)
        .set("fpt", player.wallet.friendPoints)
        .set("liked", player.hasLiked)
        .set("rated", player.hasRated)
        .setDate("cdate", player.created)
        .set("status", !player.isLocked)
        .setDate("sp_timer", player.staminaBase)
        .set("fb_id", player.socialId.empty() ? "" : "f" + player.socialId)
        .set("invitation_reward_count", player.invitedCount)
        .set("invitation_reward_last", invitationGems)
        .set("sp_count_time", static_cast<int>(kSecondsPerStamina))
        .setDate("last_login", player.lastLogin)
        .set("total_login_day_count", player.loginDays)
        .set("keep_login_day_count", player.loginStreak)
        .set("lock_monster_info", player.lockedMonsters)
        .set("collection_monster_info", player.collection);
}

std::vector<Json> otherPlayerRecords(World& world, const Player& viewer,
                                     const std::vector<int>& playerIds) {
    std::vector<Json> records;
    for (const int id : playerIds) {
        const Player other = world.player(id);
        // Friendship is looked up for each id, and it sets both the helper type and the points: a
        // friend is type 1 with 20 points, anyone else type 2 with 10.
        const bool isFriend = world.store.areFriends(viewer.id, id);
        // The first place of the team currently selected is the leader, so changing the team index
        // changes what others see.
        const OwnedMonster leader = world.monsterOf(other, other.currentTeam().front());
        records.push_back(
            Json()
                .set("fd_player_id", id)
                .set("fd_player_name", other.name)
                .set("fd_player_game_id", other.gameId)
                .set("fd_player_lvl", other.level())
                .setDate("fd_player_last_login", lastSeen(other, world.now))
                .set("fd_helper_type", isFriend ? 1 : 2)
                .set("fd_quest_fpt", helperFriendPoints(isFriend))
                .set("monsterInfo",
                     monsterRecord(leader, world.content.kind(leader.kindId), other)));
    }
    // The records keep the order of the ids passed in.
    return records;
}

Json boxMembers(World& world, const Player& player) {
    std::vector<Json> records;
    // The `price` set here is what selling this one monster brings: a kind priced 30 at level 4
    // goes out as 120.
    for (const OwnedMonster& monster : world.store.monstersOf(player.id)) {
        const MonsterKind& kind = world.content.kind(monster.kindId);
        // The client requires a picture size, but measures its pictures itself.
        records.push_back(monsterRecord(monster, kind, player)
                              .merge(growthMembers(kind))
                              .set("player_monster_id", monster.id)
                              .setDate("cdate", monster.obtained)
                              .set("price", salePriceOf(monster, kind))
                              .set("file_width", 0)
                              .set("file_height", 0));
    }
    return Json().set("playerMonsterList", records);
}

// The index counts from 0. A new player's teams go out as five lists of five zeros, 0 being a
// place not yet filled.
Json teamMembers(const Player& player) {
    return Json()
        .set("default_monster_team_id", player.teamIndex)
        .set("playerMonsterTeamInfo", player.teams);
}

Json friendListMembers(World& world, const Player& player) {
    return Json().set("friendAcceptedList",
                      otherPlayerRecords(world, player, world.store.friendsOf(player.id)));
}

Json requestListMembers(World& world, const Player& player) {
    return Json().set("friendPendingList",
                      otherPlayerRecords(world, player, world.store.requestsTo(player.id)));
}

Json messageMembers(World& world, const Player& player) {
    // Messages have no date of their own here, so each one carries the day on which the account
    // was made.
    const std::string created = tToS(player.created);
    std::vector<Json> records;
    for (const Message& message : world.content.messages) {
        // A claimed message is left out altogether, so its bonus is not offered again.
        if (world.store.hasClaimed(player.id, message.id)) continue;
        records.push_back(bonusMembers(message.bonus)
                              .set("id", message.id)
                              .set("type", 1)
                              .set("subject", message.subject)
                              .set("content", message.content)
                              .set("date", created.substr(0, created.find(' '))));
    }
    // Counted after the loop, so the number matches the list: five messages with two claimed give
    // 3.
    return Json()
        .set("public_message_new_count", static_cast<int>(records.size()))
        .set("publicMessageList", records);
}

}  // namespace emberlyn::local_server

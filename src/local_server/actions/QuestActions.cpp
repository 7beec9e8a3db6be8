// The road from the quest map to a won battle.

#include <algorithm>

#include "local_server/Battles.h"
#include "local_server/Prices.h"
#include "local_server/Records.h"
#include "local_server/Refusal.h"
#include "local_server/actions/Action.h"

namespace emberlyn::local_server {
namespace {

/// How many people, besides the computer players, are offered as helpers who are not friends.
constexpr int kStrangersOffered = 5;

// Finds the item whose id the request carries under `key`, and refuses an unknown id by naming
// that key. The result refers into `items`, so the list must outlive it; the callers pass lists of
// the content.
template <class Item>
const Item& named(const Call& call, const std::vector<Item>& items, const std::string& key) {
    const auto found = std::ranges::find(items, call.request.number(key), &Item::id);
    if (found == items.end()) throw Refusal("unknown " + key);
    return *found;
}

const Area& areaOf(const Call& call) {
    return named(call, call.world.content.areas, "quest_area_id");
}

const Mission& missionOf(const Call& call) {
    return named(call, areaOf(call).missions, "quest_mission_id");
}

// Each lookup searches only inside its parent, so the request must carry the area, mission and
// task ids together, and a task under the wrong mission is refused.
const Task& taskOf(const Call& call) {
    return named(call, missionOf(call).tasks, "quest_task_id");
}

/// When the player's purchase of the mission ends; 0 when none is running.
Time unlockEnd(const Call& call, const Mission& mission) {
    const Time until = call.world.store.unlockedUntil(call.player.id, mission.id);
    // A purchase that ends at this very second counts as over.
    return until > call.world.now ? until : 0;
}

// A free mission only has to be open. One with a price also needs a purchase that is still
// running.
bool isPlayable(const Call& call, const Mission& mission) {
    return mission.isOpenAt(call.world.now) &&
           (mission.price == 0 || unlockEnd(call, mission) != 0);
}

// An ordinary answer, not a `Refusal`: a mission can close while the client still shows it.
Json missionExpired() {
    return Json().set("mission_expired", 1);
}

Json getQuestAreaList(Call& call) {
    const auto cleared = call.world.store.clearedTasks(call.player.id);
    std::vector<Json> areas;
    for (const Area& area : call.world.content.areas) {
        // A single uncleared mission keeps the area open, whether or not that mission can be
        // played at the moment. An area without missions would count as cleared.
        const bool done = std::ranges::all_of(
            area.missions, [&](const Mission& mission) { return isCleared(mission, cleared); });
        areas.push_back(Json()
                            .set("area_id", area.id)
                            .set("area_seq_no", static_cast<int>(areas.size()) + 1)
                            .set("area_title", area.title)
                            .set("area_cleared", done));
    }
    return Json().set("questAreaList", areas);
}

// Describes one mission for the list. An empty `Period` stands for a mission without opening
// hours, and likewise for one without an event now.
Json missionRecord(const Call& call, const Mission& mission) {
    const Time now = call.world.now;
    // `value()` throws when the hours have no period at this time, so the caller must first pass
    // over missions that are not open.
    const Period open = mission.hours ? mission.hours->periodAt(now).value() : Period();
    const Period event = mission.eventPeriodAt(now).value_or(Period());
    Json record;
    record.set("mission_id", mission.id)
        .set("mission_title", mission.title)
        .set("mission_extra_reward_type", static_cast<int>(mission.eventAt(now)))
        .setDate("mission_extra_reward_sdate", event.start)
        .setDate("mission_extra_reward_edate", event.end)
        .set("mission_list_color", mission.color)
        .set("mission_fight_theme", mission.theme)
        .set("require_game_tile", mission.orbs)
        .set("require_team_faction", mission.conditions.faction)
        .set("require_team_element", mission.conditions.element)
        .set("require_team_max_rarity", mission.conditions.maxRarity)
        .set("require_team_max_lvl", mission.conditions.maxLevel)
        .set("require_team_max_cost", mission.conditions.maxCost)
        .setDate("mission_sdate", open.start)
        .setDate("mission_edate", open.end);
    // The price members are sent only for missions that cost something.
    if (mission.price == 0) return record;
    const Time until = unlockEnd(call, mission);
    return record.set("price_unlock_status", until != 0)
        .set("price", mission.price)
        .set("price_unlock_duration", mission.unlockSeconds)
        .setDate("price_unlock_edate", until)
        .set("price_min_sp", mission.minStamina);
}

Json getQuestMissionList(Call& call) {
    const Area& area = areaOf(call);
    const auto cleared = call.world.store.clearedTasks(call.player.id);
    std::vector<Json> missions;
    for (const Mission& mission : area.missions) {
        // Closed missions are left out before numbering, so the sequence has no gaps: if only the
        // first and third are open, they get 1 and 2.
        if (!mission.isOpenAt(call.world.now)) continue;
        missions.push_back(missionRecord(call, mission)
                               .set("mission_seq_no", static_cast<int>(missions.size()) + 1)
                               .set("mission_cleared", isCleared(mission, cleared)));
    }
    std::vector<int> areaIds;
    // Lists every area of the content, not only the one asked for.
    for (const Area& each : call.world.content.areas) areaIds.push_back(each.id);
    return Json()
        .set("area_title", area.title)
        .set("area_id_list", areaIds)
        .set("questMissionList", missions);
}

Json purchaseMission(Call& call) {
    const Mission& mission = missionOf(call);
    require(mission.price > 0 && mission.isOpenAt(call.world.now), "not for sale");
    // Bought already means that the answer was lost, and the client has not yet charged itself.
    if (unlockEnd(call, mission) == 0) {
        // Checked before paying. It compares the player's maximum stamina, not what is left of it
        // now, so waiting for stamina to refill does not help.
        require(call.player.maxStamina() >= mission.minStamina, "too little stamina");
        call.player.pay({.gold = mission.price});
        // Stores the end of the purchase, not its start: bought at 1000 for 3600 seconds, the
        // mission stays unlocked until 4600.
        call.world.store.unlock(call.player.id, mission.id, call.world.now + mission.unlockSeconds);
    }
    // Read after the purchase, so the list already shows the mission as unlocked together with its
    // end.
    return getQuestMissionList(call);
}

Json getQuestTaskList(Call& call) {
    const Mission& mission = missionOf(call);
    if (!isPlayable(call, mission)) return missionExpired();
    // The event at this moment shapes the stamina and experience shown. `startQuest` looks it up
    // again, so its figures can differ if an event begins or ends in between.
    const MissionEvent event = mission.eventAt(call.world.now);
    const auto cleared = call.world.store.clearedTasks(call.player.id);
    std::vector<Json> tasks;
    for (const Task& task : mission.tasks) {
        tasks.push_back(Json()
                            .set("task_id", task.id)
                            .set("task_seq_no", static_cast<int>(tasks.size()) + 1)
                            .set("task_title", task.title)
                            .set("task_required_sp", staminaFor(task, event))
                            .set("task_round", static_cast<int>(task.waves.size()))
                            .set("task_drop_exp", expFor(task, event))
                            .set("task_cleared", cleared.contains(task.id)));
    }
    return Json()
        .set("mission_title", mission.title)
        .set("mission_list_color", mission.color)
        .set("questTaskList", tasks);
}

Json getQuestHelperList(Call& call) {
    // Called only for its refusal of an unknown task; the helpers do not depend on which task it
    // is.
    taskOf(call);
    if (!isPlayable(call, missionOf(call))) return missionExpired();
    Store& store = call.world.store;
    // People are limited to `kStrangersOffered`; friends are added below without that limit.
    auto helpers = store.strangersTo(call.player.id, kStrangersOffered);
    // A friend's leader skill could beat the enemy of a tutorial battle before its lesson ends.
    if (call.player.tutorialProgress == 0 || helpers.empty()) {
        const auto friends = store.friendsOf(call.player.id);
        helpers.insert(helpers.begin(), friends.begin(), friends.end());
    }
    return Json().set("questHelperList", otherPlayerRecords(call.world, call.player, helpers));
}

// Checks the player's current team, so new teams must be applied before the call. A limit of 0
// means that the mission does not ask for it, and empty slots are passed over.
void requireConditions(Call& call, const TeamConditions& conditions) {
    const auto equals = [](int value, int wanted) { return wanted == 0 || value == wanted; };
    const auto within = [](int value, int limit) { return limit == 0 || value <= limit; };
    int cost = 0;
    for (const int id : call.player.currentTeam()) {
        if (id == 0) continue;
        const OwnedMonster member = call.world.monsterOf(call.player, id);
        const MonsterKind& kind = call.world.content.kind(member.kindId);
        // The cost is a running sum, compared after each member: with costs of 10, 12 and 9 and a
        // limit of 30, the third member brings it to 31 and is refused.
        cost += kind.cost;
        require(equals(kind.faction, conditions.faction) &&
                    equals(kind.element, conditions.element) &&
                    within(kind.rarity, conditions.maxRarity) &&
                    within(levelOf(member, kind), conditions.maxLevel) &&
                    within(cost, conditions.maxCost),
                "the team does not meet the mission's conditions");
    }
}

// Joins the enemy's own values with what this battle makes it drop. The element is not part of the
// enemy and comes from its monster kind.
Json foeRecord(const Foe& foe, const Content& content) {
    const Enemy& enemy = foe.enemy;
    return Json()
        .set("monster_id", enemy.monsterId)
        .set("hp", enemy.hp)
        .set("atk", enemy.attack)
        .set("dfd", enemy.defence)
        .set("initial_cd", enemy.firstCoolDown)
        .set("cd", enemy.coolDown)
        .set("element_type_main_id", content.kind(enemy.monsterId).element)
        .set("eskill_info", enemy.skills)
        .set("pskill_info", enemy.preemptiveSkills)
        .set("drop", Json().set("gold", foe.gold).set("monster_id", foe.capture));
}

// Keeps the order of the plan: one "roundList" for each wave, with its foes in sequence.
std::vector<Json> waveRecords(const BattlePlan& plan, const Content& content) {
    std::vector<Json> waves;
    for (const auto& wave : plan.waves) {
        std::vector<Json> foes;
        for (const Foe& foe : wave) foes.push_back(foeRecord(foe, content));
        waves.push_back(Json().set("roundList", foes));
    }
    return waves;
}

// Checks everything that can be refused before it takes stamina, then plans the battle and stores
// it. The stored battle, not the client's word, later tells `completeQuest` what was fought and
// what it pays.
Json startQuest(Call& call) {
    World& world = call.world;
    Player& player = call.player;
    const Mission& mission = missionOf(call);
    const Task& task = taskOf(call);
    if (!isPlayable(call, mission)) return missionExpired();

    // Teams are optional here; without them the saved ones fight. They have to be in place before
    // the conditions are checked.
    if (call.request.has("player_monster_team_json")) applyTeams(call);
    requireConditions(call, mission.conditions);
    // Any existing player other than the sender may help, friend or not; an unknown id is refused.
    const int helperId = world.player(call.request.number("fd_player_id")).id;
    require(helperId != player.id, "a player cannot be their own helper");
    // Worked out once, so the amount checked, taken and reported is the same. The check before the
    // subtraction keeps stamina from falling below zero.
    const int stamina = staminaFor(task, mission.eventAt(world.now));
    require(player.stamina >= stamina, "too little stamina");
    player.stamina -= stamina;

    // The client reuses its lists from one tutorial battle to the next, so the task tells nothing.
    BattlePlan plan = player.tutorialProgress == 0 ? planBattle(world, player, mission, task)
                                                   : planTutorialBattle(world, player);
    // The planned battle gets the task that the client named, even in the tutorial, because
    // `battleOf` later compares it with the task in the request.
    plan.battle.taskId = task.id;
    plan.battle.helperId = helperId;
    // Settled at the start: a friendship made or ended during the battle no longer changes these
    // points.
    plan.battle.reward.friendPoints =
        helperFriendPoints(world.store.areFriends(player.id, helperId));
    world.store.saveBattle(player.id, plan.battle);

    return Json()
        .set("player_sp", player.stamina)
        .setDate("player_sp_timer", player.staminaBase)
        .set("required_sp", stamina)
        .set("drop_exp", plan.battle.exp)
        .set("startQuestList", waveRecords(plan, world.content));
}

/// A battle that has begun can be finished even after its mission has closed.
Battle battleOf(Call& call) {
    auto battle = call.world.store.battleOf(call.player.id);
    // Without a stored battle the comparison is skipped. Otherwise the request must name the same
    // task, so a battle cannot be finished under another one.
    require(battle && battle->taskId == taskOf(call).id, "that quest was not started");
    return std::move(*battle);
}

Json continueQuest(Call& call) {
    // A stored win answer marks a battle as finished, and a finished battle cannot be continued
    // for a price.
    require(battleOf(call).winAnswer.empty(), "that quest is over");
    call.player.pay(kContinuePrice);
    return {};
}

// Pays a win once, however often the client asks. The first call rewards the player and stores its
// whole answer with the battle; later calls get that answer back unchanged.
Json completeQuest(Call& call) {
    Battle battle = battleOf(call);
    // Comes before `rewardWin`, so a client that lost the first answer can ask again without being
    // paid twice.
    if (!battle.winAnswer.empty()) return Json::fromMembers(battle.winAnswer);

    // Must run before the answer is built, so that the box and the player's record already include
    // the reward.
    const auto captured = rewardWin(call.world, call.player, battle);
    Json answer = boxMembers(call.world, call.player);
    answer.set("tutorial_progress", call.player.tutorialProgress)
        .set("playerInfo", playerRecord(call.player))
        .set("win_reward", Json()
                               .set("exp", battle.exp)
                               .set("fpt", battle.reward.friendPoints)
                               .set("mission_gem", battle.reward.gems)
                               .set("gold", battle.reward.gold)
                               .set("monster_id", battle.captures)
                               .set("player_monster_id", captured));
    // Filled last, when the answer is complete, and then saved with the battle. Without that save
    // a repeated request would pay the reward again.
    battle.winAnswer = answer.members();
    call.world.store.saveBattle(call.player.id, battle);
    return answer;
}

}  // namespace

// A battle passes through the last three: "StartQuest" stores it, "ContinueQuest" may charge for
// it while it is unfinished, and "CompleteQuest" closes it. The purchase and the lists before them
// leave the stored battle alone. All use the default session access.
ActionTable questActions() {
    return {
        {"GetQuestAreaList", {getQuestAreaList}},
        {"GetQuestMissionList", {getQuestMissionList}},
        {"PurchaseMission", {purchaseMission}},
        {"GetQuestTaskList", {getQuestTaskList}},
        {"GetQuestHelperList", {getQuestHelperList}},
        {"StartQuest", {startQuest}},
        {"ContinueQuest", {continueQuest}},
        {"CompleteQuest", {completeQuest}},
    };
}

}  // namespace emberlyn::local_server

// Teams, summons, selling, evolution and mixing.

#include <algorithm>

#include "data/Formulas.h"
#include "local_server/Prices.h"
#include "local_server/Records.h"
#include "local_server/Refusal.h"
#include "local_server/actions/Action.h"

namespace emberlyn::local_server {
namespace {

// Shows and sets teams, draws monsters by weight, and turns monsters into gold, evolutions or
// experience. Selling, evolving and mixing share `consume`, which removes the named monsters and
// returns copies of them for the sums that follow. Monsters are read from the store as copies, so
// a changed one has to be written back with `updateMonster`. `applyTeams` is shared with the start
// of a quest and checks ownership and shape, while the cost cap is checked only in
// `setPlayerMonsterTeam`.
constexpr int kMaxMixMaterials = 5;
constexpr int kMixExpPerRarityAndLevel = 150;

Json getPlayerMonsterList(Call& call) {
    return boxMembers(call.world, call.player);
}

Json getPlayerMonsterTeam(Call& call) {
    return teamMembers(call.player);
}

// Checks the cost of each team, not just of the current one. The teams are already in
// `call.player` by then, but the player is saved only when the action returns, and a refusal
// throws instead.
Json setPlayerMonsterTeam(Call& call) {
    applyTeams(call);
    for (const auto& team : call.player.teams) {
        int cost = 0;
        for (const int id : team) {
            if (id == 0) continue;
            cost += call.world.content.kind(call.world.monsterOf(call.player, id).kindId).cost;
        }
        require(cost <= call.player.maxTeamCost(), "a team is over the cost cap");
    }
    return {};
}

// Draws a kind in proportion to the member that `weight` points to, so one function serves both
// summons. With weights 5, 0 and 3 the roll is 0 to 7: 4 falls below zero at the first kind, while
// 5 becomes 0, stays 0 and ends at the third. A weight of 0 is never drawn.
int drawKind(World& world, int MonsterKind::*weight) {
    int total = 0;
    for (const MonsterKind& kind : world.content.kinds) total += kind.*weight;
    // A total of zero would make `roll` divide by zero.
    require(total > 0, "nothing to summon");
    int left = world.roll(total);
    // The roll is below the total, so `left` turns negative at some kind and the search always
    // finds one. It needs the kinds in order, because each test subtracts from `left`.
    return std::ranges::find_if(world.content.kinds,
                                [&](const MonsterKind& kind) { return (left -= kind.*weight) < 0; })
        ->id;
}

/// A summon may overfill the box, but an overfull box allows no further one.
Json summon(Call& call, const Wallet& price, int count, int MonsterKind::*weight) {
    // With a box of 100, a player who has 100 monsters may still draw ten and reach 110, and is
    // then refused until 100 or fewer are left.
    require(std::ssize(call.world.store.monstersOf(call.player.id)) <= call.player.boxSize,
            "the box is overfull");
    call.player.pay(price);
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) {
        ids.push_back(call.world.giveMonster(call.player, drawKind(call.world, weight)));
    }
    return boxMembers(call.world, call.player).set("player_monster_id", ids);
}

Json drawGemMonster(Call& call) {
    return summon(call, kGemSummonPrice, 1, &MonsterKind::gemWeight);
}

Json drawFptMonster(Call& call) {
    return summon(call, kFriendSummonPrice, 1, &MonsterKind::friendPointWeight);
}

Json draw10FptMonster(Call& call) {
    return summon(call, kTenFriendSummonsPrice, 10, &MonsterKind::friendPointWeight);
}

/// Takes the listed monsters out of the box, passing over empty slots. One that is listed twice
/// is gone the second time, and so refused.
std::vector<OwnedMonster> consume(Call& call, const std::string& key, const char* member,
                                  int targetId = 0) {
    std::vector<OwnedMonster> taken;
    for (const int id : call.request.idList(key, member)) {
        if (id == 0) continue;
        // The callers hold a copy of the target and write it back later, so it must not be removed
        // here.
        require(id != targetId, "a monster cannot be its own material");
        // Holds for every team, not only the current one; a removed monster would leave its id
        // behind in a slot.
        require(!call.player.isInATeam(id), "that monster is in a team");
        taken.push_back(call.world.monsterOf(call.player, id));
        call.world.store.removeMonster(id);
    }
    // A list of nothing but empty slots is refused too.
    require(!taken.empty(), "no monsters were named");
    return taken;
}

Json sellMonster(Call& call) {
    int gold = 0;
    // The monsters have left the store before the first price is worked out, so the sum uses the
    // returned copies.
    for (const OwnedMonster& sold : consume(call, "sell_monster_json", "sellMonsterInfo")) {
        gold += salePriceOf(sold, call.world.content.kind(sold.kindId));
    }
    call.player.earn({.gold = gold});
    return Json().set("gold", gold);
}

Json evolveMonster(Call& call) {
    World& world = call.world;
    OwnedMonster base = world.monsterOf(call.player, call.request.number("player_monster_id"));
    const MonsterKind& kind = world.content.kind(base.kindId);
    require(kind.evolvesTo != 0, "that kind does not evolve");
    require(levelOf(base, kind) == kind.maxLevel, "not at its highest level");

    std::vector<int> offered;
    for (const auto& material : consume(call, "evo_monster_json", "evoMonsterInfo", base.id)) {
        offered.push_back(material.kindId);
    }
    // The order of the materials does not matter, but their number does: for 4, 4, 9 the offer 9,
    // 4, 4 fits, and 4, 9, 9 does not.
    require(std::ranges::is_permutation(offered, kind.materials), "not the right materials");
    call.player.pay({.gold = getEvolutionPrice(kind.rarity)});

    const MonsterKind& evolved = world.content.kind(kind.evolvesTo);
    // A cool-down that mixing has shortened survives as long as the active skill stays the same; a
    // new skill starts at its own initial value.
    if (evolved.activeSkill != kind.activeSkill) base.coolDown = evolved.initialCoolDown;
    base.kindId = evolved.id;
    base.exp = 0;
    world.store.updateMonster(base);
    return boxMembers(world, call.player);
}

// A material of multiplier 1, rarity 3 and level 10 is worth 1 * 3 * 150 * 10 = 4500, and 6750
// when its element is the target's. Multiplying by 3 before halving keeps the bonus exact, since
// the base is a multiple of 150.
int mixExpOf(const OwnedMonster& material, const MonsterKind& kind, int targetElement) {
    const int exp = kind.mixMultiplier * kind.rarity * kMixExpPerRarityAndLevel *
                    monExpToLv(material.exp, kind.expType);
    return kind.element == targetElement ? exp * 3 / 2 : exp;
}

int rollMixFactor(World& world) {
    const int percent = world.roll(100);
    // Of the 100 rolls, 0 to 2 triple the experience, 3 to 14 double it and the other 85 leave it
    // as it is.
    return percent < 3 ? 3 : percent < 15 ? 2 : 1;
}

Json mixMonster(Call& call) {
    World& world = call.world;
    OwnedMonster target = world.monsterOf(call.player, call.request.number("player_monster_id"));
    const MonsterKind& kind = world.content.kind(target.kindId);
    const auto materials = consume(call, "mix_monster_json", "mixMonsterInfo", target.id);
    const int count = static_cast<int>(materials.size());
    require(count <= kMaxMixMaterials, "too many materials");
    // The price uses the target's level before the mix: level 10 with 3 materials costs 30 times
    // the base price.
    call.player.pay({.gold = kMixGoldPerTargetLevel * levelOf(target, kind) * count});

    // Rolled once, so all materials of a mix share the factor that the client is told.
    const int factor = rollMixFactor(world);
    for (const OwnedMonster& material : materials) {
        const MonsterKind& materialKind = world.content.kind(material.kindId);
        target.exp += factor * mixExpOf(material, materialKind, kind.element);
        // Each material with the same active skill takes one off, down to the kind's best: from 8
        // with a best of 6, three such materials give 6.
        if (materialKind.activeSkill == kind.activeSkill && target.coolDown > kind.bestCoolDown) {
            --target.coolDown;
        }
    }
    // Experience beyond the highest level is lost, so the level cannot pass the kind's maximum.
    target.exp = std::min(target.exp, monLvToExp(kind.maxLevel, kind.expType));
    world.store.updateMonster(target);
    return boxMembers(world, call.player)
        .set("player_monster_id", target.id)
        .set("mix_exp_factor", factor);
}

}  // namespace

// Works on its own copy and assigns it to the player at the very end, so a refusal leaves the old
// teams untouched.
void applyTeams(Call& call) {
    TeamChoice choice = call.request.teamChoice();
    require(std::ssize(choice.teams) == kTeamCount, "wrong number of teams");
    // Together with the number of teams above, this makes `choice.current` a valid index further
    // down.
    require(choice.current >= 0 && choice.current < kTeamCount, "no such team");
    for (auto& team : choice.teams) {
        require(std::ssize(team) <= kTeamSize, "too many team members");
        // Fills a short team with zeros, which stand for empty slots. It also makes sure that
        // `front()` below has an element to read.
        team.resize(kTeamSize);
        for (const int id : team) {
            if (id == 0) continue;
            // Called only for its refusal of a monster that is missing or not the player's.
            call.world.monsterOf(call.player, id);
            // Counts within one team; the same monster may stand in several teams.
            require(std::ranges::count(team, id) == 1, "a monster is in a team twice");
        }
    }
    // Other players see this monster.
    require(choice.teams[choice.current].front() != 0, "the current team has no leader");
    call.player.teamIndex = choice.current;
    call.player.teams = std::move(choice.teams);
}

ActionTable monsterActions() {
    return {
        {"GetPlayerMonsterList", {getPlayerMonsterList}},
        {"GetPlayerMonsterTeam", {getPlayerMonsterTeam}},
        {"SetPlayerMonsterTeam", {setPlayerMonsterTeam}},
        {"DrawGemMonster", {drawGemMonster}},
        {"DrawFptMonster", {drawFptMonster}},
        {"Draw10FptMonster", {draw10FptMonster}},
        {"SellMonster", {sellMonster}},
        {"EvolveMonster", {evolveMonster}},
        {"MixMonster", {mixMonster}},
    };
}

}  // namespace emberlyn::local_server

/*
 * Tries what a player can do with monsters: summoning, arranging teams, selling, mixing and
 * evolving. Most tests set the wallet just below a price and expect a refusal, then set it high
 * enough and compare the answer with the account's state. Refused requests must change nothing,
 * because the later steps reuse the same monsters and gold. Monsters are handled by the id that
 * give returns, which differs from the number of their kind. A new account owns four, and the box
 * sizes below count from there.
 */
#include <algorithm>

#include "local_server/ServerTest.h"

namespace emberlyn::local_server {
namespace {

using testing::Contains;
using testing::Not;
using testing::SizeIs;
using Monsters = ServerTest;
using Ids = std::vector<int>;

constexpr int kFox = 1;
constexpr int kFireCrystal = 31;
constexpr int kFireJelly = 36;
constexpr int kWaterJelly = 37;
constexpr int kMimic = 41;

// Returns a copy, so the answer may be a temporary. For an id that is not in the box the index
// equals its size, and at throws instead of reading past the end.
PlayerMonster find(const MonsterListAnswer& answer, int playerMonsterId) {
    const auto& box = answer.playerMonsterList;
    return box.at(std::ranges::find(box, playerMonsterId, &PlayerMonster::player_monster_id) -
                  box.begin());
}

TEST_F(Monsters, SummonsTakeTheirPriceAndMayOverfillTheBoxOnce) {
    server->setWallet(account.playerId, {.gems = 4, .friendPoints = 199});
    expectRefused(DrawGemMonster::getAPI(id));
    expectRefused(DrawFptMonster::getAPI(id));

    // A gem summon costs 5 gems, a friend point summon 200 points, and ten at once 2000, so this
    // pays for one of each and leaves 5 gems.
    server->setWallet(account.playerId, {.gems = 10, .friendPoints = 2200});
    server->setBoxSize(account.playerId, 6);
    const auto gem = send<DrawGemMonster>(id);
    EXPECT_GE(find(gem, gem.player_monster_id.at(0)).rarity, 3);
    send<DrawFptMonster>(id);
    // The box now holds 4 + 1 + 1 = 6 of 6, and a summon is still allowed. It brings the box to
    // 16, after which the next one is refused although 5 gems remain.
    const auto ten = send<Draw10FptMonster>(id);
    EXPECT_THAT(ten.player_monster_id, SizeIs(10));
    EXPECT_THAT(ten.playerMonsterList, SizeIs(16));
    EXPECT_TRUE(state().wallet == Wallet{.gems = 5});
    expectRefused(DrawGemMonster::getAPI(id));
}

// Kinds are compared, not ids, because each drawn monster gets an id of its own even when the seed
// repeats.
TEST_F(Monsters, TheSameSeedDrawsTheSameKinds) {
    const auto draw = [&](std::uint32_t seed) {
        server->setSeed(seed);
        server->setWallet(account.playerId, {.friendPoints = 2000});
        const auto answer = send<Draw10FptMonster>(id);
        Ids kinds;
        for (const int drawn : answer.player_monster_id)
            kinds.push_back(find(answer, drawn).monster_id);
        return kinds;
    };
    const Ids first = draw(7);
    EXPECT_EQ(draw(7), first);
    EXPECT_NE(draw(8), first);
}

TEST_F(Monsters, TeamsAreKeptWhenTheyAreThePlayersOwnAndWithinTheCap) {
    const Teams original = state().teams;
    const int leader = original[0][0];
    const int foreign = server->giveMonster(server->createAccount().playerId, kFox);
    const auto with = [&](const Ids& team) {
        Teams teams = original;
        teams[1] = team;
        return teams;
    };
    // In turn: another player's monster, the same monster twice, an empty leader slot, six slots
    // instead of five, and a team that costs too much.
    for (const Ids& bad : {Ids{leader, foreign}, Ids{leader, leader}, Ids{0, leader},
                           Ids{leader, 0, 0, 0, 0, 0}, Ids{leader, give(60)}}) {
        expectRefused(SetPlayerMonsterTeam::getAPI(id, 1, with(bad)));
    }
    expectRefused(SetPlayerMonsterTeam::getAPI(id, 5, original));

    // Zeros mark empty slots and may stand between members. The leader of team 0 may also serve in
    // team 1, since only repeats within one team are refused.
    const Teams wanted = with({give(kFox), 0, leader, 0, 0});
    send<SetPlayerMonsterTeam>(id, 1, wanted);
    const auto kept = send<GetPlayerMonsterTeam>(id);
    EXPECT_EQ(kept.default_monster_team_id, 1);
    EXPECT_EQ(kept.playerMonsterTeamInfo, wanted);
}

TEST_F(Monsters, SellingPaysTheListedPricesForAllOrForNone) {
    const int a = give(kFox, 4);
    const int b = give(kMimic);
    const int foreign = server->giveMonster(server->createAccount().playerId, kFox);
    // An empty list, another player's monster, a repeated one and a team member are each refused,
    // and the valid ids beside them are not sold.
    for (const Ids& bad : {Ids{}, Ids{a, foreign}, Ids{a, a}, Ids{a, state().teams[0][1]}}) {
        expectRefused(SellMonster::getAPI(id, bad));
    }
    const auto box = send<GetPlayerMonsterList>(id);
    const int price = find(box, a).price + find(box, b).price;
    EXPECT_EQ(send<SellMonster>(id, Ids{a, b}).gold, price);
    EXPECT_EQ(state().wallet.gold, price);
    EXPECT_THAT(state().monsterIds, SizeIs(4));
}

TEST_F(Monsters, MixingFollowsTheClientsPreview) {
    const int target = give(46, 10);
    const Ids materials{give(kFireJelly, 3), 0, give(kWaterJelly), 0, 0};
    const auto before = find(send<GetPlayerMonsterList>(id), target);
    // Two materials for a level 10 target cost 2000, which fits 100 gold for each level of the
    // target and each material. The zeros are empty slots and cost nothing.
    server->setWallet(account.playerId, {.gold = 1999});
    expectRefused(MixMonster::getAPI(id, target, materials));
    server->setWallet(account.playerId, {.gold = 2000});
    expectRefused(MixMonster::getAPI(id, target, {target}));

    const auto answer = send<MixMonster>(id, target, materials);
    const auto after = find(answer, target);
    // Multiplier 4 x rarity 1 x 150 x level, and half as much again for the same element.
    EXPECT_EQ(after.exp - before.exp, (2700 + 600) * answer.mix_exp_factor);
    EXPECT_GT(after.lvl, before.lvl);
    EXPECT_GT(after.atk, before.atk);
    EXPECT_EQ(after.active_skill_cd, before.active_skill_cd);
    EXPECT_EQ(state().wallet.gold, 0);
    EXPECT_THAT(answer.playerMonsterList, SizeIs(5));
}

TEST_F(Monsters, MixingStopsAtTheHighestLevelAndSkillLevel) {
    server->setWallet(account.playerId, {.gold = 1000});
    const int target = give(kFox);
    const Ids twins{give(kFox, 10), give(kFox), give(kFox), give(kFox), give(kFox)};
    const auto after = find(send<MixMonster>(id, target, twins), target);
    EXPECT_EQ(after.lvl, 10);
    // The materials are worth more than this, but experience stops at the amount of the highest
    // level, 10.
    EXPECT_EQ(after.exp, 2556);
    EXPECT_EQ(after.hp, after.max_hp);
    EXPECT_EQ(after.active_skill_cd, 4);
}

TEST_F(Monsters, EvolutionNeedsLevelMaterialsAndGoldAndKeepsTheId) {
    const int base = give(44, 15);
    const Ids materials{give(kFireJelly), give(kFireCrystal)};
    server->setWallet(account.playerId, {.gold = 2999});
    expectRefused(EvolveMonster::getAPI(id, base, materials));
    // Enough for two payments: 1500 for mixing one material into a level 15 monster, then 3000 for
    // evolving it. The refusals in between must leave it whole, or the final 0 would not be
    // reached.
    server->setWallet(account.playerId, {.gold = 4500});
    expectRefused(EvolveMonster::getAPI(id, give(44, 14), materials));
    expectRefused(EvolveMonster::getAPI(id, base, {materials[0]}));
    expectRefused(EvolveMonster::getAPI(id, base, {materials[0], give(kWaterJelly)}));
    const int trained = find(send<MixMonster>(id, base, Ids{give(44)}), base).active_skill_cd;

    const auto evolved = find(send<EvolveMonster>(id, base, materials), base);
    EXPECT_EQ(evolved.monster_id, 45);
    EXPECT_EQ(evolved.lvl, 1);
    // Evolving puts the level back to 1 but keeps the skill's training, and the monster is still
    // found under its old id.
    EXPECT_EQ(evolved.active_skill_cd, trained);
    EXPECT_EQ(state().wallet.gold, 0);
    EXPECT_THAT(state().monsterIds, Not(Contains(materials[1])));
}

}  // namespace
}  // namespace emberlyn::local_server

#include "battle/board/BoardRules.h"

#include <gmock/gmock.h>

#include <numeric>
#include <set>

#include "battle/CorvaneFormula.h"
#include "battle/GameData.h"
#include "battle/board/OrbDealing.h"
#include "battle/board/TurnRules.h"
#include "engine/base/Random.h"

namespace emberlyn {
namespace {

using enum Attribute;
using testing::ElementsAre;
using testing::IsEmpty;

/// The points of those ids, with one digit of `orbs` as the attribute of each.
std::vector<GridPoint> pathOf(const std::vector<int>& ids, std::string_view orbs) {
    std::vector<GridPoint> path;
    for (int id : ids) {
        path.push_back({.pointID = id,
                        .gridPointAttribute = static_cast<Attribute>(orbs.at(path.size()) - '0'),
                        .pointPosition = getPresetPoints()[id]});
    }
    return path;
}

std::set<Attribute> orbsDealt(const GameData& data) {
    Random::seed32(1);
    std::set<Attribute> dealt;
    for (int i = 0; i < 300; ++i) {
        dealt.insert(dealOrb(data));
        for (Attribute orb : dealExtraComboOrbs(data, 2, 12)) dealt.insert(orb);
    }
    return dealt;
}

TEST(BoardRules, ATouchHitsThePointWhoseSquareHoldsIt) {
    EXPECT_EQ(pointAt({140, 408}, kStartHitSide), 0);  // On its edge, and in point 5's square too.
    EXPECT_EQ(pointAt({140, 408}, kStartHitSide, std::vector{0}), 5);
    EXPECT_EQ(pointAt({345.5, 258}, kDragHitSide), 11);
    EXPECT_EQ(pointAt({346, 258}, kDragHitSide), std::nullopt);
}

TEST(BoardRules, AStraightMovePassesOverPointsInOrder) {
    EXPECT_THAT(pointsBetween(0, 4), ElementsAre(1, 2, 3));
    EXPECT_THAT(pointsBetween(4, 0), ElementsAre(3, 2, 1));
    EXPECT_THAT(pointsBetween(18, 0), ElementsAre(9));
    EXPECT_THAT(pointsBetween(0, 20), ElementsAre(5, 10, 15));
    EXPECT_THAT(pointsBetween(20, 4), ElementsAre(16, 12, 8));
    EXPECT_THAT(pointsBetween(0, 7), IsEmpty());
}

TEST(BoardRules, JoiningKeepsToRunsAndNeverCrosses) {
    using enum JoinVerdict;
    const struct {
        std::vector<int> ids;
        const char* orbs;
        size_t joined;
        JoinVerdict verdict;
    } cases[] = {
        {{0, 1}, "11", 1, Joined},
        {{0, 1}, "12", 1, BreaksRunRule},
        {{0, 1, 2}, "112", 2, Joined},
        {{0, 1, 2, 3}, "1121", 3, BreaksRunRule},
        {{0, 1, 2}, "121", 1, BreaksRunRule},
        {{0, 1, 2, 3, 4}, "11223", 2, Joined},
        {{0, 1, 0}, "111", 2, AlreadyInPath},
        {{1, 5, 0, 1, 2}, "11111", 3, AlreadyInPath},
        {{0, 1, 6, 5, 2}, "11111", 4, CrossesPath},
        {{1, 10, 5, 6}, "1111", 3, CrossesPath},  // A vertical segment.
        {{0, 1, 6, 5, 9}, "11111", 4, Joined},
    };
    for (const auto& c : cases) {
        const auto all = pathOf(c.ids, c.orbs);
        const std::span<const GridPoint> points = all;
        EXPECT_EQ(judgeJoin(points.first(c.joined), points.subspan(c.joined),
                            all.back().pointPosition + Point(3, -2)),
                  c.verdict)
            << testing::PrintToString(c.ids) << c.orbs;
    }
}

TEST(BoardRules, AStraightMoveUpOrDownCrossesThePath) {
    using enum JoinVerdict;
    // From the path's end the finger moves straight up or down onto the last point, all of one
    // attribute, over an earlier segment, level or slanted, or short of it.
    const struct {
        std::vector<int> ids;
        JoinVerdict verdict;
    } cases[] = {
        {{11, 10, 15, 6}, CrossesPath},    // Up over a level segment,
        {{10, 11, 6, 15}, CrossesPath},    // and down back over it.
        {{1, 0, 9, 18}, Joined},           // Down beside the path.
        {{1, 12, 11, 2}, CrossesPath},     // Up over the slanted 1 to 12, which is at 360.5,
        {{12, 1, 2, 11}, CrossesPath},     // and down over it the other way round.
        {{10, 3, 20, 11}, Joined},         // Up to 258, short of the slanted 10 to 3,
        {{3, 10, 15, 20, 11}, Joined},     // and short of it the other way round.
        {{5, 10, 15, 20, 11}, Joined},     // Up to where 5 to 10 would reach, were it longer.
        {{1, 15, 19, 10}, Joined},         // Up below the end of the slanted 1 to 15,
        {{0, 6, 15, 10, 1}, CrossesPath},  // and up over 0 to 6 a third of the way along.
    };
    for (const auto& c : cases) {
        const auto all = pathOf(c.ids, std::string(c.ids.size(), '1'));
        const std::span<const GridPoint> points = all;
        ASSERT_EQ(all.back().pointPosition.x, all.end()[-2].pointPosition.x);
        EXPECT_EQ(
            judgeJoin(points.first(points.size() - 1), points.last(1), all.back().pointPosition),
            c.verdict)
            << testing::PrintToString(c.ids);
    }
}

/// A whole board, one digit of `orbs` for each point; blanks may set the rows apart.
std::vector<GridPoint> boardOf(std::string_view orbs) {
    std::string digits;
    for (char c : orbs) {
        if (c != ' ') digits += c;
    }
    std::vector<int> ids(kGridPointCount);
    std::iota(ids.begin(), ids.end(), 0);
    return pathOf(ids, digits);
}

TEST(BoardRules, ABoardHasAMoveWhenSomeOrbMayBeJoinedToAnother) {
    // No two orbs of one attribute without another between them in the line that joins them.
    constexpr char kWithout[] = "43434 1212 34343 2121 43434";
    const struct {
        const char* orbs;
        bool hasMove;
        const char* why;
    } cases[] = {
        {kWithout, false, "every pair of one attribute has another orb between"},
        {"55434 1212 34343 2121 43434", true, "two neighbours in a row"},
        {"53434 1252 34343 2121 43434", true, "0 and 7: far apart, with nothing between"},
        {"53434 1212 34343 5121 43434", true, "0 and 14: steep, with nothing between"},
        {"53534 1212 34343 2121 43434", false, "0 and 2, with 1 between"},
        {"53434 1212 34343 2121 43534", false, "0 and 20, with 5, 10 and 15 between"},
        {"66666 6666 66666 6666 66666", true, "hearts make runs too"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hasMove(boardOf(c.orbs)), c.hasMove) << c.orbs << ": " << c.why;
    }
    EXPECT_EQ(findMove(boardOf("53434 1252 34343 2121 43434")), std::pair(0, 7));
}

TEST(BoardRules, APathIsCutIntoRunsWithTheirStrengthening) {
    auto path = pathOf({0, 1, 2, 3, 4, 8}, "112226");
    path[2].strengthenFactor = path[4].strengthenFactor = 0.25f;
    EXPECT_THAT(touchedOrderToPlayerAttacks(path),
                ElementsAre(PlayerAttack{Fire, 0, 2, 1}, PlayerAttack{Water, 2, 3, 1.5f}));
    EXPECT_TRUE(endsAlone(path));
    EXPECT_THAT(touchedOrderToPlayerAttacks({}), IsEmpty());
}

TEST(BoardRules, NewOrbsFollowTheQuestUnlessABufferDecides) {
    const std::set<Attribute> all{Fire, Water, Wood, Light, Dark, Heart};
    const auto data = GameData::create();
    EXPECT_EQ(orbsDealt(*data), all);
    data->regenAttributes = {Water, None};
    EXPECT_EQ(orbsDealt(*data), all);
    data->regenAttributes = {Fire, Water};
    EXPECT_THAT(orbsDealt(*data), ElementsAre(Fire, Water));

    auto& buffer =
        data->addBufferToPlayer(BufferToPlayer::createTileRegenBuffer("", 1, 100, {Dark}));
    EXPECT_THAT(orbsDealt(*data), ElementsAre(Dark));
    buffer.affectedAttributes = {Dark, None};
    EXPECT_EQ(orbsDealt(*data), all);
    buffer.factor = 0;
    EXPECT_THAT(orbsDealt(*data), ElementsAre(Fire, Water));
}

TEST(BattleArithmetic, RunsCombosAndFactorsRoundExactly) {
    EXPECT_EQ(attackOfRun({Fire, 0, 2, 1}, 100), 100);
    EXPECT_EQ(attackOfRun({Fire, 0, 3, 1}, 100), 114);
    EXPECT_EQ(attackOfRun({Fire, 0, 5, 1}, 100), 145);
    EXPECT_EQ(attackOfRun({Fire, 0, 3, 1.6f}, 100), 182);
    EXPECT_EQ(healOfRun({Heart, 0, 3, 1.6f}, 333), 382);
    EXPECT_EQ(healOfRun({Fire, 0, 3, 1}, 333), 0);
    EXPECT_EQ(CorvaneFormula::getMultipliedAttackWithComboNum(100, 2), 114);
    EXPECT_EQ(CorvaneFormula::getMultipliedAttackWithComboNum(382, 3), 496);
    EXPECT_EQ(boostedAttack(114, 100, 1.5f, 2), 342);
    EXPECT_EQ(boostedAttack(114, 100, 0.5f, 1), 114);
}

TEST(BattleArithmetic, AttributesAndDefenceShapeTheDamage) {
    const auto data = GameData::create();
    const auto against = [&](Attribute attacker, Attribute defender) {
        return CorvaneFormula::getMultipliedAttackWithAttributeRelation(1001, attacker, defender,
                                                                        *data);
    };
    for (auto [strong, weak] : {std::pair{Fire, Wood}, {Wood, Water}, {Water, Fire}}) {
        EXPECT_EQ(against(strong, weak), 2002);
        EXPECT_EQ(against(weak, strong), 500);
    }
    EXPECT_EQ(against(Light, Dark), 2002);
    EXPECT_EQ(against(Dark, Light), 2002);
    EXPECT_EQ(against(Light, Fire), 1001);
    data->addBufferToPlayer(BufferToPlayer::createIgnoreAttributeBuffer("", 1, {Fire}, {}));
    EXPECT_EQ(against(Fire, Water), 1001);
    EXPECT_EQ(against(Water, Fire), 2002);

    const int cases[][3] = {{1000, 100, 901}, {100, 100, 1}, {100, 0, 100}, {50, 80, 1}, {0, 5, 1}};
    for (auto [attack, defense, damage] : cases) {
        EXPECT_EQ(CorvaneFormula::getMultipliedAttackWithMonsterDefense(attack, defense), damage);
    }
}

}  // namespace
}  // namespace emberlyn

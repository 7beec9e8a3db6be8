/*
 * Runs battles through the fixture and checks what the enemies show: their places, bars, counters,
 * damage numbers, effect boards and the way they leave. The tests start a battle, change the model
 * or call the layer, let game time pass and then measure the nodes in the scene. After a change to
 * buffers or debuffers the matching refresh call has to come before the icons are read. Effects
 * that must tidy up after themselves are checked by comparing the number of nodes in the layer
 * before and after.
 */
#include "battle/enemies/MonsterLayer.h"
#include "battle_scene/enemies/BufferToPlayerBoard.h"
#include "battle_scene/enemies/GamePlayMonsterStatusBar.h"
#include "battle_scene/enemies/MonsterCoolDownBar.h"
#include "battle_scene/enemies/MonsterDebufferBoard.h"
#include "battle_scene/score/MonsterScoreNode.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "support/BattleFixture.h"

namespace emberlyn {
namespace {

using enum Attribute;
using testing::ElementsAre;

class EnemyDisplayTest : public BattleFixture {
protected:
    MonsterLayer& layer() const { return *game().getMonsterLayer(); }
    size_t nodesInLayer() const { return findAll<Node>(&layer()).size(); }

    // The texts come in the order in which findAll returns the labels, so a caller that uses
    // ElementsAre checks the order on the board as well. An icon without a number still adds an
    // empty string if it has a label.
    std::vector<std::string> numbersOn(Node* board) const {
        std::vector<std::string> numbers;
        for (const auto* label : findAll<LabelAtlas>(board)) numbers.push_back(label->getString());
        return numbers;
    }

    // Takes exactly the HP that is left and then updates the bar, without playing a turn. Tests
    // that want the next wave have to play a run afterwards.
    void kill(Monster& monster) {
        monster.reduceHPBy(monster.hp);
        monster.updateHPBarShouldAnimate(true);
    }

    // One enemy of each attribute used here, with cooldowns 1 to 4 and 12, so that counters of one
    // and two digits stand side by side. The third has an attack of 9999, above the 1000 from
    // which the row test expects an indicator.
    static TestWave fiveSmall() {
        return {{.attribute = Fire, .coolDown = 1, .kind = 1},
                {.attribute = Water, .coolDown = 2, .kind = 4},
                {.attribute = Wood, .attack = 9999, .coolDown = 3, .kind = 7},
                {.attribute = Light, .coolDown = 4, .kind = 10},
                {.attribute = Dark, .coolDown = 12, .kind = 13}};
    }
};

TEST_F(EnemyDisplayTest, WavesStandInACentredRowWithLevelBars) {
    // The waves hold five, four, three, two and one enemies, in step with count in the loop below.
    // Adding or removing a wave means changing that loop too.
    openBattle(makeBattle(
        {{}}, {fiveSmall(),
               {{.kind = 1}, {.attribute = Water, .kind = 5}, {.kind = 16}, {.kind = 19}},
               {{.kind = 2}, {.attribute = Water, .kind = 6}, {.attribute = Wood, .kind = 8}},
               {{.attribute = Wood, .kind = 9}, {.attribute = Dark, .kind = 15}},
               {{.coolDown = 2, .kind = 3}}}));
    runSeconds(1);
    waitUntil("the banner", [&] { return findPicture("gamePlay_text_roundNumber.png"); });
    screenshot("enemies_round");

    for (int count = 5; count >= 1; --count) {
        waitForPlayerTurn();
        runSeconds(0.2);
        screenshot("enemies_wave_of_" + std::to_string(count));
        const Rect first = enemy(0).getMonsterBtn()->getWorldBoundingBox();
        const Rect last = enemy(count - 1).getMonsterBtn()->getWorldBoundingBox();
        // The left margin must equal the right one on a width of 640: a row that starts at 40 has
        // to end at 600.
        EXPECT_FLOAT_EQ(first.minX(), 640 - last.maxX());
        for (int i = 0; i < count; ++i) {
            // All bars share one height, 150 above the top of the panel's view, whatever the size
            // of the pictures.
            EXPECT_FLOAT_EQ(enemy(i).getStatusBar()->getWorldPosition().y,
                            panel().getViewHeight() + 110 + 5 + 35);
            // A bar is as wide as its enemy's picture, except that an enemy standing alone gets 40
            // more.
            EXPECT_EQ(enemy(i).getStatusBar()->getBarWidth(),
                      enemy(i).getPictureWidth() + (count == 1 ? 40 : 0));
            EXPECT_EQ(enemy(i).getOneHitKillIndicator() != nullptr, enemy(i).attack >= 1000);
        }
        // The last enemy is left alive, since no wave follows it.
        if (count == 1) break;
        for (Monster* monster : layer().getAllAliveMonsters()) kill(*monster);
        playRun('L');
    }
}

TEST_F(EnemyDisplayTest, HitsAndTheClockLeaveNothingBehind) {
    startBattle({{}}, {fiveSmall()});
    layer().playTurnDelayEffectAtMonster(&enemy(1));
    runSeconds(0.6);
    screenshot("enemies_clock");
    runSeconds(3);

    // Counted only after the first clock effect has had more than three seconds to end, so that
    // its nodes cannot slip into the baseline.
    const size_t before = nodesInLayer();
    for (Monster* monster : layer().getAllAliveMonsters()) {
        monster->reduceHPBy(12345);
        layer().showDamageAtMonster(monster, 12345);
        layer().playMonsterBeingNormalHitEffect(monster, monster->monsterAttribute);
    }
    // The clock plays again on top of the hits, so both kinds of effect have to clear up while
    // they overlap.
    layer().playTurnDelayEffectAtMonster(&enemy(1));
    for (const char* name : {"enemies_hits_early", "enemies_hits_late"}) {
        runSeconds(0.25);
        screenshot(name);
    }
    runSeconds(3);
    EXPECT_EQ(nodesInLayer(), before);
    // The hits may move the picture while they play, but it has to come back to its resting place.
    EXPECT_THAT(enemy().getMonsterBtn()->getPosition(), IsAt(0, 25));
}

TEST_F(EnemyDisplayTest, TheDamageNumbersOfCloseNeighboursKeepApart) {
    startBattle({{}}, {fiveSmall()});
    // Builds one box around the digits of each damage number, in world coordinates. The digits are
    // the children of the number's first child, so a change to that structure breaks this helper.
    const auto numberBoxes = [this] {
        std::vector<Rect> boxes;
        for (const auto* number : findAll<MonsterScoreNode>(&layer())) {
            // The limits start inside out, so the first digit sets all four of them.
            float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
            for (const auto& digit : number->getChildren().front()->getChildren()) {
                const Rect box = digit->getWorldBoundingBox();
                left = std::min(left, box.minX());
                right = std::max(right, box.maxX());
                bottom = std::min(bottom, box.minY());
                top = std::max(top, box.maxY());
            }
            boxes.emplace_back(left, bottom, right - left, top - bottom);
        }
        return boxes;
    };
    // Three, five and ten digits. The longest still fits a 32-bit int, whose largest value is
    // 2147483647.
    for (const int damage : {123, 12345, 1234567890}) {
        for (Monster* monster : layer().getAllAliveMonsters()) {
            layer().showDamageAtMonster(monster, damage);
        }
        // From where the numbers appear to where their drift ends.
        for (int step = 0; step < 5; ++step) {
            runSeconds(0.2);
            const std::vector<Rect> boxes = numberBoxes();
            // One number per enemy must be present, or the comparison of pairs would pass with too
            // few boxes.
            ASSERT_EQ(boxes.size(), 5u);
            for (size_t i = 0; i < boxes.size(); ++i) {
                // Starting at i + 1 takes each pair once and never compares a box with itself: ten
                // pairs for five numbers.
                for (size_t j = i + 1; j < boxes.size(); ++j) {
                    // Two boxes overlap only if their intersection has both width and height, so
                    // numbers that merely touch are accepted.
                    const Size common = boxes[i].intersection(boxes[j]).size;
                    EXPECT_TRUE(common.width <= 0 || common.height <= 0)
                        << damage << ": numbers " << i << " and " << j << " at step " << step;
                }
            }
            if (damage == 12345 && step == 0) screenshot("enemies_damage_numbers");
        }
        // The old numbers have to be gone before the next damage is shown, or there would be more
        // than five boxes.
        runSeconds(2);
        EXPECT_FALSE(find<MonsterScoreNode>());
    }
}

TEST_F(EnemyDisplayTest, EachDamageNumberTakesTheScaleItNeeds) {
    startBattle({{}}, {fiveSmall()});
    // One node is reused for all three values. The second 12 shows that the scale goes back up
    // after a long number has shrunk it.
    MonsterScoreNode* number = layer().addChild(MonsterScoreNode::create(&enemy(0)), 3);
    number->setPosition(enemy(0).getPosition());
    // A number may be 5 wider than the picture of its enemy.
    const float room = enemy(0).getPictureWidth() + 5;
    for (const int damage : {12, 1234567890, 12}) {
        number->updateAttackScore(damage);
        const auto& digits = number->getChildren().front()->getChildren();
        // Measured from the first digit's left edge to the last one's right edge in world
        // coordinates, so the node's scale is included.
        const float width = digits.back()->getWorldBoundingBox().maxX() -
                            digits.front()->getWorldBoundingBox().minX();
        if (damage == 12) {
            EXPECT_FLOAT_EQ(number->getScale(), 1.2f);
        } else {
            EXPECT_LT(number->getScale(), 1.2f);
            // The small margin allows for rounding in the float arithmetic.
            EXPECT_LE(width, room + 0.01f);
        }
    }
}

TEST_F(EnemyDisplayTest, ACounterKeepsClearOfThePlayersBuffers) {
    startBattle({{}},
                {{{.coolDown = 12, .kind = 3}, {.attribute = Water, .coolDown = 12, .kind = 6}},
                 fiveSmall()});
    // Fills the column with six icons. Adding to the data alone is not enough: the layer is
    // refreshed at the end to bring the icons up to date.
    const auto addBuffers = [this] {
        data().addBufferToPlayer(BufferToPlayer::createAttackUpBuffer("", 3, 2, {Fire}, {}));
        data().addBufferToPlayer(BufferToPlayer::createCounterStrikeBuffer("", 2, 1, {}));
        data().addBufferToPlayer(BufferToPlayer::createHurtReduceBuffer("", 2, 50, {Water}));
        data().addBufferToPlayer(BufferToPlayer::createRecoveryUpBuffer("", 4, 2, {}, {}));
        data().addBufferToPlayer(BufferToPlayer::createAttackAllBuffer("", 4, {}, {}));
        data().addBufferToPlayer(BufferToPlayer::createIgnoreAttributeBuffer("", 4, {}, {}));
        layer().refreshBufferToPlayerIcon(false);
    };
    // Checks that columnLeft matches the leftmost icon edge and that the counters of the first
    // count enemies stay to the left of it. It also expects the first enemy's counter picture at
    // its usual x of -20, so moving every counter would fail.
    const auto expectClear = [this](int count) {
        const BufferToPlayerBoard* board = layer().getBufferToPlayerBoard();
        float iconsLeft = 1e9f;
        for (const Sprite* icon : board->getIcons())
            iconsLeft = std::min(iconsLeft, icon->getWorldBoundingBox().minX());
        EXPECT_FLOAT_EQ(board->columnLeft(), iconsLeft);
        for (int i = 0; i < count; ++i) {
            // Each sprite of the counter is tested by itself, digits included, because one digit
            // too far right is enough to collide.
            for (const Node* part : findAll<Sprite>(enemy(i).getMonsterCoolDownBar())) {
                const Rect box = part->getWorldBoundingBox();
                EXPECT_LT(box.maxX(), board->columnLeft()) << "enemy " << i;
                for (const Sprite* icon : board->getIcons()) {
                    const Size common = box.intersection(icon->getWorldBoundingBox()).size;
                    EXPECT_TRUE(common.width <= 0 || common.height <= 0) << "enemy " << i;
                }
            }
        }
        // Only the counter that would reach the column moves.
        EXPECT_EQ(
            findPicture("gamePlay_text_cd.png", enemy(0).getMonsterCoolDownBar())->getPositionX(),
            -20);
    };

    addBuffers();
    runSeconds(0.3);
    screenshot("enemies_large_counters");
    expectClear(2);
    // Three digits make the counter wider still, and it has to stay clear without another refresh
    // of the buffers.
    enemy(1).setCoolDownToAttackLeft(123);
    expectClear(2);

    // Numbers of two digits move the column left, and the counter with it.
    data().addBufferToPlayer(BufferToPlayer::createAttackAllBuffer("", 12, {}, {}));
    layer().refreshBufferToPlayerIcon(false);
    runSeconds(0.3);
    screenshot("enemies_large_counters_beside_long_buffers");
    expectClear(2);

    // The next wave brings five smaller enemies while the column is still in place, so the check
    // is repeated for a full row.
    for (Monster* monster : layer().getAllAliveMonsters()) kill(*monster);
    playRun('L');
    waitForPlayerTurn();
    expectClear(5);
}

TEST_F(EnemyDisplayTest, TheDeadAreCapturedPayOutOrFade) {
    // Each enemy leaves in its own way: the first pays 120 credit, the second drops a card and the
    // third has neither.
    startBattle({{}}, {{{.credit = 120, .kind = 2}, {.drop = "3", .kind = 3}, {.kind = 1}}});
    enemy(2).reduceHPBy(enemy(2).hp - 1);
    enemy(2).updateHPBarShouldAnimate(false);
    // With a single HP left the bar must still show 1 percent, not an empty bar.
    EXPECT_EQ(enemy(2).getStatusBar()->getHPProgress()->getPercentage(), 1);

    for (Monster* monster : layer().getAllAliveMonsters()) kill(*monster);
    enemy(1).updateHPBarShouldAnimate(true);  // A second hit lands on the dying enemy.
    runSeconds(1.85);
    // Capturing is checked at 1.85, 2.15, 2.45 and 2.75 seconds after the kills, and has to be
    // over by 4.05.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(layer().isCapturingMonsters());
        runSeconds(0.3);
        screenshot("enemies_capture_" + std::to_string(i));
    }
    runSeconds(1);
    EXPECT_FALSE(layer().isCapturingMonsters());
    EXPECT_TRUE(findAll<Monster>().empty());
    // ElementsAre allows exactly one entry, so the second hit must not capture the enemy twice.
    // The captured monster is still in the data although no Monster node is left in the scene.
    EXPECT_THAT(data().capturedMonsters, ElementsAre(&enemy(1)));
    EXPECT_EQ(data().showingCredit, 120);
}

TEST_F(EnemyDisplayTest, ASkillIsAnnouncedAndTheEnemyThenSettles) {
    // A cooldown of 1 lets the enemy act after the first turn played.
    startBattle({{}}, {{{.coolDown = 1, .eSkills = "[0-100]ESkill_3_2:-1", .kind = 2}}});
    const size_t before = nodesInLayer();
    setOrbs("LL");
    dragPath({0, 1});
    waitForText("疾風三連擊");
    runSeconds(0.8);
    screenshot("enemies_skill");
    // The picture is still enlarged 0.8 seconds after the skill's name appears, and one second
    // later it is back at full rest.
    EXPECT_FLOAT_EQ(enemy().getMonsterBtn()->getScale(), 1.5f);
    runSeconds(1);
    EXPECT_FLOAT_EQ(enemy().getMonsterBtn()->getScale(), 1);
    // The same count as before the turn means that the announcement has left no node in the layer.
    EXPECT_EQ(nodesInLayer(), before);
}

TEST_F(EnemyDisplayTest, BoardsShowEachEffectWithItsTurns) {
    startBattle({{}}, {{{.kind = 2}, {.attribute = Water, .kind = 6}}});
    data().addBufferToPlayer(BufferToPlayer::createAttackUpBuffer("", 3, 2, {Fire}, {}));
    data().addBufferToPlayer(BufferToPlayer::createHPUpBuffer("", 10, 1, {}, {Faction::Elf}));
    data().addBufferToPlayer(BufferToPlayer::createHurtReduceBuffer("", 2, 50, {Water}));
    // This buffer is created with 4 turns but marked as newly added by a monster, and its icon is
    // expected to read 3.
    data()
        .addBufferToPlayer(BufferToPlayer::createTileRegenBuffer("", 4, 50, {Dark}))
        .isNewAddedByMonster = true;
    layer().refreshBufferToPlayerIcon(true);
    enemy().addDebuffer(*MonsterDebuffer::createPoisonDebuffer("", 1, 0));
    enemy().addDebuffer(*MonsterDebuffer::createTurnDelayDebuffer("", 2));
    enemy().addDebuffer(*MonsterDebuffer::createBreakDefendDebuffer("", 50, 3));
    enemy().addDebuffer(*MonsterDebuffer::createMonsterChangeAttributeDebuffer("", 5));
    enemy().refreshMonsterDebufferIcon(true);
    tap(enemy(1).getMonsterBtn());
    runSeconds(0.3);
    screenshot("enemies_boards");

    BufferToPlayerBoard* buffers = layer().getBufferToPlayerBoard();
    EXPECT_THAT(numbersOn(buffers), ElementsAre("3", "10", "2", "3"));
    // The icons stand in one column, all at x 563.
    for (const Sprite* icon : buffers->getIcons()) EXPECT_EQ(icon->getPositionX(), 640 - 55 - 22);
    // Poison and turn delay have a label without text, while the other two show their turns. For
    // the broken defence that is the 3, its last argument, and not the 50.
    EXPECT_THAT(numbersOn(enemy().getMonsterDebufferBoard()), ElementsAre("", "", "3", "5"));

    // The icon of a buffer that has just acted and ended finishes its pulse first.
    buffers->useAnimationByTag(3);
    data().buffersToPlayer.pop_back();
    layer().refreshBufferToPlayerIcon(false);
    // The buffer is already out of the data, yet its icon remains right after the refresh and
    // disappears within the next 0.3 seconds.
    EXPECT_EQ(buffers->getIcons().size(), 4u);
    runSeconds(0.3);
    EXPECT_EQ(buffers->getIcons().size(), 3u);
}

}  // namespace
}  // namespace emberlyn

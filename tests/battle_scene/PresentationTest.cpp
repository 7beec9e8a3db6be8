/*
 * Checks the moving parts of the battle screen: counting numbers, shakes, combo marks,
 * backgrounds, banners, the lock on the controls and the pause menu. Some tests show a single node
 * by itself and step it frame by frame, others play a battle and wait for a state. Expected values
 * are tied to the number of frames or seconds that have passed, so a change of speed or duration
 * in an animation shows up here.
 */
#include "battle/BattleNotifications.h"
#include "battle_scene/GamePlayAnimation.h"
#include "battle_scene/GamePlayBackgroundLayer.h"
#include "battle_scene/GamePlayMenuPopup.h"
#include "battle_scene/ShakeAction.h"
#include "battle_scene/WidgetLayer.h"
#include "battle_scene/score/DigitRow.h"
#include "battle_scene/score/MonsterScoreNode.h"
#include "battle_scene/score/PlayerHpEffectScoreNode.h"
#include "battle_scene/score/PlayerTotalHPNode.h"
#include "battle_scene/score/TemmateScoreNode.h"
#include "data/Localization.h"
#include "data/SettingsKeys.h"
#include "engine/scene/Sprite.h"
#include "engine/services/Audio.h"
#include "engine/services/Settings.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ParticleSystem.h"
#include "support/BattleFixture.h"

namespace emberlyn {
namespace {

using enum Attribute;
using testing::ElementsAre;

constexpr char kPauseButton[] = "gamePlay_btn_menu_on.png";

class PresentationTest : public BattleFixture {
protected:
    WidgetLayer& hud() { return *game().getWidgetLayer(); }
    // Buttons are found by their text in the current language, looked up from the key.
    void pressKey(const char* key) { press(getStringWithKey(key)); }

    /// The node's value after each of the next frames.
    std::vector<int> valuesOf(const auto* node, int frames) {
        std::vector<int> values;
        for (int i = 0; i < frames; ++i) {
            runFrames();
            values.push_back(node->getShownValue());
        }
        return values;
    }
};

TEST_F(PresentationTest, TheTeamsHPCountsToEachNewValue) {
    const Ref<GameData> battle = makeBattle({{.hp = 1200}}, {{{}}});
    auto* number = show(PlayerTotalHPNode::create(battle));
    number->updateTotalLife(300);
    const auto values = valuesOf(number, 31);
    // The 900 HP between 1200 and 300 are spread over 30 frames, 30 in each: 1170 after the first
    // and 330 after the 29th.
    EXPECT_EQ(values[0], 1170);
    EXPECT_EQ(values[28], 330);
    EXPECT_EQ(find<DigitRow>()->getText(), "300/1200");
    number->updateTotalLife(302);
    // A difference of 2 still moves by at least 1 per frame, then stops at the target without
    // passing it.
    EXPECT_THAT(valuesOf(number, 3), ElementsAre(301, 302, 302));
}

TEST_F(PresentationTest, AHealCountsOnFromTheLastOneAndFades) {
    auto* number = show(PlayerHpEffectScoreNode::create());
    number->updateTotalLife(3, true);
    EXPECT_THAT(valuesOf(number, 4), ElementsAre(1, 2, 3, 3));
    number->updateTotalLife(5, true);
    // The second heal goes on from 3 and does not start again at zero.
    EXPECT_THAT(valuesOf(number, 2), ElementsAre(4, 5));
    number->updateTotalLife(2, false);
    // A loss is not counted up: the full 2 is there after one frame, and the earlier heal of 5
    // plays no part.
    EXPECT_THAT(valuesOf(number, 1), ElementsAre(2));
    EXPECT_EQ(find<DigitRow>()->getText(), "-2");
    runSeconds(1);
    EXPECT_EQ(find<Sprite>()->getOpacity(), 0);
}

TEST_F(PresentationTest, ATeammatesAttackCountsInItsColourAndSurvivesAReset) {
    auto* number = show(TemmateScoreNode::create(Teammate::create({.attributes = {Wood}}).get()));
    number->updateAttackScore(0);
    runSeconds(0.5);
    // The colour is checked through the part of the texture that the digit is cut from.
    EXPECT_EQ(find<Sprite>()->getTextureRect(), Rect(2, 56, 19.6f, 26));
    number->updateAttackScore(1000);
    // A score of 1000 grows by 50 in each frame, a twentieth of the whole.
    EXPECT_THAT(valuesOf(number, 2), ElementsAre(50, 100));

    // The fade of the old number must not take the new one with it.
    number->resetShouldAnimated(true);
    // Set right after the animated reset, while the old number is still on its way out.
    number->updateAttackScore(40);
    runSeconds(1);
    EXPECT_EQ(find<DigitRow>()->getText(), "40");
    EXPECT_EQ(find<Sprite>()->getOpacity(), 255);
    EXPECT_THAT(number->getPosition(), IsAt(0, 0));
}

TEST_F(PresentationTest, ADamageNumberCrossesItsEnemyAndGoes) {
    startBattle({{}}, {{{}}});
    // Made outside the battle from an empty description, to cover an enemy that has no picture.
    const Ref<Monster> withoutPicture = Monster::create({});
    for (Monster* monster : {&enemy(), withoutPicture.get()}) {
        auto* number = panel().addChild(MonsterScoreNode::create(monster));
        number->updateAttackScore(123);
        const Point start = number->getPosition();
        EXPECT_LE(std::abs(start.x), monster->getPictureWidth() * 0.35f);
        runSeconds(1);
        // The number crosses the centre to the mirrored point: from (10, -5) it would end at (-10,
        // 5).
        EXPECT_THAT(number->getPosition(), IsAt(-start.x, -start.y));
        runSeconds(1.4);
        // It removes itself, so the next round of the loop begins with none in the scene.
        EXPECT_FALSE(find<MonsterScoreNode>());
    }
}

TEST_F(PresentationTest, ShakesEndWhereTheyBegan) {
    Node* node = show(Node::create());
    node->setPosition(3, 4);
    node->runAction(ShakeAction::actionWithDuration(0.5f, 10));
    // The shake lasts 0.5 seconds, so this looks at it in the middle and the next check comes
    // after its end.
    runSeconds(0.2);
    EXPECT_NE(node->getRotation(), 0);
    runSeconds(0.4);
    EXPECT_EQ(node->getRotation(), 0);

    GamePlayAnimation::shakeUI(node);
    runFrames(3);
    // The second shake begins while the first has the node out of place. If it took that position
    // as its home, the node would not return to (3, 4).
    GamePlayAnimation::shakeUI(node);
    runSeconds(1);
    EXPECT_THAT(node->getPosition(), IsAt(3, 4));
}

TEST_F(PresentationTest, AComboMarkSpellsItsNumberAndOnlyMultipliersAboveOne) {
    startBattle({{}}, {{{}}});
    // Lists the left edge of each glyph in the texture, which tells the characters apart without
    // reading pixels.
    const auto cells = [this](bool extra) {
        std::vector<float> lefts;
        for (Sprite* glyph : findAll<Sprite>(panel().getComboBatchNode(extra))) {
            lefts.push_back(glyph->getTextureRect().minX());
        }
        return lefts;
    };
    GamePlayAnimation::controlPanelMarkComboAnimation(&panel(), {200, 300}, 12, 1.5f, 1, false);
    GamePlayAnimation::controlPanelMarkComboAnimation(&panel(), {200, 150}, 3, 1, 1, true);
    // Digits lie 36 apart in the texture, so 12 gives 36 and 72, and the multiplier 1.5 gives 36,
    // 396 for the point and 180. The mark with both multipliers at 1 stops after its number, where
    // 3 gives 108.
    EXPECT_THAT(cells(false), ElementsAre(420, 36, 72, 360, 36, 396, 180, 0, 502));
    EXPECT_THAT(cells(true), ElementsAre(420, 108));
    runSeconds(3.7);
    EXPECT_THAT(cells(false), testing::IsEmpty());
}

TEST_F(PresentationTest, EveryBackgroundHasItsPicturesAndWalksBackToRest) {
    const Ref<GameData> battle = GameData::create();
    // The checks need show to leave only the newest background in the scene: 4 expects no
    // particles straight after 3 had them.
    for (int id = 1; id <= 14; ++id) {
        SCOPED_TRACE(id);
        battle->backgroundImageID = std::to_string(id);
        auto* background = show(GamePlayBackgroundLayer::create(battle));
        background->moveFrontAnimated();
        runSeconds(10);
        EXPECT_THAT(background->getPosition(), IsAt(0, 0));
        EXPECT_EQ(findPicture("gamePlay_bg_" + battle->backgroundImageID + ".png")->getScale(), 1);
        EXPECT_EQ(find<ParticleSystem>() != nullptr, id == 3);
        const SpriteBatch* flares = find<SpriteBatch>();
        // An assertion, because the flares are used below and most backgrounds have none.
        ASSERT_EQ(flares != nullptr, id == 2 || id == 9);
        if (!flares) continue;
        // The number of flares may vary, so only its range is fixed.
        EXPECT_THAT(flares->getChildren().size(),
                    testing::AllOf(testing::Ge(14u), testing::Le(29u)));
    }
}

TEST_F(PresentationTest, TheLastWaveGetsTheBossBannerAndItsDropsAreCounted) {
    // A single wave is also the last one, which is enough to bring up the boss banner.
    openBattle(makeBattle({{.attack = 900}},
                          {{{.hp = 50, .drop = "4", .kind = 4}, {.hp = 50, .credit = 95}}}));
    runSeconds(0.9);
    screenshot("battle_boss_banner");
    EXPECT_THAT(playedSounds(), testing::Contains("sfx_quest_bossBattle"));
    // Pausing is not offered while the banner is up.
    EXPECT_FALSE(findButton(kPauseButton));
    waitForPlayerTurn();

    setOrbs("FFFF");
    dragPath({0, 1, 2, 3});
    waitUntil("the hit", [this] { return find<MonsterScoreNode>() != nullptr; });
    runSeconds(0.4);
    screenshot("battle_hit");
    runSeconds(1.7);
    screenshot("battle_capture");
    waitForState(GameState::QuestWon);
    // The labels get time to reach their totals after the battle is won.
    runSeconds(1.5);
    EXPECT_EQ(hud().getCreditLabel()->getString(), "95");
    EXPECT_EQ(hud().getCaptureLabel()->getString(), "1");
}

TEST_F(PresentationTest, TheLockKeepsTouchesFromTheBoardAndTheEnemiesAndATutorialFromPausing) {
    startBattle({{}}, {{{}, {}}});
    hud().disableAllUI();
    // Locking twice is deliberate: the one enableAllUI below must open the board again, so calls
    // are not counted in pairs.
    hud().disableAllUI();
    dragPath(anyPair());
    EXPECT_EQ(data().totalTurnPlayed, 0);
    tap(enemy(1).getMonsterBtn());
    EXPECT_FALSE(data().isAttackTargetSet);

    switchTutorialOn();
    hud().enableAllUI();
    EXPECT_FALSE(findButton(kPauseButton));
    beginDrag(anyPair());
    // The turn counts as soon as the drag begins, before the orb is let go. It also shows that the
    // board is open again while the pause button stays away.
    EXPECT_EQ(data().totalTurnPlayed, 1);
}

TEST_F(PresentationTest, ThePauseMenusSwitchesActAtOnceAndLeaveItOpen) {
    startBattle({{}}, {{{}}});
    std::vector<bool> hintHidden;
    // The subscription lasts until the end of the test. It is declared after the vector it writes
    // to and is therefore destroyed first.
    const Subscription hints = NotificationCenter::sharedInstance().subscribe(
        battle_notification::kHintOnDidChange,
        [&](const Value& payload) { hintHidden.push_back(payload["hinthide"].asBool()); });
    press(kPauseButton);

    pressKey("Music_Off");
    EXPECT_TRUE(Settings::sharedInstance().getBool(setting::kIsSoundOff));
    EXPECT_FALSE(Audio::sharedInstance().isBackgroundMusicPlaying());
    pressKey("Music_On");
    EXPECT_EQ(Audio::sharedInstance().getBackgroundMusic(), "bgm_quest_boss.m4a");
    pressKey("Hint_Off");
    pressKey("Hint_On");
    // Each press must send one notification, with no repeats.
    EXPECT_THAT(hintHidden, ElementsAre(true, false));

    pressKey("Resume");
    // The popup needs a moment to close after the press.
    runSeconds(0.3);
    EXPECT_FALSE(find<GamePlayMenuPopup>());
}

}  // namespace
}  // namespace emberlyn

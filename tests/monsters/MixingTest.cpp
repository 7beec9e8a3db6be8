/*
 * Plays through mixing and evolving monsters on the real screens against the local server. A test
 * usually gives monsters on the server, sets the coins, logs in so that the client learns of both,
 * and then presses its way through, or opens a later screen directly with chosen arguments.
 * Refusals are checked by the notice shown and by the server's request count staying at zero.
 * Waits count from the previous step, so changing one shifts the moments of those after it.
 */
#include "CampFixture.h"
#include "data/Formulas.h"
#include "monsters/GrowthPanel.h"
#include "monsters/MixingAnimation.h"
#include "monsters/MixingMonster.h"
#include "monsters/MonsterEvolution.h"
#include "monsters/NewMonsterAnimationPopup.h"
#include "monsters/SelectEvolution.h"
#include "monsters/SelectMixTarget.h"
#include "monsters/SelectMultipleMaterial.h"
#include "monsters/SelectOneMaterial.h"
#include "shop/DrawResult.h"
#include "shop/MonstersShop.h"
#include "ui/IndividualPopup.h"
#include "ui/ShadowLabelTTF.h"

namespace emberlyn {
namespace {

using testing::ElementsAre;
using Ids = std::vector<int>;

class GrowthTest : public CampFixture {
protected:
    // The wallet must be set before the login, since that is when the client takes over the
    // server's figures. Its other fields go back to their defaults.
    void logInWith(int coins) {
        local_server::Wallet wallet;
        wallet.gold = coins;
        server().setWallet(account.playerId, wallet);
        logIn();
    }
    void pressText(const char* key) { press(getStringWithKey(key)); }
    bool canPress(const char* key) { return findButton(getStringWithKey(key)) != nullptr; }
    // Waits for the popup to be gone, so that the next press cannot land on it.
    void expectNotice(const char* key) {
        waitForText(getStringWithKey(key));
        pressText("OK");
        waitUntil("the notice to close", [this] { return !find<IndividualPopup>(); });
    }
    PlayerMonster owned(int id) { return player().getUserMonsterByPlayerMonsterId(id); }
    // The delay starts from the call before. In the first test 2.6, 0.9, 1.7 and 2.9 put the
    // pictures at about 2.6, 3.5, 5.2 and 8.1 seconds into the animation.
    void shoot(double after, const std::string& name) {
        runSeconds(after);
        screenshot(name);
    }

    const Point kFirstSlot{104, 508};
};

TEST_F(GrowthTest, AMixCostsWhatItSaysAndLeavesWhatTheServerHas) {
    const int target = give(kFox, 2);
    const int slime = give(kSlime);
    const int knight = give(kKnight);
    // Exactly the price of this mix, which is why no coins remain at the end.
    logInWith(400);
    const int oldExp = owned(target).exp;
    open<SelectMixTarget>();
    tapMonster(target);
    arriveAt<MixingMonster>();
    screenshot("mix_empty");
    EXPECT_FALSE(canPress("Mix_Now") || canPress("Reset"));

    pressText("Select");
    arriveAt<SelectMultipleMaterial>();
    tapMonster(slime);
    tapMonster(knight);
    pressBack();
    arriveAt<MixingMonster>();
    screenshot("mix_filled");
    EXPECT_TRUE(showsText(": 1,575")) << "(4 x 1 + 1 x 3) x 150, and half again for the element";
    // Held for longer than kLongPress, so the slot shows the monster's card instead of acting as a
    // tap.
    tap(kFirstSlot, 0.6);
    closeCard();

    pressText("Mix_Now");
    // Cancelling must leave the mix ready to be pressed again. Up to Confirm, no request has gone
    // out.
    pressText("Cancel");
    pressText("Mix_Now");
    EXPECT_EQ(server().requestCount("MixMonster"), 0);
    pressText("Confirm");
    waitFor<MixingAnimation>();
    shoot(2.6, "mix_absorb");
    shoot(0.9, "mix_flash");
    shoot(1.7, "mix_grade");
    shoot(2.9, "mix_level_up");
    EXPECT_EQ(find<GrowthPanel>()->shownLevel(), 3);

    EXPECT_THAT(arriveAt<MixingMonster>()->materialIds(), testing::Each(0));
    // The figure on the screen is the least that the mix may bring.
    EXPECT_GE(owned(target).exp, oldExp + 1575);
    EXPECT_FALSE(player().findUserMonster(slime) || player().findUserMonster(knight));
    EXPECT_EQ(player().gold, 0);
    expectSameAsFreshLogin();
}

TEST_F(GrowthTest, AMixTakesOnlySpareMonstersAndNeedsItsCoins) {
    const int target = give(kFox);
    const Ids slimes = giveSeveral(2, kSlime);
    logInWith(99);
    lock(slimes[0]);
    // Of these four only the last is spare: the first is locked, the second is in a team and the
    // third is the target itself. Refused ones leave a 0 in their slot and the rest do not move
    // up, so the spare slime stays fourth.
    const Ids offered{slimes[0], player().teams[0][0], target, slimes[1]};
    EXPECT_THAT(open<MixingMonster>(target, offered)->materialIds(),
                ElementsAre(0, 0, 0, slimes[1], 0));
    // 99 coins do not cover even one slime, and the client finds this out before it asks the
    // server.
    pressText("Mix_Now");
    expectNotice("Out_of_corvane_coin");
    EXPECT_EQ(server().requestCount("MixMonster"), 0);

    pressText("Reset");
    runSeconds(1);
    EXPECT_THAT(find<MixingMonster>()->materialIds(), testing::Each(0));
}

TEST_F(GrowthTest, ASkipShowsTheFinalFiguresAndThenEachSkillLevel) {
    const int target = give(kFox, 6);
    logIn();
    // The animation is opened without a mix behind it, so the client's monster is changed by hand
    // to what it would be afterwards. The 8 passed below is the skill's earlier figure; going from
    // 8 to 6 makes two skill levels.
    PlayerMonster& grown =
        *std::ranges::find(player().monsters, target, &PlayerMonster::player_monster_id);
    grown.exp += 20;
    grown.active_skill_cd = 6;
    open<MixingAnimation>(target, Ids{0, kSlime, 0, 0, 0}, 7, 0, 8);
    tap(Point(320, 200));
    runSeconds(4.5);
    EXPECT_TRUE(findPicture("word_success.png")) << "an unknown grade counts as the lowest";
    runSeconds(2.2);
    tap(Point(320, 200));
    shoot(0.5, "mix_skill_up");
    const GrowthPanel* panel = find<GrowthPanel>();
    EXPECT_EQ(panel->shownLevel(), 6);
    EXPECT_FLOAT_EQ(panel->expBar()->getScaleX(),
                    monGetLvBarScale(grown.exp, grown.monster_exp_type_id));

    // Forgets the sounds so far, the first skill level's among them, so that only the second one's
    // is left to find.
    playedSounds().clear();
    waitFor<MixingMonster>();
    EXPECT_THAT(playedSounds(), ElementsAre("sfx_mon_lvUp")) << "the second of two skill levels";
}

TEST_F(GrowthTest, TheGrowthStopsAtTheHighestLevel) {
    // Level 10 is the highest for the fox, so there is no further level to show and no experience
    // still to gain.
    const int target = give(kFox, 10);
    logIn();
    for (const int grade : {2, 3}) {
        open<MixingAnimation>(target, Ids(5, kSlime), grade, owned(target).exp - 1, 8);
        shoot(5.6, "mix_grade_" + iToS(grade));
        runSeconds(2);
        EXPECT_EQ(find<GrowthPanel>()->shownLevel(), 10);
        EXPECT_FALSE(showsText(getStringWithKey("Total_Exp")));
        waitFor<MixingMonster>(3);
    }
}

// The first login only serves to learn which monster leads the team. The slime and the tutorial
// progress are set on the server after it and reach the client with the next login.
TEST_F(GrowthTest, TheLessonLeadsThroughOneMixUnlessItCannotBePaid) {
    logIn();
    const int target = player().teams[0][0];
    const int slime = give(kSlime);
    server().setTutorialProgress(account.playerId, 4);
    logInWith(0);
    // Without coins the lesson must not begin, with or without a material in place. The back
    // button tells: the lesson hides it, and a player who could not pay would be stuck.
    for (const Ids& materials : {Ids{}, Ids{slime}}) {
        open<MixingMonster>(target, materials);
        EXPECT_TRUE(findButton("btn_titlebar.png"));
    }

    logInWith(100);
    open<MixingMonster>(target, Ids{});
    screenshot("mix_slot_lesson");
    // The lesson leaves the empty slot as the way on, so the other ways out of the screen are
    // gone.
    EXPECT_FALSE(canPress("Select") || findButton("btn_titlebar.png"));
    tap(kFirstSlot);
    arriveAt<SelectOneMaterial>();
    pressText("OK");
    runSeconds(0.5);
    tapMonster(slime);
    arriveAt<MixingMonster>();
    EXPECT_FALSE(canPress("Reset"));
    pressText("Mix_Now");
    waitForText(getStringWithKey("Tutorial_4_After_Mix"));
    runSeconds(0.5);
    screenshot("mix_after_lesson");
    const auto labels = findAll<ShadowLabelTTF>();
    const auto givenExp = std::ranges::find_if(labels, [](const ShadowLabelTTF* label) {
        return label->getString().starts_with(getStringWithKey("Given_Exp"));
    });
    ASSERT_NE(givenExp, labels.end());
    // y grows upwards, so the top edge of the label must not pass the bottom edge of the message
    // box.
    EXPECT_LE((*givenExp)->textLabel()->getWorldBoundingBox().maxY(),
              findPicture("tutorial_msgBox.png")->getWorldBoundingBox().minY())
        << "the experience that the mix gave stands clear of the lesson";
    pressText("OK");
    runSeconds(0.5);
    EXPECT_FALSE(canPress("Select"));
    pressBack();
    waitFor<SelectMixTarget>();
}

TEST_F(GrowthTest, AnEvolutionLeadsThroughItsShowToTheNewCard) {
    const int base = give(kFox, 10);
    const int crystal = give(kCrystal);
    // Exactly the price, so the coins end at 0.
    logInWith(1500);
    open<SelectEvolution>();
    tapMonster(base);
    arriveAt<MonsterEvolution>();
    screenshot("evolve_ready");
    pressText("Start_Evolve");
    shoot(0.9, "evolve_flash");
    shoot(2.8, "evolve_show");
    waitFor<NewMonsterAnimationPopup>();
    shoot(1.1, "evolve_reveal");
    EXPECT_TRUE(findPicture("drawresult_new_0.png"));
    waitFor<DrawResult>();
    runSeconds(1);
    closeCard();
    waitFor<MonstersShop>();

    // The evolved monster keeps its id and changes its kind, so the base is still found under the
    // old number.
    EXPECT_EQ(owned(base).monster_id, kFox + 1);
    EXPECT_FALSE(player().findUserMonster(crystal));
    EXPECT_THAT(player().newMonsterIds, ElementsAre(base));
    EXPECT_EQ(player().gold, 0);
    expectSameAsFreshLogin();
}

TEST_F(GrowthTest, TheWorstObstacleToAnEvolutionIsNamed) {
    const int young = give(kFox);
    const int grown = give(kFox, 10);
    const int knight = give(kKnight);
    const int crystal = give(kCrystal);
    // One coin short of the price, which stays true for all three refusals below.
    logInWith(1499);
    const auto expectRefusal = [this](int base, const char* key) {
        open<MonsterEvolution>(base);
        pressText("Start_Evolve");
        expectNotice(key);
    };
    expectRefusal(grown, "Out_of_corvane_coin");
    // The young fox lacks both level and coins, and the level is named first. Once the crystal is
    // locked as well, that outranks both.
    expectRefusal(young, "Evolution_monster_not_max_lv");
    lock(crystal);
    expectRefusal(young, "Evolution_material_using");

    MonsterMasterList::sharedList().updateCollectionStatus({kKnight + 1}, CollectionStatus::Seen);
    open<MonsterEvolution>(knight);
    screenshot("evolve_lacking");
    // Here the button is missing altogether, where the cases above leave it in place and answer
    // with a notice.
    EXPECT_FALSE(canPress("Start_Evolve"));
    for (const Point icon : {Point(318, 409), Point(320, 264), Point(84, 730)}) {
        tap(icon);
        closeCard();
    }
    EXPECT_EQ(server().requestCount("EvolveMonster"), 0);
}

TEST_F(GrowthTest, OneLevelShortOfTheHighestIsStillTooYoungToEvolve) {
    // The crystal and the full 1500 coins are there, so the level, 9 of 10, is the one thing in
    // the way.
    const int almost = give(kFox, 9);
    give(kCrystal);
    logInWith(1500);
    open<MonsterEvolution>(almost);
    pressText("Start_Evolve");
    expectNotice("Evolution_monster_not_max_lv");
    EXPECT_EQ(server().requestCount("EvolveMonster"), 0);
}

TEST_F(GrowthTest, AMaterialBeyondTheRingIsProtectedToo) {
    const int base = give(kFox, 10);
    const Ids spares = giveSeveral(5, kCrystal);
    logInWith(1500);
    // Changes the client's own copy of the recipe; the server is not told. Each entry pairs a kind
    // with the id of the monster meant for it.
    auto& materials = std::ranges::find(player().monsters, base, &PlayerMonster::player_monster_id)
                          ->evolutionMaterials;
    materials.clear();
    for (const int id : spares) materials.emplace_back(kCrystal, id);
    // Comes sixth, after the five spare crystals. A check that stopped at five would miss that
    // this fox is in a team, and neither level nor coins would hold the evolution back.
    materials.emplace_back(kFox, player().teams[0][0]);
    open<MonsterEvolution>(base);
    pressText("Start_Evolve");
    expectNotice("Evolution_material_using");
}

}  // namespace
}  // namespace emberlyn

/*
 * Plays the reveal popup, the draw scene and the result scene through taps, drags and waits, then
 * checks pictures, sounds, pages and player state. For the popup the fixture is itself the
 * delegate, so a dismissal adds an entry to reports. The later tests follow drawn ids into the
 * results, and the last one goes from a server wallet through a summon back to the shop.
 */
#include "CampFixture.h"
#include "monsters/MonsterTeam.h"
#include "monsters/NewMonsterAnimationPopup.h"
#include "shop/DrawMonster.h"
#include "shop/DrawResult.h"
#include "shop/MonstersShop.h"
#include "support/GameTest.h"
#include "ui/lists/PageScrollLayer.h"

namespace emberlyn {
namespace {

using Ids = std::vector<int>;

class RevealTest : public CampFixture, public BasePopupDelegate {
protected:
    void reveal(const Ids& kinds, const Ids& newKinds) {
        reports.clear();
        show(NewMonsterAnimationPopup::create(this, kinds, newKinds));
    }
    void didDismissWithButtonIndex(Node*, Node* button) override {
        // A null button means that no button ended the show, and is stored as false.
        reports.push_back(button != nullptr);
    }

    /// For each dismissal, whether a button came with it.
    std::vector<bool> reports;
};

TEST_F(RevealTest, MonstersAppearInTurnAndOnlyTheFirstOfAKindIsNew) {
    // Fox is new and drawn twice, so its mark is expected at 1.1 seconds but no longer at 2.8.
    // Knight is listed as new but not drawn.
    reveal({kFox, kFox, kSeraph}, {kFox, kKnight});
    runSeconds(1.1);
    EXPECT_TRUE(findPicture("drawresult_new_3.png"));
    runSeconds(1.7);
    EXPECT_FALSE(findPicture("drawresult_new_3.png") || findPicture("banner_brown.png"));
    runSeconds(1.6);
    screenshot("reveal_glow");
    runSeconds(1.2);
    screenshot("reveal_rare");
    EXPECT_TRUE(findPicture("word_ultrarare.png"));
    EXPECT_EQ(std::ranges::count(playedSounds(), "sfx_mon_summon_rareStar"), 6);
    EXPECT_TRUE(reports.empty());
    runSeconds(1.2);
    EXPECT_THAT(reports, testing::ElementsAre(false));
}

TEST_F(RevealTest, TheDelegateIsToldOnceHoweverTheShowEnds) {
    allowLog("9999");
    const struct {
        Ids kinds;
        double tapAfter;
        bool byButton;
    } cases[] = {
        {{kFox, kKnight}, 0.5, true}, {{kFox}, 1.7, true}, {{9999}, 0, false}, {{}, 0, false}};
    for (const auto& one : cases) {
        reveal(one.kinds, {});
        runSeconds(one.tapAfter);
        // The second tap must add nothing, because ElementsAre with one value fails on two
        // reports. The three seconds below give a late report time to arrive.
        tap(Point(320, 500));
        tap(Point(320, 500));
        runSeconds(3);
        EXPECT_THAT(reports, testing::ElementsAre(one.byButton));
    }
}

TEST_F(RevealTest, SeveralResultsArePagedUntilATapLeaves) {
    const Ids drawn{give(kKnight), give(kSeraph), give(kSlime)};
    logIn();
    player().tutorialJustFinished = true;
    show(DrawMonster::scene(DrawType::FriendPoints, drawn, {}));
    runSeconds(0.5);
    drag({320, 790}, {320, 500});
    arriveAt<DrawResult>();
    drag({500, 600}, {100, 600}, 4);
    runSeconds(1);
    screenshot("results_page");
    // Pages count from 0, so page 1 belongs to drawn[1], whose name the card must show.
    EXPECT_EQ(find<PageScrollLayer>()->getCurrentPage(), 1);
    tap(Point(320, 600), kLongPress);
    waitForText(player().getUserMonsterByPlayerMonsterId(drawn[1]).name);
    closeCard();

    // With maxCost at 0 the tap leads to MonsterTeam. The summon test below leaves maxCost alone
    // and lands in MonstersShop.
    player().maxCost = 0;
    tap(Point(320, 600));
    waitFor<MonsterTeam>();
    EXPECT_TRUE(player().tutorialJustFinished);
}

TEST_F(RevealTest, ASingleResultEndsTheTutorialAndNoResultLeavesAtOnce) {
    const int drawn = give(kKnight);
    logIn();
    player().tutorialJustFinished = true;
    open<DrawResult>(Ids{drawn});
    // A single result clears the flag on opening, while the three results above leave it set.
    EXPECT_FALSE(player().tutorialJustFinished);
    closeCard();
    for (const char* key : {"Tutorial_0_Draw_Gem_After", "Tutorial_0_End"}) {
        waitForText(getStringWithKey(key));
        press(getStringWithKey("OK"));
    }
    waitFor<MonstersShop>();

    show(DrawResult::scene({}));
    waitFor<MonstersShop>();
}

using Summoning = GameTest;

TEST_F(Summoning, AGemSummonRunsFromTheHubToItsCardAndBack) {
    const auto account = server().createAccount();
    // The summon takes 5 gems, so 1 of these 6 must remain at the end.
    server().setWallet(account.playerId, {.gems = 6});
    logIn(account);
    const std::size_t owned = player().monsters.size();
    show(MonstersShop::scene(false));
    runSeconds(0.5);
    tap(find<MonstersShop>()->table()->cellAtIndex(MonstersShop::kGemSummon));
    pressKey("Summon_Once");
    waitFor<DrawMonster>();
    runSeconds(0.5);
    drag({320, 790}, {320, 500});
    waitFor<NewMonsterAnimationPopup>();
    waitFor<MonsterDetailPopup>();
    runSeconds(1);
    screenshot("results_card");
    tap(Point(320, 600));
    waitFor<MonstersShop>();
    EXPECT_EQ(player().gem, 1);
    EXPECT_EQ(player().monsters.size(), owned + 1);
    expectSameAsFreshLogin();
}

}  // namespace
}  // namespace emberlyn

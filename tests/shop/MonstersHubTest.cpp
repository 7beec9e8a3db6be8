/*
 * Drives the monsters hub against a local server and checks when a summon is stopped, when a
 * limited offer is displayed and how a lesson changes the screen. A test logs in first, then
 * writes the state it needs straight into player(), and only then opens a new MonstersShop scene,
 * which has to reflect that state. Rows are tapped through the scene's own table, so the list's
 * scroll position matters to the taps.
 */
#include "data/TimeHelpers.h"
#include "monsters/MonsterTeam.h"
#include "monsters/SelectMixTarget.h"
#include "shop/DrawMonster.h"
#include "shop/MiscShop.h"
#include "shop/MonstersShop.h"
#include "support/GameTest.h"
#include "ui/BasePopup.h"

namespace emberlyn {
namespace {

class MonstersHub : public GameTest {
protected:
    /// With a spare monster, and an open fifth slot in the first team.
    void logInWith(local_server::Wallet wallet) {
        // The wallet and the spare monster are given before the login, which brings them into
        // player(). The emptied slot is written afterwards, on the client alone.
        const auto account = server().createAccount();
        server().setWallet(account.playerId, wallet);
        server().giveMonster(account.playerId, 1);
        logIn(account);
        player().teams[0][4] = 0;
    }
    void open(bool check = false) {
        show(MonstersShop::scene(check));
        runSeconds(0.3);
    }
    NewTableView* list() const { return find<MonstersShop>()->table(); }
    void tapRow(int row) { tap(list()->cellAtIndex(row)); }
    /// The next hub opens there.
    void scrollTo(float offset) { list()->setContentOffset({0, offset}); }
    void openAtTheTop() {
        open();
        scrollTo(list()->minContainerOffset().y);
    }
};

TEST_F(MonstersHub, OnlyAnOverfullBoxStopsASummon) {
    logInWith({.friendPoints = 400});
    const int owned = static_cast<int>(player().monsters.size());
    // One slot fewer than the monsters held makes the box overfull. Further down the limit equals
    // the number held, and a full box still lets one summon through, ending at owned + 1.
    player().maxMonsterSlot = owned - 1;
    openAtTheTop();
    EXPECT_EQ(find<BasePopup>(), nullptr);
    tapRow(MonstersShop::kFriendPointSummon);
    pressKey("Expand");
    waitFor<MiscShop>();
    open(true);
    EXPECT_NE(find<BasePopup>(), nullptr);

    player().maxMonsterSlot = owned;
    open(true);
    EXPECT_EQ(find<BasePopup>(), nullptr);
    tapRow(MonstersShop::kFriendPointSummon);
    pressKey("Summon_Once");
    waitFor<DrawMonster>();
    EXPECT_EQ(player().fpt, 200);
    EXPECT_EQ(std::ssize(player().monsters), owned + 1);
}

TEST_F(MonstersHub, AnOfferShowsFromItsStartUntilBeforeItsEnd) {
    logInWith({});
    openAtTheTop();
    const std::int64_t now = player().currentGameTime();
    player().gemDrawMessage = "Dragons";
    player().gemDrawStart = now;
    // The start counts and the end does not: an offer starting at this very second is displayed,
    // one ending at it is already gone.
    player().gemDrawEnd = now + 7200;
    player().fptDrawMessage = "Slimes";
    player().fptDrawStart = now - 7200;
    player().fptDrawEnd = now;
    open();
    EXPECT_TRUE(showsText("Dragons"));
    EXPECT_TRUE(showsText(sToTimeLeftString(7200)));
    EXPECT_FALSE(showsText("Slimes"));
}

TEST_F(MonstersHub, ALessonFindsItsRowWhereverTheListWasLeftAndNeverTrapsThePlayer) {
    logInWith({.gold = 1000});
    open();
    // Leaves the list away from its top, so the lesson itself has to bring its row into reach.
    scrollTo(0);
    player().tutorialStep = 3;
    open();
    EXPECT_EQ(findButton(getStringWithKey("Misc")), nullptr);
    tapRow(MonstersShop::kTeams);
    waitFor<MonsterTeam>();

    player().tutorialStep = 4;
    open();
    EXPECT_EQ(findButton(getStringWithKey("Misc")), nullptr);
    tapRow(MonstersShop::kMix);
    waitFor<SelectMixTarget>();

    // Without gold the mixing lesson can't be followed, so the Misc button must return although
    // the step is still 4.
    player().gold = 0;
    open();
    EXPECT_NE(findButton(getStringWithKey("Misc")), nullptr);
    scrollTo(list()->minContainerOffset().y);
}

}  // namespace
}  // namespace emberlyn

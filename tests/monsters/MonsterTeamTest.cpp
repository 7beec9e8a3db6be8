/*
 * Edits teams on the team screen and its two pickers, one for the leader and one for the others,
 * and checks what reaches the server. A team is a list of player monster ids by slot, where 0
 * means empty. Edits stay on the screen until it is left: back sends them if something changed,
 * and the player's own teams follow only once the server has accepted. Teams set up beforehand go
 * to the server before logIn, which hands them to the player.
 */
#include "CampFixture.h"
#include "monsters/MonsterTeam.h"
#include "monsters/SelectLeader.h"
#include "monsters/SelectTeammate.h"
#include "shop/MonstersShop.h"
#include "ui/lists/PageScrollLayer.h"

namespace emberlyn {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

class MonsterTeamTest : public CampFixture {
public:
    void openTeams() { open<MonsterTeam>(true, player().currentTeamIndex, player().teams); }
    int page() { return find<PageScrollLayer>()->getCurrentPage(); }
    // Waits for the team screen first, so that a tap right after a choice does not land on the
    // picker.
    void tapSlot(int slot, double hold = 0) {
        tap(arriveAt<MonsterTeam>()->slotButton(page(), slot), hold);
    }
    void setTeam(int index, const std::vector<int>& ids) {
        server().setTeam(account.playerId, index, ids);
    }
    int saves() { return server().requestCount("SetPlayerMonsterTeam"); }
};

TEST_F(MonsterTeamTest, EditsUpToTheCostCapAndSavesOnLeaving) {
    const int seraph = give(kSeraph, 99);
    const int fox = give(kFox, 4);
    const int knight = give(kKnight);
    const int slime = give(kSlime);
    setTeam(0, {knight, slime});
    logIn();
    openTeams();

    tapSlot(0, kLongPress);
    closeCard();
    // A leader can be replaced but not removed, so the picker offers no empty entry. The knight is
    // in use already, and tapping it opens its card.
    tapSlot(0);
    arriveAt<SelectLeader>();
    screenshot("select_leader");
    EXPECT_FALSE(findPicture("word_empty_tc.png"));
    EXPECT_TRUE(hasMark(knight, "word_using_tc.png"));
    tapMonster(knight);
    closeCard();
    tapMonster(seraph);

    // 18 of the 20 are taken, so only the cheapest monsters can take the slime's place.
    tapSlot(1);
    arriveAt<SelectTeammate>();
    EXPECT_TRUE(hasMark(knight, "word_overcost_tc.png"));
    runSeconds(1.6);
    screenshot("select_teammate");
    tapMonster(knight);
    closeCard();
    press("word_empty_tc.png");
    // A long press on an empty slot has no card to open and goes to the picker. The fox costs 2,
    // which brings 18 to exactly 20.
    tapSlot(3, kLongPress);
    arriveAt<SelectTeammate>();
    tapMonster(fox);

    arriveAt<MonsterTeam>();
    const PlayerMonster light = *player().findUserMonster(seraph);
    const PlayerMonster fire = *player().findUserMonster(fox);
    EXPECT_THAT(shownTexts(), IsSupersetOf({std::string("20/20"), iToFS(light.hp + fire.hp),
                                            iToFS(light.atk), iToFS(fire.atk)}));
    screenshot("team_editing");
    tap(findPicture("btn_statbar_add.png"));
    runSeconds(0.5);

    // The refusal is met on the way out: the player's team stays the old one until Retry gets
    // through.
    server().breakNextAnswer(local_server::Breakage::Refused);
    pressBack();
    waitForText("2006");
    EXPECT_THAT(player().teams[0], ElementsAre(knight, slime, 0, 0, 0));
    press(getStringWithKey("Retry"));
    waitFor<MonstersShop>();
    EXPECT_THAT(onServer().teams[0], ElementsAre(seraph, 0, 0, fox, 0));
    expectSameAsFreshLogin();
}

TEST_F(MonsterTeamTest, ThePageArrowsHideNoSlotAndTakeNoTap) {
    setTeam(1, giveSeveral(kTeamSize, kFox));
    logIn();
    openTeams();
    drag({560, 750}, {200, 750});
    runSeconds(0.6);
    ASSERT_EQ(page(), 1);

    std::vector<Sprite*> arrows;
    for (Sprite* sprite : findAll<Sprite>()) {
        if (sprite->isShown() && sprite->getPictureName() == "arrow_nextpage.png")
            arrows.push_back(sprite);
    }
    ASSERT_EQ(arrows.size(), 2u);
    for (const Sprite* arrow : arrows) {
        for (int slot = 0; slot < kTeamSize; ++slot) {
            const Rect common = arrow->getWorldBoundingBox().intersection(
                find<MonsterTeam>()->slotButton(1, slot)->getWorldBoundingBox());
            EXPECT_TRUE(common.size.width <= 0 || common.size.height <= 0) << "slot " << slot;
        }
    }
    screenshot("team_editing_arrows");
    // Where the arrow comes nearest to the slots.
    for (const Sprite* arrow : arrows) {
        const Rect box = arrow->getWorldBoundingBox();
        // Taps 4 units inside the edge that faces the slots: the left edge for an arrow right of
        // the middle at 320, the right edge for the other.
        tap(Point(box.center().x > 320 ? box.minX() + 4 : box.maxX() - 4, box.center().y));
        runSeconds(0.5);
        EXPECT_FALSE(find<SelectTeammate>() || find<SelectLeader>());
    }
}

TEST_F(MonsterTeamTest, SavesOnlyAChangeOfWhichThePageIsOne) {
    logIn();
    openTeams();
    // Opening a picker and going back changes nothing, so no save is sent.
    tapSlot(1);
    arriveAt<SelectTeammate>();
    pressBack();
    arriveAt<MonsterTeam>();
    pressBack();
    waitFor<MonstersShop>();
    EXPECT_EQ(saves(), 0);

    openTeams();
    // Turning the page is a change by itself, since the index of the current team is saved as
    // well.
    drag({560, 750}, {200, 750});
    runSeconds(0.6);
    pressBack();
    waitFor<MonstersShop>();
    EXPECT_EQ(player().currentTeamIndex, 1);
    expectSameAsFreshLogin();
}

TEST_F(MonsterTeamTest, ATeamOverTheCapMustBeMendedEvenDuringTheLesson) {
    const int seraph = give(kSeraph);
    setTeam(2, {seraph, give(kKnight)});
    logIn();
    player().updateTutorialProgress(kTeamLessonStep);
    openTeams();
    // The screen opens on the team over the cap by itself. It complains once on opening and again
    // when back is pressed, and the lesson must not get in the way.
    EXPECT_EQ(page(), 2);
    for (int refusal = 0; refusal < 2; ++refusal) {
        if (refusal > 0) pressBack();
        waitForText(getStringWithKey("Team_Over_Cost").substr(0, 9));
        press(getStringWithKey("OK"));
        runSeconds(0.5);
    }
    screenshot("team_over_cost");

    player().updateTutorialProgress(0);
    tapSlot(1);
    press("word_empty_tc.png");
    arriveAt<MonsterTeam>();
    pressBack();
    waitFor<MonstersShop>();
    EXPECT_THAT(onServer().teams[2], ElementsAre(seraph, 0, 0, 0, 0));
}

TEST_F(MonsterTeamTest, CopesWithOddTeamLists) {
    const int fox = give(kFox);
    logIn();
    player().updateTutorialProgress(kTeamLessonStep);
    // An index past the lists falls back to page 0. The lists have two, no and six entries: a slot
    // after the second has no button, nor has a sixth.
    auto* screen = open<MonsterTeam>(true, 9, Teams{{fox, 999}, {}, {0, 0, 0, 0, 0, fox}});
    EXPECT_EQ(page(), 0);
    EXPECT_FALSE(screen->slotButton(0, 2));
    EXPECT_FALSE(screen->slotButton(2, 5));
    open<MonsterTeam>(true, 0, Teams{});
    pressBack();
    waitFor<MonstersShop>();
    EXPECT_EQ(saves(), 0);
}

TEST_F(MonsterTeamTest, TheLessonFillsTheFifthSlotWhenAMonsterFits) {
    // Forty seraphs ahead of it in the order by rarity put the fox far down the picker. Page 1 is
    // made the current one below, while the lesson fills team 0.
    giveSeveral(40, kSeraph);
    const int fox = give(kFox);
    logIn();
    player().updateSortMonsterCondition(UserMonsterSortBy::Rarity);
    player().updateUserTeamList(1, player().teams);
    player().updateTutorialProgress(kTeamLessonStep);

    int cost = 0;
    for (const int id : player().teams[0])
        cost += player().getUserMonsterByPlayerMonsterId(id).cost;
    // The fox costs 2: with 1 to spare nothing fits and the lesson does not block, with 2 it does.
    player().maxCost = cost + 1;
    openTeams();
    EXPECT_TRUE(findButton("btn_titlebar.png")) << "when nothing fits";

    player().maxCost = cost + 2;
    openTeams();
    press(getStringWithKey("OK"));
    runSeconds(0.5);
    EXPECT_FALSE(findButton("btn_titlebar.png"));
    screenshot("team_lesson");
    tapSlot(4);
    arriveAt<SelectTeammate>();
    EXPECT_FALSE(findButton("btn_titlebar.png"));
    tap(find<MonsterGridNode>());

    // A single back must reach the shop, so the tap on slot 0 may not have opened the leader
    // picker.
    tapSlot(0);
    pressBack();
    waitFor<MonstersShop>();
    EXPECT_EQ(onServer().teams[0][4], fox);
}

}  // namespace
}  // namespace emberlyn

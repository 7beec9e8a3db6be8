/*
 * Runs the monster lists, from the box and the sale to the pickers for mixing and evolution,
 * against a local server. Monsters are given before logIn, so that login brings them to the
 * player; then a list is opened and its cells are tapped by player monster id. What a tap did is
 * read from badge numbers, opacity and the screen that follows. Several tests end by comparing the
 * player with a fresh login, which reveals a change kept on one side only.
 */
#include "CampFixture.h"
#include "engine/widgets/Label.h"
#include "monsters/MixingMonster.h"
#include "monsters/MonsterBox.h"
#include "monsters/MonsterEvolution.h"
#include "monsters/MonsterRules.h"
#include "monsters/SelectEvolution.h"
#include "monsters/SelectMixTarget.h"
#include "monsters/SelectMultipleMaterial.h"
#include "monsters/SelectOneMaterial.h"
#include "monsters/SellingMonster.h"
#include "shop/MonstersShop.h"
#include "tutorial/TutorialAlertPopup.h"
#include "ui/MenuPopup.h"

namespace emberlyn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class MonsterListsTest : public CampFixture {
public:
    // Waits until the menu has gone, since a tap sent earlier could land on it instead of on the
    // list.
    void sortBy(UserMonsterSortBy condition) {
        press("btn_gold_steep_small.png");
        press(MenuPopup::getSortMonsterMenuByTag(condition));
        waitUntil("the menu to close", [this] { return !find<MenuPopup>(); });
    }
    int leader() const { return player().teams[0][0]; }
    Color countColor() {
        return findAll<Label>(findPicture("numberbar_base.png")).back()->getColor();
    }
    /// The number on the monster's badge, or 0.
    int placeOf(int id) {
        const Sprite* badge = findPicture("badge_round_red.png", gridOf(id));
        return badge ? sToI(find<Label>(badge->getFirstChild())->getString()) : 0;
    }
    /// The rest of a sale, from its last question.
    void confirmSale() {
        // The question has a Sell button with the same text as the screen's own, so the question
        // must be there before the press.
        waitForText(getStringWithKey("Are_you_sure_to_sell_these_Monsters"));
        press(getStringWithKey("Sell"));
        runSeconds(1);
    }
};

TEST_F(MonsterListsTest, TheBoxSortsLocksAndSharesItsPlace) {
    // Kinds 16 to 49 are 34 monsters; with the 4 a new account has that makes 38 in a box of 30,
    // so the count is red.
    for (int kind = 16; kind < 50; ++kind) give(kind, kind);
    logIn();
    player().newMonsterIds = {player().monsters[1].player_monster_id};
    auto* box = open<MonsterBox>();
    EXPECT_EQ(box->grid()->getContentOffset().y, box->grid()->minContainerOffset().y);
    EXPECT_EQ(countColor(), Color(255, 0, 0));
    EXPECT_TRUE(hasMark(player().newMonsterIds[0], "badge_new_quest.png"));

    sortBy(UserMonsterSortBy::Rarity);
    EXPECT_TRUE(findPicture("ico_mon27.png", box->grid()->gridAtIndex(0)));
    EXPECT_EQ(Settings::sharedInstance().getInt(setting::kSortMonsterCondition), 9);
    EXPECT_FALSE(findPicture("icon_faction_god.png"));

    const int id = player().monsters[0].player_monster_id;
    tapMonster(id);
    press("icon_unlock.png");
    runSeconds(0.2);
    screenshot("monster_card_locked");
    closeCard();
    EXPECT_TRUE(hasMark(id, "icon_lock.png"));
    EXPECT_EQ(Settings::sharedInstance().getString(setting::kLockedMonsterList), iToS(id));

    sortBy(UserMonsterSortBy::Faction);
    EXPECT_TRUE(findPicture("icon_faction_god.png"));
    player().newMonsterIds = {player().monsters[2].player_monster_id};
    sortBy(UserMonsterSortBy::Faction);
    screenshot("monster_box");

    // The drag starts on the monsters, so it must scroll without opening a card. The place it
    // reaches is then expected in another list, SelectEvolution, which shares it with the box.
    drag({320, 500}, {320, 600}, 20);
    runSeconds(2);
    EXPECT_FALSE(find<MonsterDetailPopup>());
    const Point place = box->grid()->getContentOffset();
    EXPECT_GT(place.y, box->grid()->minContainerOffset().y);
    pressBack();
    waitFor<MonstersShop>();
    EXPECT_EQ(open<SelectEvolution>()->grid()->getContentOffset(), place);
    expectSameAsFreshLogin();
}

TEST_F(MonsterListsTest, EveryListCopesWithAnEmptyBox) {
    logIn();
    player().updateUserMonsterList({});
    // With no monster to point at, the lesson must not stop a list from opening. SelectOneMaterial
    // also has to bear a slot 7 beyond its materials, which are empty.
    player().updateTutorialProgress(kMixLessonStep);
    for (const auto& list :
         {MonsterBox::scene(), SellingMonster::scene(), SelectMixTarget::scene(),
          SelectOneMaterial::scene(0, {}, 7), SelectMultipleMaterial::scene(0, {})}) {
        show(list);
        runSeconds(0.3);
        EXPECT_TRUE(showsText("0/30"));
        EXPECT_TRUE(findButton("btn_gold_steep_small.png"));
    }
}

TEST_F(MonsterListsTest, SellsTenAtMostAndNeverALockedOrTeamMonster) {
    const int locked = give(kKnight);
    const std::vector<int> slimes = giveSeveral(11, kSlime);
    // The box holds 12 while 16 monsters are owned: the account's 4, the knight and 11 slimes.
    // After nine are sold 7 remain, which turns the count white.
    server().setBoxSize(account.playerId, 12);
    logIn();
    lock(locked);
    player().saveLockedIds();
    const auto before = onServer();
    const int price = player().findUserMonster(slimes[0])->price;
    open<SellingMonster>();

    // None of these three picks anything: the leader is in a team, the knight is locked and a long
    // press only opens the card. So Sell has nothing to ask about.
    tapMonster(leader());
    tapMonster(locked);
    tapMonster(slimes[0], kLongPress);
    closeCard();
    press(getStringWithKey("Sell"));
    runSeconds(0.5);
    EXPECT_FALSE(find<BasePopup>());

    for (const int id : slimes) tapMonster(id);
    EXPECT_EQ(placeOf(slimes[9]), 10);
    EXPECT_EQ(placeOf(slimes[10]), 0);
    EXPECT_EQ(opacityOf(slimes[9]), 255);
    EXPECT_EQ(opacityOf(slimes[10]), 63);
    // Tapping a picked monster takes it out and moves those behind it up, so the tenth becomes the
    // ninth and nine prices are added up.
    tapMonster(slimes[0]);
    EXPECT_EQ(placeOf(slimes[9]), 9);
    EXPECT_THAT(shownTexts(findPicture("sell_textfield.png")), Contains(iToFS(9 * price)));
    runSeconds(1.8);
    screenshot("selling");

    press(getStringWithKey("Sell"));
    confirmSale();
    EXPECT_EQ(player().gold, 9 * price);
    EXPECT_EQ(player().monsters.size(), before.monsterIds.size() - 9);
    EXPECT_TRUE(player().findUserMonster(locked));
    EXPECT_THAT(shownTexts(findPicture("sell_textfield.png")), Contains("0"));
    EXPECT_EQ(countColor(), kWhite);
    expectSameAsFreshLogin();
}

TEST_F(MonsterListsTest, ARareMonsterIsSoldOnlyAfterAWarningAndAnAnswer) {
    const int knight = give(kKnight);
    logIn();
    open<SellingMonster>();
    tapMonster(knight);

    press(getStringWithKey("Sell"));
    waitForText(getStringWithKey("You_have_picked_some_rare_monsters"));
    press(getStringWithKey("Cancel"));
    runSeconds(1);
    EXPECT_FALSE(find<BasePopup>());

    // Cancel kept the pick, so the knight is not tapped again. The answer to the sale is spoilt
    // beforehand; until Retry succeeds the player keeps the monster and gets no gold.
    server().breakNextAnswer(local_server::Breakage::HttpError);
    press(getStringWithKey("Sell"));
    press(getStringWithKey("Confirm"));
    confirmSale();
    EXPECT_TRUE(player().findUserMonster(knight));
    EXPECT_EQ(player().gold, 0);

    press(getStringWithKey("Retry"));
    runSeconds(1);
    EXPECT_THAT(onServer().monsterIds, Not(Contains(knight)));
    expectSameAsFreshLogin();
}

TEST_F(MonsterListsTest, TheLastMonsterIsNotSold) {
    logIn();
    // Without teams no monster is held back, so the whole box can be picked; the refusal then has
    // to come before any request is sent.
    player().updateUserTeamList(0, {});
    open<SellingMonster>();
    for (const int id : onServer().monsterIds) tapMonster(id);
    press(getStringWithKey("Sell"));
    waitForText(getStringWithKey("At_least_one_monster"));
    press(getStringWithKey("OK"));
    runSeconds(1);
    EXPECT_EQ(server().requestCount("SellMonster"), 0);
}

TEST_F(MonsterListsTest, MaterialsAreNeverLockedInATeamOrTheTarget) {
    const int target = give(kFox);
    const int locked = give(kKnight);
    const std::vector<int> slimes = giveSeveral(6, kSlime);
    logIn();
    lock(locked);

    // Zeros are empty slots and take no number: slimes 2, 1 and 0 get places 1, 2 and 3. Tapping
    // slimes[1] frees place 2, and slimes[0] moves up into it.
    open<SelectMultipleMaterial>(target, std::vector{slimes[2], 0, slimes[1], 0, slimes[0]});
    EXPECT_EQ(placeOf(slimes[0]), 3);
    for (const int id : {target, locked, leader(), slimes[1]}) tapMonster(id);
    EXPECT_EQ(placeOf(slimes[0]), 2);
    runSeconds(1.8);
    screenshot("select_materials");
    // Three slimes fill places 3 to 5, so the fourth tap comes too late and slimes[1] stays out.
    for (const int id : {slimes[3], slimes[4], slimes[5], slimes[1]}) tapMonster(id);
    press(getStringWithKey("Choose"));
    EXPECT_THAT(waitFor<MixingMonster>()->materialIds(),
                ElementsAre(slimes[2], slimes[0], slimes[3], slimes[4], slimes[5]));

    const std::vector materials{slimes[0], slimes[1], 0, 0, 0};
    open<SelectOneMaterial>(target, materials, 1);
    // A tap on any of these opens the card instead of choosing. That includes slimes[1], although
    // it lies in the very slot being filled.
    for (const int id : {target, locked, leader(), slimes[0], slimes[1]}) {
        EXPECT_EQ(opacityOf(id), 63);
        tapMonster(id);
        closeCard();
    }
    tapMonster(slimes[2]);
    EXPECT_THAT(waitFor<MixingMonster>()->materialIds(),
                ElementsAre(slimes[0], slimes[2], 0, 0, 0));

    open<SelectOneMaterial>(target, materials, 1);
    // Emptying slot 1 leaves a 0 in its place and moves no other material.
    press("word_empty_tc.png");
    EXPECT_THAT(waitFor<MixingMonster>()->materialIds(), ElementsAre(slimes[0], 0, 0, 0, 0));
}

TEST_F(MonsterListsTest, ThePickersCountLiesInItsPanelInFrontAndClearOfTheButton) {
    giveSeveral(2, kSlime);
    logIn();
    open<SelectMultipleMaterial>(leader(), std::vector<int>{});
    const Rect panel = findPicture("team_btn_start_bg.png")->getWorldBoundingBox();
    const Rect button = findPicture("btn_menu_gold.png")->getWorldBoundingBox();
    const Label* count = findAll<Label>(findPicture("numberbar_base.png")).back();
    ASSERT_EQ(count->getString(), "6/30");
    const Rect box = count->getWorldBoundingBox();
    EXPECT_TRUE(panel.contains(box.origin) && panel.contains({box.maxX(), box.maxY()}));
    EXPECT_LT(box.maxY(), button.minY());

    // Its white digits are drawn over the panel.
    const Image image = render();
    int white = 0;
    for (int y = static_cast<int>(box.minY()); y < box.maxY(); ++y) {
        for (int x = static_cast<int>(box.minX()); x < box.maxX(); ++x) {
            const Color4 pixel = image.at(x, image.height - 1 - y);
            if (pixel.r > 230 && pixel.g > 230 && pixel.b > 230) ++white;
        }
    }
    EXPECT_GT(white, 50);
    screenshot("select_materials_count");
}

TEST_F(MonsterListsTest, OnlyAFittingMonsterOpensMixingOrEvolution) {
    const int fox = give(kFox, 10);
    const int knight = give(kKnight);
    const int seraph = give(kSeraph);
    const int crystal = give(kCrystal);
    logIn();

    open<SelectMixTarget>();
    screenshot("select_mix_target");
    tapMonster(crystal);
    closeCard();
    tapMonster(leader());
    EXPECT_EQ(waitFor<MixingMonster>()->targetId(), leader());

    open<SelectEvolution>();
    // A short tap on the dimmed knight still opens evolution, while one on the fainter seraph
    // opens just its card. A long press opens the card even of the fox, which is fully lit.
    EXPECT_EQ(opacityOf(fox), 255);
    EXPECT_EQ(opacityOf(knight), 127);
    EXPECT_EQ(opacityOf(seraph), 31);
    screenshot("select_evolution");
    tapMonster(seraph);
    closeCard();
    tapMonster(fox, kLongPress);
    closeCard();
    tapMonster(knight);
    waitFor<MonsterEvolution>();
}

TEST_F(MonsterListsTest, TheMixLessonPicksTheEarliestTargetAndTheRarerOfEquals) {
    std::vector<PlayerMonster> box;
    // Ids run from 1 to 5 in this order. Monster 5 is the earliest but of faction 2, so it is
    // passed over; 2, 3 and 4 share date 10, and 2 falls out by its rarity of 1. Between the
    // equals 3 and 4 the order by hp decides, -3 before -4, so 3 is expected.
    for (const auto& [date, rarity, faction] : std::vector<std::tuple<int, int, int>>{
             {20, 6, 3}, {10, 1, 3}, {10, 2, 3}, {10, 2, 3}, {5, 1, 2}}) {
        PlayerMonster& monster = box.emplace_back();
        monster.player_monster_id = static_cast<int>(box.size());
        monster.hp = -monster.player_monster_id;
        std::tie(monster.cdate, monster.rarity, monster.faction_main_id) =
            std::tie(date, rarity, faction);
    }
    player().updateSortMonsterCondition(UserMonsterSortBy::Hp);
    player().updateUserMonsterList(box);
    EXPECT_EQ(mixLessonTarget()->player_monster_id, 3);
}

TEST_F(MonsterListsTest, TheMixLessonScrollsToItsMonsterAndBlocksOnlyWhenItCanBeTaken) {
    // The clock moves on first so that the knights are dated later than the account's own
    // monsters, and the lesson's earliest target is not simply one of them.
    server().advanceTime(60);
    const std::vector<int> knights = giveSeveral(40, kKnight);
    logIn();
    player().updateSortMonsterCondition(UserMonsterSortBy::Rarity);
    player().updateTutorialProgress(kMixLessonStep);
    const int target = mixLessonTarget()->player_monster_id;
    const auto tapFinger = [this] {
        waitFor<TutorialAlertPopup>();
        press(getStringWithKey("OK"));
        runSeconds(0.5);
        EXPECT_FALSE(findButton("btn_titlebar.png"));
        screenshot("mix_lesson");
        // The lifted monster is the topmost one. Dragging it must not take it away.
        const Point lifted = find<MonsterGridNode>()->getWorldBoundingBox().center();
        // Mirrors the point about the middle of a screen 1136 high; after the drag, a tap at the
        // old place must still hit the lifted monster.
        drag(lifted, {lifted.x, 1136 - lifted.y});
        runSeconds(1);
        tap(lifted);
    };

    // With no gold the lesson cannot be carried out, so the title bar button has to stay.
    open<SelectMixTarget>();
    EXPECT_TRUE(findButton("btn_titlebar.png")) << "without coins";

    player().gold = 100;
    open<SelectMixTarget>();
    tapFinger();
    EXPECT_EQ(waitFor<MixingMonster>()->targetId(), target);

    // The first knight is locked, so the lesson has to pass it over and point at the second.
    lock(knights[0]);
    open<SelectOneMaterial>(target, std::vector<int>(5), 0);
    tapFinger();
    EXPECT_EQ(waitFor<MixingMonster>()->materialIds()[0], knights[1]);

    player().monsters[0].exp = 1;
    open<SelectMixTarget>();
    EXPECT_FALSE(findButton("btn_gold_steep_small.png"));
    pressBack();
    waitFor<MonstersShop>();
}

}  // namespace
}  // namespace emberlyn

/*
 * Shows the monster card and the collection grid on screen and judges them by the texts, pictures
 * and pixels found there. The card tests pass their figures straight to the popup and need no
 * login, so odd levels, experience and cool-downs can be tried freely. The collection tests log in
 * first, and one of them reaches the card by tapping a cell. Both groups run on one fixture under
 * two suite names.
 */
#include "CampFixture.h"
#include "data/Formulas.h"
#include "monsters/MonsterCollection.h"
#include "ui/ShadowLabelTTF.h"

namespace emberlyn {
namespace {

using testing::Contains;

class MonsterCardTest : public CampFixture {
public:
    // The last three figures are fixed so that a test can look for them: 12345 has to appear as
    // 12,345. The short run gives the popup time to open before anything is read.
    void openCard(int kind, int level, int exp, int coolDown, bool showsExp = true) {
        show(MonsterDetailPopup::create(nullptr, 0, 0, showsExp, kind, exp, coolDown, level, 12345,
                                        678, 90));
        runSeconds(0.3);
    }
    static MonsterBasicInfo row(int kind) {
        return MonsterMasterList::sharedList().getMonsterInfoWithID(kind);
    }
    long countMax() { return std::ranges::count(shownTexts(), getStringWithKey("Max")); }
};

TEST_F(MonsterCardTest, ShowsTheLevelAndWhatTheNextOneNeeds) {
    const MonsterBasicInfo seraph = row(kSeraph);
    const int growth = seraph.monster_exp_type_id;
    // The midpoint between the experience of levels 40 and 41 leaves a remainder to show, and a
    // cool-down one below the initial one has to put a 2 on the card.
    const int halfWay = (monLvToExp(40, growth) + monLvToExp(41, growth)) / 2;
    const int coolDown = seraph.active_skill_initial_cd;
    openCard(kSeraph, 40, halfWay, coolDown - 1);
    for (const std::string& text : {seraph.name, std::string("12,345"), std::string("2"),
                                    iToFS(monGetNextLvRequiredExp(halfWay, growth))}) {
        EXPECT_THAT(shownTexts(), Contains(text));
    }
    EXPECT_FALSE(findPicture("icon_unlock.png"));
    runSeconds(2);
    EXPECT_TRUE(findPicture("draw_result_effect_light.png"));
    screenshot("monster_card");

    // The experience box goes away when it is not asked for, at the highest level, with experience
    // enough for that level, or with -1. The last row also has the cool-down at its maximum, so
    // Max stands there twice: once for the level, once for the skill.
    const struct {
        int level, exp, coolDown;
        bool showsExp, hasExpBox;
        int maxes;
    } cases[] = {
        {1, 0, coolDown, true, true, 0},
        {1, 0, coolDown, false, false, 0},
        {seraph.max_lvl, 0, coolDown, true, false, 1},
        {1, monLvToExp(seraph.max_lvl, growth), coolDown, true, false, 1},
        {1, -1, seraph.active_skill_max_cd, true, false, 2},
    };
    for (const auto& each : cases) {
        openCard(kSeraph, each.level, each.exp, each.coolDown, each.showsExp);
        EXPECT_EQ(findPicture("monsterdetail_box_large.png") != nullptr, each.hasExpBox);
        EXPECT_EQ(countMax(), each.maxes);
    }
}

TEST_F(MonsterCardTest, AFigureOfManyDigitsStaysClearOfItsCaptionAndInsideItsBox) {
    for (const int figure : {12345, 678901, 2147483647}) {
        show(MonsterDetailPopup::create(nullptr, 0, 0, false, kSeraph, 0, 5, 1, figure, figure,
                                        figure));
        runSeconds(0.3);
        for (const char* caption :
             {"popup_addFriend_hp.png", "popup_addFriend_atk.png", "popup_addFriend_rcv.png"}) {
            const Sprite* picture = findPicture(caption);
            const Rect box = picture->getParent()->getWorldBoundingBox();
            const Rect number = find<ShadowLabelTTF>(picture->getParent())->getWorldBoundingBox();
            EXPECT_GT(number.minX(), picture->getWorldBoundingBox().maxX()) << figure;
            EXPECT_LT(number.maxX(), box.maxX()) << figure;
        }
        if (figure == 12345) screenshot("monster_card_figures");
    }
}

TEST_F(MonsterCardTest, TheElementDiscAndTheSkillPanelStandWholeOnTheScreen) {
    openCard(kSeraph, 1, 0, 5);
    const Size screen = Director::sharedInstance().getWinSize();

    // The disc turns, so what must fit is the circle of its frame.
    const Sprite* disc = findPicture("gamePlay_magicCircle.png");
    ASSERT_TRUE(disc);
    const float radius = disc->getWidth() * disc->getScale() / 2;
    const Point centre = disc->getWorldPosition();
    EXPECT_GE(centre.x - radius, 0);
    EXPECT_LE(centre.y + radius, screen.height);

    // The panel's frame is drawn along all its edges: gold on its bottom row, not the dark wood of
    // its inside.
    const Rect panel = findPicture("monsterdetail_infobox.png")->getWorldBoundingBox();
    EXPECT_EQ(panel.minY(), 0);
    const Image image = render();
    for (const float x : {panel.minX() + 40, panel.center().x, panel.maxX() - 40}) {
        // Image rows count from the top while the world's y counts from the bottom, so height - 1
        // - 4 is the fifth row from the bottom.
        const Color4 pixel = image.at(static_cast<int>(x), image.height - 1 - 4);
        EXPECT_GT(pixel.r, 140) << x;
        EXPECT_GT(pixel.r - pixel.b, 60) << x;
    }
}

TEST_F(MonsterCardTest, LeavesOutWhatItDoesNotKnowAndStillCloses) {
    allowLog("mon9999.png");
    // A reference, not a copy: the popup itself has to meet the unknown faction, element and skill
    // codes. Kind 9999 stands for one the list lacks, and its picture is the one whose log line is
    // allowed.
    MonsterBasicInfo& odd = MonsterMasterList::sharedList().rows[kSeraph];
    odd.faction_main_id = odd.element_main_id = 42;
    odd.active_skill_code = odd.leader_skill_code = "no such skill";
    for (const int kind : {kSeraph, 9999}) {
        openCard(kind, 1, 0, 5);
        runSeconds(1);
        closeCard();
    }
    openCard(kSlime, 1, 0, 0);
    EXPECT_TRUE(showsText(getStringWithKey("Do_not_have")));
    screenshot("monster_card_plain");
}

using EncyclopediaTest = MonsterCardTest;

TEST_F(EncyclopediaTest, ShowsEachKindAsFarAsItIsKnown) {
    logIn();
    MonsterMasterList& kinds = MonsterMasterList::sharedList();
    // Kind n sits in cell n - 1. Kind 12 is in neither list, so cell 11 has nothing to tap; kind 9
    // has lost its row, yet cell 8 still shows its number. A seen kind is drawn at half opacity,
    // 127 of 255.
    kinds.updateCollectionStatus({2, 5, 16, 17, 22}, CollectionStatus::Owned);
    kinds.updateCollectionStatus({3, 6, 18}, CollectionStatus::Seen);
    kinds.rows.erase(9);
    open<MonsterCollection>();
    auto* grid = find<NewGridTableView>();

    EXPECT_EQ(findPicture("ico_mon2.png")->getOpacity(), 255);
    EXPECT_EQ(findPicture("ico_mon3.png")->getOpacity(), 127);
    EXPECT_FALSE(find<MenuItem>(grid->gridAtIndex(11)));
    EXPECT_TRUE(showsText("No. 9", grid->gridAtIndex(8)));

    tap(grid->gridAtIndex(2));
    arriveAt<MonsterDetailPopup>();
    EXPECT_TRUE(showsText(row(3).name));
    EXPECT_FALSE(findPicture("monsterdetail_box_large.png"));
    closeCard();
    drag({320, 400}, {320, 440});
    runSeconds(0.6);
    screenshot("encyclopedia");
}

TEST_F(EncyclopediaTest, TheBarAndTheGridMoveEachOtherAndThePlaceIsKept) {
    logIn();
    open<MonsterCollection>();
    auto* grid = find<NewGridTableView>();
    auto* bar = find<NewScrollBar>();
    const float top = grid->getContentOffset().y;

    // Offset 0 is the end of the list, and the bar has to stand at its own end with it.
    drag({320, 100}, {320, 850}, 4);
    runSeconds(1);
    EXPECT_EQ(grid->getContentOffset().y, 0);
    EXPECT_EQ(bar->getContentOffset().y, bar->minContainerOffset().y);

    drag({630, 20}, {630, 860});
    runSeconds(0.5);
    EXPECT_EQ(grid->getContentOffset().y, top);

    // This place is away from the start, so a grid that merely reopened at its first row would not
    // pass.
    grid->setContentOffset({0, top + 200});
    pressBack();
    waitFor<MainPage>();
    open<MonsterCollection>();
    EXPECT_EQ(find<NewGridTableView>()->getContentOffset().y, top + 200);
}

}  // namespace
}  // namespace emberlyn

/*
 * Shows the friend card in its several forms on a probe screen and checks what it reports, what it
 * displays and, by reading pixels of a rendered frame, where its dark plates lie. The popups are
 * created with the probe as their parent and shown under one tag, and the button that ends a popup
 * arrives in screen->reports together with that tag. Reports pile up in order within a test.
 */
#include "social/FriendDetailPopup.h"

#include "monsters/MonsterDetailPopup.h"
#include "support/GameTest.h"
#include "ui/UiTest.h"

namespace emberlyn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FriendDetailPopupTest : public GameTest {
protected:
    // The tag handed to showPopup; it comes back in the report and ties the result to the popup.
    static constexpr int kCard = 7;

    void SetUp() override {
        logIn();
        screen = show(createNode<ProbeScreen>());
    }

    // The two seconds let a popup finish opening or closing before the next key is looked for.
    void pressAndSettle(const std::string& key) {
        pressKey(key);
        runSeconds(2);
    }

    ProbeScreen* screen = nullptr;
};

TEST_F(FriendDetailPopupTest, AFriendIsDeletedOnlyAfterAConfirmation) {
    screen->showPopup(
        FriendDetailPopup::createFriendDetailFriendDetailPopup(screen, player().friends.at(0)),
        kCard);
    runSeconds(0.5);
    screenshot("friend_card");

    pressAndSettle("Detail");
    ASSERT_TRUE(find<MonsterDetailPopup>());
    // Puts the monster's card away, so that the friend card's own Delete can be pressed.
    tap({320, 700});
    pressAndSettle("Delete");
    pressAndSettle("Cancel");
    EXPECT_THAT(screen->reports, IsEmpty());

    pressAndSettle("Delete");
    pressAndSettle("Confirm");
    EXPECT_THAT(screen->reports, ElementsAre(ProbeScreen::Report{kCard, FriendDetailPopup::kAct}));
    EXPECT_FALSE(find<BasePopup>());
}

TEST_F(FriendDetailPopupTest, TheLeaderBoxEndsUnderItsIconAndTheFriendPointsStandOnAPlate) {
    // Blue is ignored: red below 110 and green below 90 are enough to tell a dark plate from
    // parchment.
    const auto isDark = [](Color4 pixel) { return pixel.r < 110 && pixel.g < 90; };
    // World y grows upwards while image rows count from the top, so y is flipped: in an image 960
    // high, y = 700 reads row 259.
    const auto pixelAt = [](const Image& image, Point point) {
        return image.at(static_cast<int>(point.x), image.height - 1 - static_cast<int>(point.y));
    };

    screen->showPopup(
        FriendDetailPopup::createFriendDetailSelectFriendPopup(screen, player().friends.at(0)),
        kCard);
    runSeconds(0.5);
    Image image = render();
    Sprite* leader = findPicture("popup_addFriend_box2.png");
    const Rect box = leader->getWorldBoundingBox();
    const Rect icon = find<MenuItem>(leader)->getWorldBoundingBox();
    // Dark under the icon's frame, the board's parchment in the lower part of the picture.
    EXPECT_TRUE(isDark(pixelAt(image, {box.center().x, icon.minY() + 8})));
    // Two heights, a tenth and three tenths of the way up the box, so that a dark area reaching
    // too far down is noticed at either.
    for (const float share : {0.1f, 0.3f}) {
        EXPECT_FALSE(isDark(pixelAt(image, {box.center().x, box.minY() + box.size.height * share})))
            << share;
    }
    pressAndSettle("Cancel");

    screen->showPopup(FriendDetailPopup::createFriendDetailWinQuestPopup(
                          screen, "Robin", 12, 1234567, 1, 0, 5, 99, 2100, 1300, 420, false, 5),
                      kCard);
    runSeconds(0.5);
    image = render();
    const ShadowLabelTTF* lines = nullptr;
    // The label is found by its friend points text; its box then gives the edges from which the
    // plate is probed.
    for (const auto* label : findAll<ShadowLabelTTF>()) {
        if (label->getString().find("5 點") != std::string::npos) lines = label;
    }
    ASSERT_TRUE(lines);
    const Rect area = lines->getWorldBoundingBox();
    // The first line, on its plate, and a gap of the board between that plate and the leader's.
    EXPECT_TRUE(isDark(pixelAt(image, {area.minX() - 8, area.maxY() - 18})));
    EXPECT_TRUE(isDark(pixelAt(image, {area.center().x, area.maxY() + 4})));
    // Together with the check before it, this places the plate's upper edge between 4 and 14 units
    // above the text.
    EXPECT_FALSE(isDark(pixelAt(image, {area.center().x, area.maxY() + 14})));
}

TEST_F(FriendDetailPopupTest, AfterAQuestOnlyAStrangerCanBeAddedEvenWithAnUnknownLeader) {
    const auto showHelper = [this](int monsterId, bool isFriend, int points) {
        screen->showPopup(FriendDetailPopup::createFriendDetailWinQuestPopup(
                              screen, "Robin", 12, 1234567, monsterId, 0, 5, 99, 2100, 1300, 420,
                              isFriend, points),
                          kCard);
        runSeconds(0.5);
    };
    showHelper(1, false, 5);
    screenshot("friend_card_after_quest");
    EXPECT_TRUE(showsText("ID: 1,234,567"));
    EXPECT_TRUE(findPicture("word_max_tc.png"));
    EXPECT_TRUE(showsText("5 點"));
    pressAndSettle("Add_friend");

    // A friend with 0 points and a monster ID meant to be unknown: the card must still open,
    // without the points line and without the offer to add, and OK reports kClose instead of kAct.
    showHelper(9999, true, 0);
    EXPECT_FALSE(showsText("點"));
    EXPECT_FALSE(findButton(getStringWithKey("Add_friend")));
    pressAndSettle("OK");
    EXPECT_THAT(screen->reports,
                ElementsAre(ProbeScreen::Report{kCard, FriendDetailPopup::kAct},
                            ProbeScreen::Report{kCard, FriendDetailPopup::kClose}));
}

}  // namespace

}  // namespace emberlyn

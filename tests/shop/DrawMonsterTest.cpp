/*
 * Checks the summoning screen, where the player drags a stone down to start the show. The tests
 * open the scene for one draw type, then send single touches or whole drags and look at the
 * pictures present and the position of the stone. The y axis points up, so sinking the stone means
 * a falling y.
 */
#include "shop/DrawMonster.h"

#include "data/Notifications.h"
#include "data/UserGameData.h"
#include "engine/scene/Sprite.h"
#include "monsters/NewMonsterAnimationPopup.h"
#include "support/StageTest.h"

namespace emberlyn {
namespace {

constexpr float kRestY = 786;

class DrawMonsterTest : public StageTest {
protected:
    void open(DrawType type) {
        show(DrawMonster::scene(type, {}, {}));
        runSeconds(0.5);
    }
};

TEST_F(DrawMonsterTest, EachTypeHasItsStoneSparksAndLesson) {
    // The lesson arrow always belongs to the first draw, to a gem draw only when the tutorial has
    // just finished, and to a friend point draw not even then.
    const struct {
        DrawType type;
        bool tutorialJustFinished;
        const char* stone;
        bool sparks;
        bool lesson;
    } cases[] = {
        {DrawType::First, false, "gem_pink.png", true, true},
        {DrawType::Gem, false, "gem_blue.png", true, false},
        {DrawType::Gem, true, "gem_blue.png", true, true},
        {DrawType::FriendPoints, true, "fpstone_dim.png", false, false},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.stone);
        // Set before the scene is built, and in each round, so that no case inherits the flag of
        // the one before.
        UserGameData::sharedInstance().tutorialJustFinished = one.tutorialJustFinished;
        open(one.type);
        EXPECT_TRUE(findPicture(one.stone));
        EXPECT_EQ(findPicture("spark_pink.png") || findPicture("spark_blue.png"), one.sparks);
        EXPECT_EQ(findPicture("drawmonster_tutorial_arrow.png") != nullptr, one.lesson);
        screenshot(std::string("summon_") + std::to_string(static_cast<int>(one.type)));
    }
}

TEST_F(DrawMonsterTest, TheStoneFollowsOnlyDownwardAndReturnsWhenLetGo) {
    open(DrawType::Gem);
    const Sprite* stone = findPicture("gem_blue.png");
    touchDown({320, 790});
    // Read after the touch, so that the distance below is measured from where the stone was
    // grasped.
    const float grasped = stone->getPositionY();
    touchMove({330, 720});
    touchMove({330, 780});
    touchMove({20, 600});
    // Only the first move counts: 790 to 720 lowers the stone by 70. Moving back up to 780 does
    // not raise it, and the move to x 20 does not pull it along, although it is lower.
    EXPECT_THAT(stone->getPosition(), IsAt(320, grasped - 70));

    // The finger is still down here. Coming back to the game must release the stone by itself, and
    // the later touchUp must do no harm.
    NotificationCenter::sharedInstance().post(notification::kHomeResume);
    runSeconds(0.15);
    EXPECT_NEAR(stone->getPositionY(), kRestY, 3);
    touchUp({20, 600});

    for (int i = 0; i < 5; ++i) tap({20, 300});
    // Checked frame by frame, since a single look could miss a swing. A stone 200 high may float
    // 10.2 points to either side.
    for (int frame = 0; frame < 60; ++frame) {
        runFrames();
        ASSERT_NEAR(stone->getPositionY(), kRestY, stone->getHeight() * 0.051f)
            << "taps beside the stone add to its floating";
    }
}

TEST_F(DrawMonsterTest, SinkingTheStoneStartsTheShowOnce) {
    open(DrawType::FriendPoints);
    // Down to 500 is not far enough to start the show; the next drag, down to 300, is.
    drag({320, 790}, {320, 500});
    EXPECT_FALSE(findPicture("dialogbox_small.png"));
    drag({320, 500}, {320, 300});
    runSeconds(0.5);
    screenshot("summon_show");
    EXPECT_TRUE(findPicture("mage_bright_white.png"));

    runSeconds(1);
    EXPECT_FALSE(findPicture("fpstone_dim.png"));
    // None is fine, as the popup may not be there yet; two would mean that the show was started
    // twice.
    EXPECT_LE(findAll<NewMonsterAnimationPopup>().size(), 1u);
}

}  // namespace
}  // namespace emberlyn

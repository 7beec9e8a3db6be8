/*
 * Checks what the screens have in common: the slides and the fade between scenes, the status bar,
 * buttons, shadowed labels and the ready-made arrangements of pictures. The fixture fills the
 * UserGameData singleton before a screen is built, because the status bar takes its numbers from
 * there. A test then lets seconds or frames pass and compares the state before and after an
 * animation or a delayed update.
 */
#include "app/SPScheduler.h"
#include "data/Formulas.h"
#include "data/UserGameData.h"
#include "engine/services/Audio.h"
#include "screens/home/MainPage.h"
#include "shop/GemsShop.h"
#include "ui/StatusBar.h"
#include "ui/UIConstant.h"
#include "ui/UiTest.h"

namespace emberlyn {
namespace {

using testing::ElementsAre;

class ScreenTest : public UiTest {
protected:
    ScreenTest() {
        player.playerClanCode = "phoenix";
        // Half way through level 12: the experience at which the level begins plus half of what
        // the next one requires.
        player.exp = playerLvToExp(12) + playerNextLvRequiredExp(12) / 2;
        player.sp = 57;
        player.maxSp = 60;
        // The countdown runs over ten minutes, of which 35 seconds are gone, so the status bar
        // shows 9:25.
        player.spTimer = kStartTime - 35;
        player.gold = 1234567;
        player.gem = 25;
        player.fpt = 3400;
        player.clanWarCorvaneExp = 30;
        player.clanWarPhoenixExp = 10;
        // Comes last because the scheduler has to see the stamina values set above. A test that
        // changes them calls it again.
        SPScheduler::sharedInstance().updateTimer();
    }

    static Ref<ProbeScreen> furnishedScreen() {
        auto screen = createNode<ProbeScreen>();
        screen->addDecoration();
        screen->addTitleBar(text("Daily_Update"), {});
        screen->addCornerButton(text("Collect_Date"), 1, {});
        screen->addStatusBar();
        return screen;
    }

    // A reference to the singleton and not a copy, so whatever a test assigns here is what the
    // status bar reads.
    UserGameData& player = UserGameData::sharedInstance();
};

TEST_F(ScreenTest, AScreenSlidesInAndOutWithTouchesBlocked) {
    const auto screen = createNode<ProbeScreen>();
    // The position given by placeAt is where the slide ends. Once the screen is shown, each node
    // starts outside on its own side and travels back to it.
    Node* fromBelow = screen->slideFromBottom(placeAt(screen, Node::create(), {100, 200}));
    Node* fromLeft = screen->slideFromLeft(placeAt(screen, Node::create(), {100, 200}));
    Node* fromRight = screen->slideFromRight(placeAt(screen, Node::create(), {100, 200}));
    show(screen);
    EXPECT_LT(fromBelow->getPositionY(), 0);
    EXPECT_LT(fromLeft->getPositionX(), 0);
    EXPECT_GT(fromRight->getPositionX(), 400);
    tap(Point(10, 10));
    EXPECT_EQ(screen->presses, 0);
    EXPECT_EQ(Audio::sharedInstance().getBackgroundMusic(), "bgm_village.m4a");

    runSeconds(0.25);
    for (Node* node : {fromBelow, fromLeft, fromRight})
        EXPECT_THAT(node->getPosition(), IsAt(100, 200));
    tap(Point(10, 10));

    const auto next = Scene::create();
    screen->replaceSceneWithAnimation(next);
    // Touches are blocked again as soon as the change begins, while the old scene is still shown.
    // The one press counted is the tap between the two slides.
    tap(Point(10, 10));
    EXPECT_EQ(screen->presses, 1);
    EXPECT_NE(scene(), next.get());
    runSeconds(0.25);
    EXPECT_EQ(scene(), next.get());
}

TEST_F(ScreenTest, TheFadeCoversEverythingBeforeTheNextScene) {
    ProbeScreen* screen = showProbe();
    // A child at order 50 would lie over a fade added at a lower order. The fade has to be the
    // last child to cover it as well.
    screen->addChild(Node::create(), 50);
    const auto next = Scene::create();
    screen->fadeToScene(next);
    tap(Point(10, 10));
    runSeconds(0.85);
    EXPECT_EQ(screen->presses, 0);
    EXPECT_GT(screen->getLastChild()->getOpacity(), 200);
    EXPECT_NE(dynamic_cast<LayerColor*>(screen->getLastChild()), nullptr);
    runSeconds(0.2);
    EXPECT_EQ(scene(), next.get());
}

TEST_F(ScreenTest, TheStatusBarFollowsThePlayerOncePerBurst) {
    ProbeScreen* screen = show(furnishedScreen());
    screen->addChild(NodeHelper::createEmptyTableBg(winSize(), 249, text("Message")));
    runSeconds(0.25);
    screenshot("status_bar");
    auto* bar = find<StatusBar>();
    EXPECT_THAT(shownTexts(bar),
                testing::IsSupersetOf({"12", "57/60", "1,234,567", "25", "3,400"}));
    EXPECT_EQ(find<LabelAtlas>(bar)->getString(), "9:25");
    // The x follows corvane's share of the war points: 30 of 40 is 0.75, and 0.75 * 150 gives
    // 112.5. The 320 - 150 further down equals 320 - 225 + 75, the middle of that range.
    EXPECT_FLOAT_EQ(bar->getFirstChild()->getPositionX(), 320 - 225 + 112.5f);

    player.gem = 99;
    player.sp = 60;
    player.clanWarCorvaneExp = -1;
    BaseLayer::postUserGameDataUpdated();
    runFrames(3);
    BaseLayer::postUserGameDataUpdated();
    runFrames(3);
    // Six frames after the first post the old number still stands, and three frames later the new
    // one is there. The delay lets both posts share one update.
    EXPECT_FALSE(showsText("99"));
    runFrames(3);
    EXPECT_TRUE(showsText("99"));
    // Stamina has reached its maximum of 60, so there is nothing left to count down to.
    EXPECT_EQ(find<LabelAtlas>(bar)->getString(), "");
    EXPECT_FLOAT_EQ(bar->getFirstChild()->getPositionX(), 320 - 150);
}

TEST_F(ScreenTest, AMaximumStaminaOfZeroShowsAnEmptyBar) {
    // The bar's scale is a share of the maximum, and a maximum of zero must give 0 and not the
    // result of a division by zero.
    player.maxSp = 0;
    player.playerClanCode = "";
    SPScheduler::sharedInstance().updateTimer();
    auto* bar = show(StatusBar::create({}));
    bar->enableAllBtn(false);
    EXPECT_EQ(find<LayerGradient>(bar)->getParent()->getScaleX(), 0);
    EXPECT_EQ(find<MenuItem>(bar), nullptr);
}

TEST_F(ScreenTest, TheStatusBarsButtonsLeadHomeAndToTheStore) {
    show(furnishedScreen());
    press("statbar_phoenix.png");
    waitFor<MainPage>(1);

    show(furnishedScreen());
    runSeconds(0.25);
    find<StatusBar>()->enableAllBtn(false);
    // Disabling takes the buttons away altogether instead of leaving them without effect, so
    // enabling has to bring them back before the press.
    EXPECT_EQ(findButton("btn_statbar_add.png"), nullptr);
    find<StatusBar>()->enableAllBtn(true);
    press("btn_statbar_add.png");
    waitFor<GemsShop>(1);
}

TEST_F(ScreenTest, AButtonClicksAndDarkensWhileHeld) {
    int presses = 0;
    const auto button = goldButton(style::kShortButton, "go", 1, [&](MenuItem*) { ++presses; });
    button->setOriginalColor({127, 63, 63});
    placeButton(showProbe(), button);
    touchDown(button->getWorldPosition());
    // The held colour is 60 % of the original, cut to whole numbers: 127 gives 76 and 63 gives 37.
    EXPECT_EQ(button->getNormalImage()->getColor(), Color(76, 37, 37));
    // Leaving the button before the release restores its colour and calls nothing, although the
    // click has been heard.
    touchMove({10, 10});
    touchUp({10, 10});
    EXPECT_EQ(button->getNormalImage()->getColor(), Color(127, 63, 63));
    EXPECT_THAT(playedSounds(), ElementsAre("sfx_btn"));
    EXPECT_EQ(presses, 0);
}

TEST_F(ScreenTest, AShadowedLabelKeepsItsSizeAndFadesAsAWhole) {
    auto* label = show(titleLabel("short", 36));
    const Size size = label->getContentSize();
    EXPECT_FLOAT_EQ(size.height, plainLabel("short", 36)->getHeight() * 0.9f);
    EXPECT_THAT(label->shadowLabel()->getPosition() - label->textLabel()->getPosition(),
                IsAt(1.8, -1.8));
    // The size is settled when the label is made. A longer text must not change it, or whatever
    // was arranged around the label would shift.
    label->setString("a much longer text");
    EXPECT_EQ(label->getContentSize(), size);

    label->setOpacity(0);
    label->runTextAction(act::fadeIn(0.1f));
    runSeconds(0.2);
    EXPECT_EQ(label->textLabel()->getOpacity(), 255);
    EXPECT_EQ(label->shadowLabel()->getOpacity(), 255);
}

TEST_F(ScreenTest, TheSharedArrangementsHaveAllTheirPictures) {
    ProbeScreen* screen = showProbe();
    for (int area = 1; area <= 9; ++area) {
        // The areas fill a grid of three by three from the top left, with whole-number division
        // giving the row: area 5 is column 1, row 1, which is (320, 670).
        const Point at(110 + (area - 1) % 3 * 210, 900 - (area - 1) / 3 * 230);
        EXPECT_GT(placeAt(screen, UIConstant::getAreaButtonById(area), at)->getWidth(), 0);
    }
    for (int faction = 0; faction <= 8; ++faction) {
        const Node* icon =
            placeAt(screen, UIConstant::getFactionById(faction), {faction * 70, 280});
        // Factions run from 1 to 7. The numbers on either side give no icon, and placeAt passes
        // the null on.
        EXPECT_EQ(icon != nullptr, faction >= 1 && faction <= 7);
    }
    placeAt(screen,
            NodeHelper::createLongTitleBarNode(UIConstant::getQuestColor(3), "黃金龍的巢穴", {}),
            {320, 1080});
    placeAt(screen, NodeHelper::createLvNode(35), {80, 200});
    placeAt(screen, NodeHelper::createLvNode(-1), {220, 200});
    placeAt(screen, NodeHelper::createStarNode(6), {320, 185});
    placeAt(screen, NodeHelper::createESkillDialog("烈焰吐息"), {320, 100});
    screenshot("arrangements");

    placeAt(screen, NodeHelper::createTutorialNode(true), {110, 670});
    screenshot("tutorial_mask");
    // The picture holds two frames of 100 x 111 side by side. The finger begins with the right one
    // and has changed to the left one after 0.3 seconds.
    Sprite* finger = findPicture("tutorial_finger.png");
    EXPECT_EQ(finger->getTextureRect(), Rect(100, 0, 100, 111));
    runSeconds(0.3);
    EXPECT_EQ(finger->getTextureRect(), Rect(0, 0, 100, 111));
}

}  // namespace
}  // namespace emberlyn

/*
 * Puts popups on a ProbeScreen and checks what they show, what they report and which touches they
 * keep from the things below. The screen is the popups' delegate and collects the tag of the
 * pressed button in reports; answerWith presses a button and returns that tag. The function kinds
 * gives a table of popups with their expected tags, which one test walks through, while the others
 * deal with the queue, the busy indicator, the sort menu and the web page. The page itself belongs
 * to the platform, so a FakePlatformSide records the calls for it.
 */
#include "data/Notifications.h"
#include "data/UserGameData.h"
#include "support/FakePlatformSide.h"
#include "ui/LoadingNode.h"
#include "ui/MenuPopup.h"
#include "ui/UiTest.h"
#include "ui/WebViewPopup.h"

namespace emberlyn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Popup = IndividualPopup;
using PopupTest = UiTest;
// The close button carries no text, so the tests look it up by its picture, in the same place
// where other buttons give a text key.
constexpr char kClose[] = "btn_close_gold.png";

// One popup that EveryKindShowsItsWholeTextAndReportsItsButtons tries out. make is a function and
// not a finished popup because the popup is used up by its answer, and each button needs a new
// one.
struct Kind {
    std::string name;
    std::function<Ref<BasePopup>(BasePopupDelegate*)> make;
    /// A text key or a picture, and the tag that it reports.
    std::vector<std::pair<std::string, int>> buttons;
};

// The popup for rare materials is given ids alone, so the monsters behind them have to be in
// UserGameData first. This stores them and returns their ids.
std::vector<int> ownTwelveMonsters() {
    std::vector<PlayerMonster> monsters(12);
    std::vector<int> ids;
    for (PlayerMonster& monster : monsters) {
        // ids grows within the loop, which makes the ids 1 to 12. The elements go round from 1 to
        // 5: id 4 gets 5, and id 5 gets 1.
        ids.push_back(static_cast<int>(ids.size()) + 1);
        monster.player_monster_id = monster.monster_id = ids.back();
        monster.element_main_id = ids.back() % 5 + 1;
    }
    UserGameData::sharedInstance().updateUserMonsterList(monsters);
    return ids;
}

std::vector<Kind> kinds() {
    const auto t = [](const char* key) { return getStringWithKey(key); };
    // The functions in the table run after kinds has returned. They copy title, message and t,
    // since references to these locals would dangle by then.
    const std::string title = t("Notice");
    const std::string message = t("Daily_Update_Desc");
    // The tags belong to each popup and follow no common rule: Cancel is 0 and Confirm 1 in the
    // confirm popup, the rare material popup has them the other way round, and the text popup
    // reports -1.
    return {
        {"text", [=](auto* d) { return Popup::createTextPopup(d, title, message); }, {{"OK", -1}}},
        {"confirm",
         [=](auto* d) {
             return Popup::createConfirmPopup(d, title, message, t("Cancel"), t("Confirm"));
         },
         {{"Cancel", 0}, {"Confirm", 1}}},
        {"play_time",
         [](auto* d) { return Popup::createPlayTimeBonusPopup(d, 100); },
         {{"Get_Reward", 0}}},
        {"congratulations",
         [=](auto* d) {
             return Popup::createBonusCongratulationsPopup(d, title,
                                                           BonusCongratulationsType::Coins, 20000);
         },
         {{"OK", 0}}},
        {"summary",
         [](auto* d) { return Popup::createDailyRewardSummaryPopup(d, 12345); },
         {{"OK", 0}}},
        {"use_gem",
         [=](auto* d) {
             return Popup::createUseGemPopup(d, title, message, t("Required"), 1, 1200, t("Buy"),
                                             t("Cancel"));
         },
         {{"Buy", 1}, {"Cancel", 0}}},
        {"error",
         [=](auto* d) { return Popup::createErrorPopup(d, title, message, "2006"); },
         {{"Cancel", 0}}},
        {"sell",
         [](auto* d) { return Popup::createConfirmSellMonsterPopup(d, 128000); },
         {{"Cancel", 0}, {"Sell", 1}}},
        {"rare",
         [](auto* d) { return Popup::createSelectRareMaterialPopup(d, ownTwelveMonsters()); },
         {{"Cancel", 1}, {"Confirm", 0}}},
        {"message",
         [=](auto* d) { return Popup::createMessageBoxDetailPopup(d, title, message); },
         {{kClose, 0}, {"calm", 1}}},
        {"clan",
         [](auto* d) { return Popup::createConfirmClanPopup(d, "corvane"); },
         {{"Cancel", 0}, {"Confirm", 1}}},
        {"draw_fp",
         [=](auto* d) { return Popup::createDrawFpPopup(d, title, 200, 2000); },
         {{kClose, 0}, {"Summon_Ten", 1}, {"Summon_Once", 2}}},
        {"war",
         [](auto* d) { return Popup::createNorvikWarResultPopup(d, "phoenix", true); },
         {{"Get_Reward_Norvik", 1}}},
        {"daily", [](auto* d) { return Popup::createDailyBonusPopup(d, 5); }, {{"OK", 0}}},
        {"full",
         [](auto* d) { return Popup::createFullMonsterSlotPopup(d, 52, 50); },
         {{kClose, 0}, {"Expand", 1}, {"Mix", 2}, {"Sell", 3}}},
        {"buy",
         [](auto* d) {
             return Popup::createBuyMissionPopup(d, "黃金龍的巢穴", 100000, 250000, 3600);
         },
         {{"Cancel", 0}, {"Buy", 1}}},
    };
}

TEST_F(PopupTest, EveryKindShowsItsWholeTextAndReportsItsButtons) {
    ProbeScreen* screen = showProbe();
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        for (const auto& button : kind.buttons) {
            screen->showPopup(kind.make(screen));
            runSeconds(0.4);
            if (button == kind.buttons.front()) screenshot("popup_" + kind.name);
            // This looks at the labels of the whole scene, so a text that does not fit its box
            // fails under the name of its kind.
            for (const Label* label : findAll<Label>()) {
                EXPECT_FALSE(label->isCutOff()) << label->getString();
            }
            EXPECT_EQ(answerWith(screen, getStringWithKeyOrText(button.first)), button.second);
        }
    }
    // The screen counts the touches that reach it. None of the presses above may have gone through
    // a popup.
    EXPECT_EQ(screen->presses, 0);
}

TEST_F(PopupTest, OnlyATitleLiesOnATitleBand) {
    const std::string message = text("Daily_Update_Desc");
    // These popups are searched without being shown or answered, so they need no delegate. The
    // text popup appears twice because the band depends on its title and not on its kind.
    const std::vector<std::pair<Ref<BasePopup>, bool>> popups = {
        {Popup::createTextPopup(nullptr, text("Notice"), message), true},
        {Popup::createTextPopup(nullptr, "", message), false},
        {Popup::createConfirmClanPopup(nullptr, "phoenix"), false},
        {Popup::createNorvikWarResultPopup(nullptr, "corvane", false), false},
        {Popup::createDrawFpPopup(nullptr, text("Notice"), 5, 49), true},
        {WebViewPopup::createNoticePopup(nullptr, text("Notice"), "<p>news</p>"), true},
    };
    for (const auto& [popup, titled] : popups) {
        EXPECT_EQ(findPicture(style::kTitleBand, popup) != nullptr, titled);
    }
}

TEST_F(PopupTest, QueuedPopupsShowOneAtATimeAndReportOnce) {
    ProbeScreen* screen = showProbe();
    // The 7 comes back with the button's tag, and without a number it is -1. Yes on the first
    // popup thus reports {7, 1}, and OK on the second {-1, -1}.
    screen->queuePopup(Popup::createConfirmPopup(screen, "first", "", "no", "yes"), 7);
    screen->queuePopup(Popup::createTextPopup(screen, "second", ""));
    screen->onNextPopup();
    runSeconds(0.4);
    EXPECT_FALSE(showsText("second"));

    // The place of the other button is noted before the press, while the popup is sure to be
    // there. The tap on it follows at once and must not add a second report.
    const Point other = findButton("no")->getWorldPosition();
    tap(findButton("yes"));
    tap(other);
    // Nothing is reported at the moment of the press; the report arrives later, while the popup
    // goes away.
    EXPECT_TRUE(screen->reports.empty());
    runSeconds(0.6);
    EXPECT_FALSE(showsText("first"));
    answerWith(screen, text("OK"));
    EXPECT_THAT(screen->reports,
                ElementsAre(ProbeScreen::Report{7, 1}, ProbeScreen::Report{-1, -1}));
}

TEST_F(PopupTest, NothingUnderAPopupOrTheBusyIndicatorCanBePressed) {
    ProbeScreen* screen = showProbe();
    // The indicator comes first, and still wins over the later popup.
    Node* busy = screen->addChild(LoadingNode::create());
    screenshot("busy");
    tap(Point(10, 10));
    screen->showNotice("Daily_Update_Desc");
    runSeconds(0.4);
    // The sound shows that the notice did open under the indicator. The tap on its button must
    // still be swallowed.
    EXPECT_THAT(playedSounds(), Contains("sfx_UI_errorAlert"));
    tap(find<CustomMenuItemSprite>());
    runSeconds(0.4);
    EXPECT_TRUE(screen->reports.empty());

    // Now only the popup is left to block the screen, and it must do so until it is answered. The
    // last tap then gets through, which also proves that this spot does count presses.
    busy->removeFromParent();
    tap(Point(10, 10));
    EXPECT_EQ(screen->presses, 0);
    answerWith(screen, text("OK"));
    tap(Point(10, 10));
    EXPECT_EQ(screen->presses, 1);
}

TEST_F(PopupTest, ASummonThatCannotBePaidForDoesNothing) {
    ProbeScreen* screen = showProbe();
    // Ten summons at 5 cost 50, one more than the 49 at hand, while a single one can be paid for.
    // In kinds the 2000 are exactly enough for ten at 200.
    screen->showPopup(Popup::createDrawFpPopup(screen, "", 5, 49));
    press(text("Summon_Ten"));
    runSeconds(0.4);
    EXPECT_TRUE(screen->reports.empty());
    EXPECT_EQ(answerWith(screen, text("Summon_Once")), 2);
}

TEST_F(PopupTest, TheBonusWeekStartsOverAfterSevenDays) {
    // Day 8 is the first day of a new week, so its ticks go back from 7 to 1.
    for (const auto& [day, ticks] : {std::pair{1, 1}, {7, 7}, {8, 1}}) {
        const auto popup = Popup::createDailyBonusPopup(nullptr, day);
        EXPECT_EQ(std::ranges::count(findAll<Sprite>(popup), "dailybonus_tick.png",
                                     &Sprite::getPictureName),
                  ticks);
    }
}

TEST_F(PopupTest, TheSortMenuHangsFromItsPointAndReportsAtOnce) {
    ProbeScreen* screen = showProbe();
    std::vector<int> tags;
    for (int row = 0; row < 10; ++row) {
        screen->showPopup(MenuPopup::createSortMonsterMenu(screen, {531, 936}));
        runSeconds(0.2);
        const Rect top = findPicture("menu_upper.png")->getWorldBoundingBox();
        EXPECT_THAT(Point(top.maxX(), top.maxY()), IsAt(531, 936));
        const float rowHeight = findPicture("menu_middle.png")->getHeight();
        // Half a row below the foot of the top picture is the middle of row 0, and each further
        // row adds one height.
        tap(Point(top.center().x, top.minY() - (row + 0.5) * rowHeight));
        // This must stop the test on failure, since back() on an empty list is undefined. No time
        // passes after the tap, so the report has to be there at once.
        ASSERT_EQ(std::ssize(screen->reports), row + 1);
        tags.push_back(screen->reports.back().button);
    }
    // The tag names the sort order and not the row: the fourth row reports 1, which is the tag for
    // HP below.
    EXPECT_THAT(tags, ElementsAre(0, 2, 3, 1, 4, 5, 6, 7, 8, 9));

    screen->showPopup(MenuPopup::createSortFriendMenu(screen, {531, 936}));
    runSeconds(0.2);
    screenshot("sort_menu");
    EXPECT_EQ(answerWith(screen, kClose), -1);
    EXPECT_EQ(MenuPopup::getSortMonsterMenuByTag(1), text("HP"));
    EXPECT_EQ(MenuPopup::getSortMonsterMenuByTag(99), "");
}

TEST_F(PopupTest, TheWebPageCoversTheBoxAndMakesWayForTheBackKey) {
    const auto platform = FakePlatformSide::install();
    ProbeScreen* screen = showProbe();
    // A frame larger than the 640 x 1136 design makes the scaling visible. The box gives 509.6 x
    // 441 points, or 859.95 x 744.19 pixels, cut to 859 and 744; the x of 110 is half of what
    // remains of 1080.
    Director::sharedInstance().setFrameSize({1080, 1920});
    screen->showPopup(WebViewPopup::createNoticePopup(screen, text("Notice"), "<p>news</p>"));
    // 98 % of the 520 x 450 box, at 1.6875 pixels a point.
    EXPECT_THAT(platform->callsOf("displayWebView").at(0).arguments,
                ElementsAre(PlatformArgument(110), PlatformArgument(549), PlatformArgument(859),
                            PlatformArgument(744)));
    Director::sharedInstance().setFrameSize({640, 1136});

    const auto pagesShown = [&] {
        // The sizes are unsigned, so one removal too many would wrap round to a huge number and
        // fail the test instead of passing for zero.
        return platform->callsOf("displayWebView").size() -
               platform->callsOf("removeWebView").size();
    };
    NotificationCenter::sharedInstance().post(notification::kBackClicked);
    EXPECT_EQ(pagesShown(), 0u);
    // Posted twice on purpose: the second one finds the page already back and must not display it
    // again.
    NotificationCenter::sharedInstance().post(notification::kBackPopupDisappeared);
    NotificationCenter::sharedInstance().post(notification::kBackPopupDisappeared);
    EXPECT_EQ(pagesShown(), 1u);
    EXPECT_EQ(answerWith(screen, text("OK")), 0);
    EXPECT_EQ(pagesShown(), 0u);

    for (const auto& [key, tag] : {std::pair{"TNC_agree", 1}, {"TNC_disagree", 0}}) {
        screen->showPopup(WebViewPopup::createTNCPopup(screen, text("Notice"), "terms.html"));
        screenshot("web_view");
        EXPECT_EQ(answerWith(screen, text(key)), tag);
    }
    // The popup was given a bare file name; the platform receives it with the path of Android's
    // asset folder in front.
    EXPECT_THAT(platform->callsOf("loadFile").at(0).arguments,
                ElementsAre(PlatformArgument(std::string("file:///android_asset/terms.html"))));
}

}  // namespace
}  // namespace emberlyn

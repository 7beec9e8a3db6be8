/*
 * Drives the home page as a player would, by buttons, drags and taps, against the local test
 * server. Most tests log in, set up a wallet, box size or lesson, show the page in one of its
 * modes and then wait for the screen a button should lead to. Changes made through server() before
 * the login arrive with it, while changes through player() touch the client's copy alone.
 */
#include "data/TimeHelpers.h"
#include "monsters/MonsterCollection.h"
#include "monsters/SellingMonster.h"
#include "screens/home/MainPage.h"
#include "screens/quest/QuestMap.h"
#include "shop/DrawMonster.h"
#include "shop/MonstersShop.h"
#include "support/GameTest.h"
#include "ui/WebViewPopup.h"

namespace emberlyn {
namespace {

using HomePage = GameTest;

TEST_F(HomePage, NightFallsAfterSevenAndEndsAtSeven) {
    // Both limits belong to the day: 07:00:00 and 19:00:00 are not night, while one second before
    // the first or after the second is.
    const std::pair<const char*, bool> times[] = {
        {"06:59:59", true}, {"07:00:00", false}, {"19:00:00", false}, {"19:00:01", true}};
    for (const auto& [time, night] : times)
        EXPECT_EQ(MainPage::isNight(sToT(std::string("2026-01-15 ") + time)), night) << time;
}

TEST_F(HomePage, ShowsTheNewsOnceAndRemembersWhereTheVillageWasLeft) {
    logIn();
    player().shouldShowNotice = true;
    show(MainPage::scene(MainPageMode::AfterLogin));
    runSeconds(0.5);
    screenshot("news");
    pressKey("OK");
    runSeconds(3);
    screenshot("home");

    while (!findButton(getStringWithKey("Encyclopedia"))) drag({500, 300}, {400, 300}, 20);
    // Lets the scrolling come to rest, since an offset read in motion would not match the one
    // restored later.
    runSeconds(3);
    const Point offset = find<ScrollView>()->getContentOffset();
    pressKey("Encyclopedia");
    waitFor<MonsterCollection>();
    // Shown in the same mode as the first time, so the missing news cannot be put down to a
    // different mode.
    show(MainPage::scene(MainPageMode::AfterLogin));
    EXPECT_EQ(find<WebViewPopup>(), nullptr);
    EXPECT_EQ(find<ScrollView>()->getContentOffset(), offset);
}

TEST_F(HomePage, AnOverfullBoxStopsTheQuestsButAFullOneDoesNot) {
    logIn();
    // The limit equals the number of monsters held, which is full but not overfull. Lowering it by
    // one further down puts the box one over and blocks the quests.
    player().maxMonsterSlot = static_cast<int>(player().monsters.size());
    show(MainPage::scene(MainPageMode::AfterWin));
    press("btn_mainpage_quest.png");
    waitFor<QuestMap>();

    --player().maxMonsterSlot;
    show(MainPage::scene(MainPageMode::Plain));
    EXPECT_FALSE(showsText(getStringWithKey("Your_Camp_Is_Full")));
    pressKey("Quests");
    pressKey("Sell");
    waitFor<SellingMonster>();
}

TEST_F(HomePage, TheHubSummonsTenForFriendPoints) {
    const auto account = server().createAccount();
    // Ten summons take 2000 of these 2100 points, which leaves the 100 expected at the end.
    server().setWallet(account.playerId, {.friendPoints = 2100});
    logIn(account);
    show(MainPage::scene(MainPageMode::Plain));
    press("btn_mainpage_camp.png");
    const auto* hub = waitFor<MonstersShop>();
    runSeconds(0.5);
    screenshot("hub");
    tap(hub->table()->cellAtIndex(MonstersShop::kFriendPointSummon));
    pressKey("Summon_Ten");
    waitFor<DrawMonster>();
    EXPECT_EQ(player().fpt, 100);
    EXPECT_EQ(player().newMonsterIds.size(), 10u);
    expectSameAsFreshLogin();
}

TEST_F(HomePage, TheFirstLessonLeavesOnlyTheQuestsUntilItIsSkipped) {
    logIn(server().createAccount({.tutorialProgress = 1}));
    show(MainPage::scene(MainPageMode::AfterLogin));
    pressKey("Next");
    runSeconds(0.5);
    screenshot("home_lesson");
    EXPECT_EQ(findButton("btn_mainpage_camp.png"), nullptr);
    EXPECT_NE(findButton(getStringWithKey("Quests")), nullptr);

    show(MainPage::scene(MainPageMode::Plain));
    // The first skip request fails, so the lesson has to survive the error and end through the
    // retry.
    server().breakNextAnswer(local_server::Breakage::HttpError);
    pressKey("Skip");
    pressKey("Retry");
    press("btn_mainpage_camp.png");
    waitFor<MonstersShop>();
    EXPECT_EQ(player().tutorialStep, 0);
}

TEST_F(HomePage, TheSummonLessonLetsGoWhenItsRequestIsGivenUp) {
    const auto account = server().createAccount();
    server().setWallet(account.playerId, {.gems = 5});
    logIn(account);
    player().tutorialJustFinished = true;
    show(MainPage::scene(MainPageMode::AfterWin));
    pressKey("OK");
    // The gems are spent but the answer is lost, so every retry is refused.
    server().breakNextAnswer(local_server::Breakage::Lost);
    pressKey("Summon");
    pressKey("Summon_Once");
    pressKey("Retry");
    pressKey("Cancel");
    // Reaching the camp shows that the lesson no longer holds back the other buttons after the
    // cancel.
    press("btn_mainpage_camp.png");
    waitFor<MonstersShop>();
}

}  // namespace
}  // namespace emberlyn

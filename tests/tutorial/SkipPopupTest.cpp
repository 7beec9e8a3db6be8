/*
 * Drives the tutorial's skip popup against the local server: Next closes it without a request,
 * while Skip closes it only once the server has accepted.
 */
#include "screens/AccountScreensTest.h"
#include "tutorial/TutorialWithSkipPopup.h"

namespace emberlyn {
namespace {

using testing::ElementsAre;
using SkipPopupTest = AccountScreensTest;

TEST_F(SkipPopupTest, NextClosesAtOnceAndSkipOnlyWhenTheServerAgrees) {
    const int player = knownAccount({.tutorialProgress = 1});
    Host* host = logInToEmptyScreen();
    const auto open = [&] {
        host->showPopup(
            TutorialWithSkipPopup::create(host, 568, getStringWithKey("Tutorial_1_Start_Game")));
        runSeconds(0.5);
    };
    open();
    screenshot("lesson_skip");
    pressKey("Next");
    runSeconds(0.4);
    EXPECT_EQ(server().requestCount("IgnorePlayerTutorial"), 0);

    open();
    server().breakNextAnswer(local_server::Breakage::Refused);
    pressKey("Skip");
    pressKey("Cancel");
    runSeconds(1);
    // The list still holds just the Next of the first popup, so the refused Skip has closed
    // nothing. The second Skip below relies on that popup still being open.
    EXPECT_THAT(host->closedBy, ElementsAre(TutorialWithSkipPopup::kNext));

    pressKey("Skip");
    runSeconds(0.5);
    EXPECT_EQ(host->closedBy.back(), TutorialWithSkipPopup::kSkip);
    EXPECT_EQ(server().accountState(player).tutorialProgress, 0);
}

}  // namespace
}  // namespace emberlyn

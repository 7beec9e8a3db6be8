#include "AccountScreensTest.h"
#include "content/ContentDownloadLayer.h"
#include "screens/account/CompanyLogo.h"
#include "screens/account/SelectUser.h"
#include "ui/AppUpdatePopup.h"

namespace emberlyn {
namespace {

class TitleScreenTest : public AccountScreensTest {
protected:
    /// From the home page, the message list, whose answer names another master list, starts the
    /// game over; the title waits for a tap, and the download it starts ends at the connection
    /// error.
    void fromTheMessagesToTheDownloadsError() {
        press("btn_mainpage_message.png");
        waitFor<TapStart>(5);
        runSeconds(1);
        EXPECT_FALSE(find<ContentDownloadLayer>());
        tap({320, 600});
        waitForText(getStringWithKey("Unable_to_connect_to_server"), 60);
    }
};

TEST_F(TitleScreenTest, TheLogoLeadsToTheTermsWhichAreAskedUntilAgreed) {
    Settings::sharedInstance().setString(setting::kTermsAgreedVersion, "older_terms.html");
    show(CompanyLogo::scene());
    runSeconds(2.2);
    screenshot("account_logo");
    waitFor<TapStart>(0.5);
    EXPECT_FALSE(showsText(" ID : "));

    tap({320, 600});
    screenshot("account_terms");
    pressKey("TNC_disagree");
    runSeconds(1);
    EXPECT_TRUE(find<TapStart>());
    tap({320, 600});
    pressKey("TNC_agree");
    waitFor<SelectUser>(1);

    tapTitle();
    waitFor<SelectUser>(1);
}

TEST_F(TitleScreenTest, ANewMasterVersionStartsTheDownloadBeforeTheLogin) {
    knownAccount();
    server().raiseMasterVersion();
    server().breakNextAnswer(local_server::Breakage::Refused, "GetMonsterDownloadZip");
    tapTitle();
    pressKey("Cancel");
    runSeconds(0.3);
    EXPECT_FALSE(UserGameData::isInitialized);

    server().setMaintenance(true);
    tap({320, 600});
    acknowledge("Our_server_is_under_maintenance");
    server().setMaintenance(false);
    tap({320, 600});
    waitFor<ContentDownloadLayer>(1);
    EXPECT_EQ(server().requestCount("AutoStartGame"), 1);

    server().requireAppVersion("99.0");
    tapTitle();
    waitFor<AppUpdatePopup>(1);
}

TEST_F(TitleScreenTest, ALostMasterListIsFetchedAloneAndARetryAsksForThePackages) {
    std::filesystem::remove(dataFolder() + "MasterList.txt");
    server().breakNextAnswer(local_server::Breakage::Empty, "GetMonsterMasterList");
    tapTitle();
    const Ref<ContentDownloadLayer> first = waitFor<ContentDownloadLayer>(1);
    EXPECT_EQ(server().requestCount("GetMonsterDownloadZip"), 0);

    find<TapStart>()->onContentDownloadRetry(1);
    EXPECT_NE(waitFor<ContentDownloadLayer>(1), first.get());
    EXPECT_EQ(server().requestCount("GetMonsterDownloadZip"), 1);
}

TEST_F(TitleScreenTest, ALoginThatDisagreesWithTheDownloadOffersARetryInsteadOfDownloadingAgain) {
    knownAccount();
    disagreeOnTheMasterList(
        [](const std::string& request) { return isAction(request, "AutoStartGame"); });
    const auto requests = [&] {
        std::vector<int> counts = downloads();
        counts.insert(counts.begin(), server().requestCount("AutoStartGame"));
        return counts;
    };

    // The login names another list than the stored one, which may be new: the game downloads,
    // and what comes down is not what the login named.
    tapTitle();
    waitForText(getStringWithKey("Unable_to_connect_to_server"), 60);
    runSeconds(10);
    EXPECT_EQ(requests(), (std::vector{1, 1, 1})) << "logins, package lists, master lists";
    EXPECT_TRUE(showsText("100%"));
    screenshot("account_content_mismatch");

    // A retry downloads again, and the login contradicts that download too.
    pressKey("Retry");
    waitUntil(
        "the second round", [&] { return requests()[0] == 2; }, 60);
    waitForText(getStringWithKey("Retry"));
    runSeconds(10);
    EXPECT_EQ(requests(), (std::vector{2, 3, 3}));

    disagreeing = false;
    pressKey("Retry");
    waitFor<BasePopup>(60);
    EXPECT_EQ(requests(), (std::vector{3, 4, 4}));
    EXPECT_FALSE(find<ContentDownloadLayer>());
}

TEST_F(TitleScreenTest, AMasterListPublishedRightAfterADownloadIsDownloadedOnceMoreQuietly) {
    knownAccount();
    server().raiseMasterVersion();
    publishAfterTheNextMasterList();
    // The first login names the list that is then downloaded; the second, the one published
    // meanwhile.
    tapTitle();
    closePopups();
    waitFor<MainPage>(2);
    EXPECT_EQ(downloads(), (std::vector{2, 2})) << "package lists, master lists";
    EXPECT_EQ(server().requestCount("AutoStartGame"), 3);
    EXPECT_EQ(stored(setting::kMonsterMasterVersion), iToS(server().masterVersion()));
}

TEST_F(TitleScreenTest, AMasterListPublishedWhileTheGameRunsIsDownloadedFromTheTitle) {
    knownAccount();
    server().raiseMasterVersion();
    tapTitle();
    closePopups();
    waitFor<MainPage>(2);
    EXPECT_EQ(downloads(), (std::vector{1, 1})) << "package lists, master lists";

    // A new list comes out while the player is on the home page; the next answer names it.
    server().raiseMasterVersion();
    press("btn_mainpage_message.png");
    waitFor<TapStart>(5);
    runSeconds(1);
    EXPECT_FALSE(find<ContentDownloadLayer>());
    EXPECT_FALSE(find<BasePopup>());
    EXPECT_EQ(downloads(), (std::vector{1, 1}));

    tap({320, 600});
    waitFor<ContentDownloadLayer>(5);
    screenshot("account_content_new_version");
    closePopups();
    waitFor<MainPage>(2);
    EXPECT_EQ(downloads(), (std::vector{2, 2}));
    EXPECT_EQ(stored(setting::kMonsterMasterVersion), iToS(server().masterVersion()));
}

TEST_F(TitleScreenTest, AnAnswerThatLaterDisagreesWithTheDownloadIsDownloadedOnceThenRetried) {
    knownAccount();
    server().raiseMasterVersion();
    disagreeing = false;
    disagreeOnTheMasterList([](const std::string& request) {
        return !isAction(request, "GetMonsterDownloadZip") &&
               !isAction(request, "GetMonsterMasterList");
    });
    tapTitle();
    closePopups();
    waitFor<MainPage>(2);
    EXPECT_EQ(downloads(), (std::vector{1, 1})) << "package lists, master lists";

    // An answer on the home page names a master list that the content answers do not give. It
    // may be new, so the title downloads; the login then contradicts what came down.
    disagreeing = true;
    fromTheMessagesToTheDownloadsError();
    EXPECT_EQ(downloads(), (std::vector{2, 2}));
    screenshot("account_content_mismatch_later");
    runSeconds(10);
    tap({320, 600});
    runSeconds(10);
    EXPECT_EQ(downloads(), (std::vector{2, 2}));
    EXPECT_EQ(findAll<ContentDownloadLayer>().size(), 1u);

    disagreeing = false;
    pressKey("Retry");
    closePopups();
    waitFor<MainPage>(2);
    EXPECT_EQ(downloads(), (std::vector{3, 3}));
}

TEST_F(TitleScreenTest, AMessageListThatContradictsTheLoginEndsAtTheErrorEveryTime) {
    knownAccount();
    disagreeOnTheMasterList(
        [](const std::string& request) { return isAction(request, "GetPublicMessageList"); });
    tapTitle();
    closePopups();
    waitFor<MainPage>(2);
    EXPECT_EQ(downloads(), (std::vector{0, 0})) << "package lists, master lists";

    // The login agreed with the stored list; the message list names another, so the game starts
    // over and downloads, and what comes down is the list that the login named.
    for (const int round : {1, 2}) {
        SCOPED_TRACE(fmt::format("round {}", round));
        fromTheMessagesToTheDownloadsError();
        runSeconds(10);
        EXPECT_EQ(downloads(), (std::vector{2 * round - 1, 2 * round - 1}));
        EXPECT_EQ(findAll<ContentDownloadLayer>().size(), 1u);

        pressKey("Retry");
        closePopups();
        waitFor<MainPage>(2);
        EXPECT_EQ(downloads(), (std::vector{2 * round, 2 * round}));
    }
    EXPECT_EQ(server().requestCount("AutoStartGame"), 3);
}

TEST_F(TitleScreenTest, TheLastLoginsBannerOpensItsLinkAndMayComeTooLate) {
    knownAccount();
    logInToEmptyScreen();
    TapStart::scene();  // Gone again before its banner arrives.
    runFrames(2);

    show(TapStart::scene());
    runFrames(2);
    screenshot("account_title");
    tap({20, 20});
    EXPECT_THAT(openedAddresses, testing::ElementsAre(stored(setting::kBannerRedirectLink)));
    EXPECT_EQ(server().requestCount("AutoStartGame"), 1);
}

TEST_F(TitleScreenTest, ABannerThatArrivesUnderAPopupStaysUnderIt) {
    knownAccount();
    logInToEmptyScreen();
    const Ref<Scene> title = TapStart::scene();
    auto* screen = dynamic_cast<TapStart*>(title->getFirstChild());
    ASSERT_NE(screen, nullptr);
    screen->showMessage("Notice", "Daily_Update_Desc");
    show(title);
    runSeconds(0.5);

    tap({20, 20});
    EXPECT_THAT(openedAddresses, testing::IsEmpty());
    pressKey("OK");
    runSeconds(0.5);
    tap({20, 20});
    EXPECT_THAT(openedAddresses, testing::SizeIs(1)) << "the banner is there";
    EXPECT_EQ(server().requestCount("AutoStartGame"), 1);
}

}  // namespace
}  // namespace emberlyn

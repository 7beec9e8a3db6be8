/*
 * Takes a new player from the terms and the content download to a first won battle, then comes
 * back to the same account in four ways: a relaunch, id and password, the social identity, and a
 * relaunch after new master data. The helpers walk one stretch each and rely on the screen that
 * the one before them reached. What the player owned after the battle is kept as a copy and
 * compared after each return, while the server's request counts show what was not asked for twice.
 */
#include "JourneyTest.h"
#include "content/ContentDownloadLayer.h"
#include "content/ImageFolder.h"
#include "data/SettingsKeys.h"
#include "data/TextHelpers.h"
#include "desktop/WebView.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "engine/widgets/EditBox.h"
#include "screens/account/CompanyLogo.h"
#include "screens/account/FirstDrawResult.h"
#include "screens/account/SelectUser.h"
#include "screens/account/TapStart.h"
#include "screens/settings/SetPassword.h"
#include "screens/settings/SettingPage.h"
#include "social/FavourPopup.h"
#include "ui/Style.h"
#include "ui/WebViewPopup.h"

namespace emberlyn {
namespace {

constexpr char kCross[] = "btn_close_gold.png";
constexpr char kName[] = "Mira";
constexpr char kPassword[] = "ember4ever";

class FirstLaunch : public JourneyTest {
protected:
    void tapTitle() {
        waitFor<CompanyLogo>();
        arriveAt<TapStart>();
        tap({320, 500});
    }

    // For a device that has not agreed to the terms yet. After a relaunch on the same device
    // tapTitle() is enough, as no terms come up.
    void agreeAndDownload() {
        tapTitle();
        press("同意");
        waitFor<ContentDownloadLayer>();
        arriveAt<SelectUser>();
    }

    /// Types into the screen's fields, from the top.
    void fillIn(const std::vector<std::string>& texts) {
        arriveAt<EditBox>();
        // The order of the texts has to match the order of the fields: for a login the id comes
        // first, then the password.
        for (std::size_t i = 0; i < texts.size(); ++i) type(findAll<EditBox>().at(i), texts[i]);
    }

    /// Closes the popups of a login, and the news if the home page has any.
    void enterHomePage() {
        // The condition also acts: with each check it presses away what covers the home page, so
        // the popups may come in varying number and order. It holds once MainPage is there.
        waitUntil("the home page", [this] {
            if (findButton(style::kLongButton)) press(style::kLongButton);
            // Above the first level, a login may ask for a favour.
            if (find<FavourPopup>() && findButton(kCross)) press(kCross);
            return find<MainPage>() != nullptr;
        });
        runSeconds(0.5);
        if (find<WebViewPopup>()) pressKey("OK");
    }

    void createAccount() {
        enterName(kName);
        joinClanAndSummon();
        enterHomePage();
    }

    // Starts and ends on the home page, where linkAndSetPassword() finds its settings button. The
    // OK after passTheResult() closes the helper's card.
    void winTheFirstTask() {
        arriveAt<MainPage>();
        press("btn_mainpage_quest.png");
        press(kForest);
        arriveAt<QuestList>();
        goToHelpers();
        chooseHelper();
        pressKey("Start");
        fight();
        passTheResult();
        pressKey("OK");
        arriveAt<QuestMap>();
        pressBack();
        arriveAt<MainPage>();
    }

    // Prepares two later returns at once: the link serves the login by social identity, the
    // password the login by id.
    void linkAndSetPassword() {
        press("btn_mainpage_settings.png");
        pressKey("Facebook_Connect");
        pressKey("Confirm");
        waitForText(getStringWithKey("Facebook_Connect_Success"));
        pressKey("OK");
        pressKey("Set_Your_Password");
        arriveAt<SetPassword>();
        fillIn({kPassword, kPassword});
        pressKey("Set");
        waitForText(getStringWithKey("Your_Password_Is_Set"));
    }

    void expectSamePlayerAs(const UserGameData& before) {
        EXPECT_EQ(player().playerName, kName);
        EXPECT_EQ(player().exp, before.exp);
        EXPECT_EQ(player().gold, before.gold);
        EXPECT_EQ(player().teams, before.teams);
        EXPECT_EQ(player().getUserMonsterMonsterIdList(), before.getUserMonsterMonsterIdList());
        EXPECT_EQ(player().tutorialStep, 0);
        // Read from the device's settings instead of player(), so this also covers what the device
        // itself remembers.
        EXPECT_EQ(Settings::sharedInstance().getString(setting::kGameId), iToS(before.gameId));
    }
};

TEST_F(FirstLaunch, LeadsThroughTheTermsAndTheDownloadToTheAccountChoice) {
    launch();
    waitFor<TapStart>();
    runSeconds(1);
    tap(Point(320, 500));
    auto* terms = waitFor<desktop::WebView>();
    runSeconds(0.5);
    screenshot("terms");
    const float top = terms->getContentOffset().y;
    drag({320, 500}, {320, 700});
    EXPECT_GT(terms->getContentOffset().y, top);

    // Ordered before the button starts the download, so that the request cannot slip past. The
    // progress is seen at 25%, stands at 75% when Retry appears, and the second try gets an
    // unspoilt answer.
    server().breakNextAnswer(local_server::Breakage::HttpError, "GetMonsterMasterList");
    press("同意");
    waitFor<ContentDownloadLayer>();
    EXPECT_EQ(find<desktop::WebView>(), nullptr);
    waitForText("25%");
    screenshot("download");
    waitForText(getStringWithKey("Retry"));
    EXPECT_TRUE(showsText("75%"));
    screenshot("download_failed");
    pressKey("Retry");
    waitFor<SelectUser>();
    EXPECT_TRUE(Files::exists(ImageFolder::path() + "/mon60.png"));
}

TEST_F(FirstLaunch, ANewPlayerWinsABattleAndFindsTheAccountAgainOnAnyDevice) {
    launch();
    agreeAndDownload();
    createAccount();
    pressKey("Skip");
    waitForPopupsToClose();
    runSeconds(0.5);
    winTheFirstTask();
    EXPECT_GT(player().exp, 0);
    expectSameAsFreshLogin();
    linkAndSetPassword();
    // A copy, because the logins below fill player() anew; a reference would compare the player
    // with itself.
    const UserGameData winner = player();

    {
        SCOPED_TRACE("the same device");
        relaunch();
        tapTitle();
        enterHomePage();
        expectSamePlayerAs(winner);
        // Has to be checked before the next blocks, which go through the download again on other
        // devices.
        EXPECT_EQ(server().requestCount("GetMonsterDownloadZip"), 1);
    }
    {
        SCOPED_TRACE("by id and password");
        launchOnAnotherDevice();
        agreeAndDownload();
        pressKey("Existing_Player");
        fillIn({iToS(winner.gameId), kPassword});
        pressKey("Confirm");
        enterHomePage();
        expectSamePlayerAs(winner);
    }
    {
        SCOPED_TRACE("by the social identity");
        launchOnAnotherDevice();
        agreeAndDownload();
        pressKey("Facebook_Login");
        waitForText(getStringWithKey("Facebook_Login_LoadGame_Success"));
        enterHomePage();
        expectSamePlayerAs(winner);
    }
    {
        SCOPED_TRACE("that device again, after a new master version");
        // Raised before the relaunch, so that the title now leads through a download although this
        // device already has its content.
        server().raiseMasterVersion();
        relaunch();
        tapTitle();
        waitFor<ContentDownloadLayer>();
        enterHomePage();
        expectSamePlayerAs(winner);
        EXPECT_EQ(Settings::sharedInstance().getString(setting::kMonsterMasterVersion),
                  iToS(server().masterVersion()));
    }
    // Counted over the whole journey: the four returns found the account and did not create
    // another.
    EXPECT_EQ(server().requestCount("NewGame"), 1);
}

}  // namespace
}  // namespace emberlyn

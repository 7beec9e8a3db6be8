/*
 * Exercises the settings page and the pages reached from it, with a fresh login and an open
 * settings page before each test. Most tests open a page by its text key, enter something, and
 * then check both what the game keeps in player() and what the server received. Input that is
 * refused must leave the request count at 0, and a change counts only after the server has
 * accepted it. Links are checked through openedAddresses, which records them in order.
 */
#include "app/SoundHelper.h"
#include "data/SettingsKeys.h"
#include "data/TextHelpers.h"
#include "desktop/WebView.h"
#include "engine/services/Settings.h"
#include "engine/widgets/EditBox.h"
#include "screens/home/MainPage.h"
#include "screens/settings/AboutUs.h"
#include "screens/settings/HelpWebView.h"
#include "screens/settings/SetName.h"
#include "screens/settings/SetPassword.h"
#include "screens/settings/SettingPage.h"
#include "screens/settings/YourInvitationCode.h"
#include "support/GameTest.h"
#include "ui/BasePopup.h"

namespace emberlyn {
namespace {

using local_server::Breakage;
using testing::ElementsAre;
using testing::HasSubstr;

class SettingsTest : public GameTest {
protected:
    void SetUp() override {
        account = logIn();
        show(SettingPage::scene());
        runSeconds(0.5);
    }

    // Expects the settings page to be showing already, so a test that opens a second page has to
    // call goBack first. The y axis points up, so the drag moves the list upward to its lower
    // entries, and the pause lets it come to rest before the key is pressed.
    template <class Page>
    void open(const char* key) {
        arriveAt<SettingPage>();
        drag({320, 400}, {320, 700});
        runSeconds(1);
        pressKey(key);
        arriveAt<Page>();
    }

    void goBack() {
        press("btn_titlebar.png");
        waitFor<SettingPage>();
    }

    void link() {
        pressKey("Facebook_Connect");
        pressKey("Confirm");
    }

    // Kept from SetUp so that a test can log in again as the same player or look up the server's
    // record by playerId.
    local_server::Account account;
};

TEST_F(SettingsTest, TheMusicSwitchStopsAndResumesTheMusic) {
    screenshot("settings");
    EXPECT_TRUE(showsText(iToFS(account.gameId)));
    pressKey("Music_Off");
    EXPECT_TRUE(Settings::sharedInstance().getBool(setting::kIsSoundOff));
    // Switching off leaves no current track at all, so switching on has to choose the village
    // music anew.
    EXPECT_EQ(SoundHelper::sharedInstance().currentTrack(), "");
    pressKey("Music_On");
    EXPECT_FALSE(Settings::sharedInstance().getBool(setting::kIsSoundOff));
    EXPECT_EQ(SoundHelper::sharedInstance().currentTrack(), "bgm_village.m4a");

    press("btn_titlebar.png");
    waitFor<MainPage>();
}

TEST_F(SettingsTest, TheAccountIsLinkedOnlyWhenTheServerAgrees) {
    pressKey("Facebook_Connect");
    pressKey("Cancel");
    runSeconds(1);
    // Hands the page an answer directly, with an id that contains letters. It must end in a
    // message, not in a request to the server.
    find<SettingPage>()->didGraphAPIResponse("", "token", R"({"id":"12ab"})");
    waitForText("fb1");
    pressKey("Cancel");
    EXPECT_EQ(server().requestCount("LockFacebook"), 0);

    // Named, so that only the LockFacebook answer is spoiled and no other request can use the
    // breakage up.
    server().breakNextAnswer(Breakage::Refused, "LockFacebook");
    link();
    acknowledge("Facebook_Connect_Failed");
    EXPECT_EQ(player().fbId, "");

    link();
    acknowledge("Facebook_Connect_Success");
    // Remembered so that the login below can show that the link is stored on the server and not
    // just in the running game.
    const std::string linkedId = player().fbId;
    EXPECT_NE(linkedId, "");
    EXPECT_EQ(findButton(getStringWithKey("Facebook_Connect")), nullptr);

    logIn(account);
    EXPECT_EQ(player().fbId, linkedId);
    show(SettingPage::scene());
    runSeconds(0.5);
    EXPECT_EQ(findButton(getStringWithKey("Facebook_Connect")), nullptr);
    screenshot("settings_linked");
}

TEST_F(SettingsTest, TheNameKeptIsTheOneThatWasSent) {
    open<SetName>("Set_Your_Name");
    screenshot("settings_name");
    auto* entry = find<EditBox>();
    EXPECT_EQ(entry->getText(), "Tester");
    // Blanks alone count as no name. Digits alone are refused with the same message as a
    // punctuation mark.
    for (const auto& [name, objection] : {std::pair{"   ", "Please_input_your_name_alert"},
                                          {"1234", "Please_avoid_using_special_character_symbol"},
                                          {"a!", "Please_avoid_using_special_character_symbol"}}) {
        type(entry, name);
        pressKey("Set");
        acknowledge(objection);
    }
    EXPECT_EQ(server().requestCount("SetPlayerName"), 0);

    type(entry, "Ada of the North");
    server().breakNextAnswer(Breakage::HttpError, "SetPlayerName");
    pressKey("Set");
    waitFor<BasePopup>();
    EXPECT_EQ(player().playerName, "Tester");
    // Changes the box while the failed request waits for its retry. The name kept must come from
    // the request that was sent, not from what the box holds when the answer arrives.
    entry->setText("Changed");
    pressKey("Retry");
    acknowledge("Your_Name_Is_Set");
    // The 16 characters typed are cut to 12, and game and server must hold the same shortened
    // name.
    EXPECT_EQ(player().playerName, "Ada of the N");
    EXPECT_EQ(server().accountState(account.playerId).name, "Ada of the N");
    goBack();
}

TEST_F(SettingsTest, OnlyAValidPasswordTypedTwiceIsSent) {
    open<SetPassword>("Set_Your_Password");
    const auto entries = findAll<EditBox>();
    // The calls below cover the limits: 7 characters are too few, a hyphen is not allowed, and 8
    // are enough. A second entry that is invalid by itself is reported as invalid, before the two
    // are compared; only two valid entries that differ give the other message.
    const auto set = [&](const char* first, const char* second, const char* answer) {
        type(entries.at(0), first);
        type(entries.at(1), second);
        // The box must not show the password in plain text.
        EXPECT_FALSE(showsText(first));
        pressKey("Set");
        acknowledge(answer);
    };
    set("seven77", "seven77", "Invalid_Password_Input");
    set("with-sign", "with-sign", "Invalid_Password_Input");
    set("eight888", "short", "Invalid_Password_Input");
    set("eight888", "eight889", "Password_not_same");
    EXPECT_EQ(server().requestCount("SetPlayerPassword"), 0);
    set("eight888", "eight888", "Your_Password_Is_Set");
    set("sixteen890123456cut", "sixteen890123456off", "Your_Password_Is_Set");
    // Both entries were 19 characters long and differed only after the 16th. They were accepted as
    // equal, so just the first 16 count.
    EXPECT_THAT(server().lastRequest("SetPlayerPassword"), HasSubstr("sixteen890123456"));
    screenshot("settings_password");
}

TEST_F(SettingsTest, TheInvitationCodeIsSharedUntilTheLimitIsReached) {
    // One below the limit, and set before the page opens so that the page is built with it:
    // sharing is still offered.
    player().invitationRewardCount = player().invitationRewardLimit - 1;
    open<YourInvitationCode>("Your_Invitation_Code");
    screenshot("settings_invitation");
    pressKey("Share_Immediately");
    EXPECT_THAT(openedAddresses,
                ElementsAre("http://emberlyn.example.com/invite?code=" + iToS(account.gameId)));

    goBack();
    // Now the limit is reached. The page is opened anew, and its label remains but is no longer a
    // button.
    ++player().invitationRewardCount;
    open<YourInvitationCode>("Your_Invitation_Code");
    EXPECT_TRUE(showsText(getStringWithKey("Share_Immediately")));
    EXPECT_EQ(findButton(getStringWithKey("Share_Immediately")), nullptr);
}

TEST_F(SettingsTest, TheHelpPageTakesItsWebViewAlongWhenItCloses) {
    open<HelpWebView>("Help");
    waitFor<desktop::WebView>();
    screenshot("settings_help");

    press("btn_close_gold.png");
    waitFor<SettingPage>();
    // The web view has to go together with the page, or it would stay on top of the settings.
    EXPECT_EQ(find<desktop::WebView>(), nullptr);
}

TEST_F(SettingsTest, ALinkOfTheAboutPageOpensOnlyAfterAYes) {
    open<AboutUs>("About_Us");
    screenshot("settings_about");
    pressKey("NORVIK_Website");
    pressKey("No");
    // The link declined above is asked for again here. ElementsAre checks number and order, so an
    // address opened by the No would show up as an extra first entry.
    for (const char* key : {"Emberlyn_Facebook_Page", "NORVIK_Website", "NORVIK_Facebook_Page"}) {
        pressKey(key);
        pressKey("YES");
    }
    goBack();
    EXPECT_THAT(openedAddresses,
                ElementsAre("http://social.example.com/emberlyn", "http://norvik.example.com",
                            "http://social.example.com/norvik"));
}

}  // namespace
}  // namespace emberlyn

/*
 * Follows a new player from the title through name, clan and first summon to the created account,
 * and checks the ways this can fail. The account is requested on the first result screen, after
 * the summon, so tests that need a failed creation play up to there or open that scene directly.
 * The invitation code, game ID and game code live in the settings, and their presence or absence
 * tells how far a player got. Download counts are pairs of package lists and master lists.
 */
#include "AccountScreensTest.h"
#include "monsters/MonsterDetailPopup.h"
#include "screens/account/FirstDrawResult.h"
#include "screens/account/InputNewUser.h"
#include "screens/account/SelectClan.h"
#include "screens/account/SelectUser.h"
#include "shop/DrawMonster.h"

namespace emberlyn {
namespace {

using testing::Contains;
using testing::Not;

class NewAccountTest : public AccountScreensTest {
protected:
    // Starts on the clan choice and ends when the first monster's card has closed. The upward drag
    // starts the summon.
    void joinAndSummon(const std::string& crest) {
        press(crest);
        pressKey("Confirm");
        runSeconds(1.3);
        screenshot("account_clan_chosen");
        waitFor<DrawMonster>();
        runSeconds(0.3);
        drag({320, 790}, {320, 500});
        // The condition also acts: it taps on as long as the summon screen is there, and stops
        // tapping once the result has replaced it.
        waitUntil("the first monster", [this] {
            if (find<DrawMonster>()) tap({320, 600});
            return find<FirstDrawResult>() != nullptr;
        });
        closeCard();
    }
    /// Downloads, creates an account, and is sent back to the title by the creation's answer.
    void createAnAccount() {
        tapTitle();
        waitFor<SelectUser>(5);
        EXPECT_EQ(downloads(), (std::vector{1, 1})) << "package lists, master lists";
        pressKey("New_player");
        fillForm("Mira", "");
        waitFor<SelectClan>();
        joinAndSummon("phoenix.png");
        waitFor<TapStart>(5);
        // Gives a download that starts by itself time to appear, because the next one should wait
        // for the player's tap.
        runSeconds(2);
        EXPECT_FALSE(find<ContentDownloadLayer>());
    }
    void closeCard() {
        runSeconds(1);
        screenshot("account_first_card");
        tap({320, 600});
        waitUntil("the card to close", [this] { return !find<MonsterDetailPopup>(); });
    }
};

TEST_F(NewAccountTest, ACreationThatDisagreesWithTheDownloadEndsAtARetryOnTheTitle) {
    // Without a stored version the device has to download the lists before an account can be made.
    Settings::sharedInstance().setString(setting::kMonsterMasterVersion, "");
    // The disagreement is limited to the creation request, so the first download itself goes
    // through.
    disagreeOnTheMasterList(
        [](const std::string& request) { return isAction(request, "NewGame"); });
    createAnAccount();
    tap({320, 600});
    waitForText(getStringWithKey("Unable_to_connect_to_server"), 60);
    runSeconds(5);
    // One more download was tried and no further one in the five seconds since, so the failure
    // does not loop.
    EXPECT_EQ(downloads(), (std::vector{2, 2})) << "package lists, master lists";

    disagreeing = false;
    pressKey("Retry");
    waitFor<SelectUser>(60);
    EXPECT_EQ(downloads(), (std::vector{3, 3}));
}

TEST_F(NewAccountTest, AMasterListPublishedRightAfterANewPlayersDownloadIsDownloadedQuietly) {
    Settings::sharedInstance().setString(setting::kMonsterMasterVersion, "");
    // The list is out of date as soon as it has arrived, so the creation is turned down and one
    // fresh download has to settle it.
    publishAfterTheNextMasterList();
    createAnAccount();
    tap({320, 600});
    waitFor<SelectUser>(60);
    EXPECT_FALSE(showsText(getStringWithKey("Unable_to_connect_to_server")));
    EXPECT_EQ(downloads(), (std::vector{2, 2})) << "package lists, master lists";
    EXPECT_EQ(stored(setting::kMonsterMasterVersion), iToS(server().masterVersion()));
}

TEST_F(NewAccountTest, AnInvitedPlayerGoesFromTheNameToTheHomePage) {
    // An invitation code is the game ID of another player's account.
    const std::string code = iToS(server().createAccount().gameId);
    tapTitle();
    waitFor<SelectUser>();
    screenshot("account_choice");
    pressKey("New_player");
    fillForm("燼火 7", code);
    waitFor<SelectClan>();
    screenshot("account_clans");
    press("corvane.png");
    // Declining the confirmation must leave the choice open. The clan checked at the end is the
    // second one pressed.
    pressKey("Cancel");
    joinAndSummon("phoenix.png");

    runSeconds(0.6);
    screenshot("account_first_result");
    const auto said = closePopups();
    EXPECT_THAT(said, Contains(says("Won_Yesterday_Clan_War")));
    EXPECT_THAT(said.back(), says("Invitation_Code_Bonus"));
    // The account is new today, so there is no daily summary, and the invitation bonus closes the
    // row.
    EXPECT_THAT(said, Not(Contains(says("Daily_Reward_Summary"))));
    waitFor<MainPage>();
    EXPECT_EQ(player().playerName, "燼火 7");
    EXPECT_EQ(player().playerClanCode, "phoenix");
    EXPECT_THAT(player().getUserMonsterMonsterIdList(), Contains(SelectClan::beginMonster));
    EXPECT_NE(stored(setting::kGameCode), "");
    // The code has served its purpose once the account exists and must not remain for a later one.
    EXPECT_EQ(stored(setting::kNewUserInvitationCode), "");
}

TEST_F(NewAccountTest, TheFormRefusesBadNamesAndCodes) {
    show(InputNewUser::scene());
    const struct {
        const char* name;
        const char* code;
        const char* message;
        // Counts the redeem requests since the start of the test, not those of one case. The first
        // four entries fail on the device and leave it at 0. The last code is well formed, so the
        // server has to refuse it and the count becomes 1.
        int requests;
    } cases[] = {
        {"", "", "Please_input_your_name_alert", 0},
        {"   ", "", "Please_input_your_name_alert", 0},
        {"12345", "", "Please_avoid_using_special_character_symbol", 0},
        {"Mira1", "12a", "Invitation_Code_incorrect", 0},
        {"Mira1", "42", "Invitation_Code_incorrect", 1},
    };
    for (const auto& one : cases) {
        fillForm(one.name, one.code);
        acknowledge(one.message);
        EXPECT_EQ(server().requestCount("RedeemInvitationCode"), one.requests);
    }
    EXPECT_EQ(stored(setting::kNewUserInvitationCode), "");
    screenshot("account_new_form");
}

TEST_F(NewAccountTest, AnAcceptedCodeIsKeptAndNotSentAgain) {
    const std::string code = iToS(server().createAccount().gameId);
    show(InputNewUser::scene());
    fillForm("Mira", code);
    waitFor<SelectClan>();

    show(InputNewUser::scene());
    // The first field holds the name and the second the code, which is locked after the server has
    // accepted it.
    const auto fields = findAll<EditBox>();
    EXPECT_FALSE(fields[1]->isEnabled());
    EXPECT_EQ(fields[1]->getText(), code);
    type(fields[0], "Mira");
    pressKey("Confirm");
    waitFor<SelectClan>();
    EXPECT_EQ(server().requestCount("RedeemInvitationCode"), 1);
}

TEST_F(NewAccountTest, ASocialIdentityGetsAnAccountAndThenLogsInToIt) {
    // Hands the social service's reply straight to the screen, which leaves the real sign-in out
    // of the test.
    const auto answerSocially = [this](const std::string& error, const std::string& profile) {
        show(SelectUser::scene());
        find<SelectUser>()->didGraphAPIResponse(error, "token", profile);
        runSeconds(0.5);
    };
    answerSocially("offline", "");
    EXPECT_TRUE(showsText("offline"));
    // An ID that is not a plain number is reported on the device and starts no login.
    answerSocially("", R"({"id": "12a"})");
    EXPECT_TRUE(showsText("fb1"));
    EXPECT_EQ(server().requestCount("LoadGame"), 0);

    answerSocially("", R"({"id": "4711"})");
    acknowledge("Facebook_Login_NewGame_Success");
    fillForm("Mira", "");
    joinAndSummon("corvane.png");
    closePopups();
    EXPECT_EQ(player().fbId, "4711");

    // Forgetting both settings makes this look like a new device, so the old game ID can come back
    // through the social identity alone.
    const std::string gameId = stored(setting::kGameId);
    Settings::sharedInstance().setString(setting::kGameCode, "");
    Settings::sharedInstance().setString(setting::kGameId, "");
    answerSocially("", R"({"id": "4711"})");
    EXPECT_THAT(closePopups().front(), says("Facebook_Login_LoadGame_Success"));
    waitFor<MainPage>();
    EXPECT_EQ(stored(setting::kGameId), gameId);
}

TEST_F(NewAccountTest, CancellingAFailedCreationLeadsToTheTitleScreen) {
    // With the server out of reach the creation fails, and so does its retry, which brings the
    // dialog back for the cancel.
    server().setReachable(false);
    show(FirstDrawResult::scene(44));
    closeCard();
    pressKey("Retry");
    runSeconds(1);
    pressKey("Cancel");
    waitFor<TapStart>(1);
    EXPECT_EQ(stored(setting::kGameCode), "");
}

}  // namespace
}  // namespace emberlyn

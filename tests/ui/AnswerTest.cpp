/*
 * Checks what a screen does with a server's answer: the gate and the order of its refusals, the
 * retry after a failed request, and the relogin on a new game day. The tests act through a
 * ProbeScreen and read the outcome from popups, from the screen that comes up and from the
 * Settings and UserGameData singletons. The fixture stores a version and a login time that the
 * sample answer passes, so a test can spoil just the fields it is about.
 */
#include <mutex>

#include "data/Configuration.h"
#include "data/Notifications.h"
#include "data/SettingsKeys.h"
#include "data/UserGameData.h"
#include "engine/services/Settings.h"
#include "screens/account/DailyRelogin.h"
#include "screens/account/TapStart.h"
#include "support/FakePlatformSide.h"
#include "support/LoopbackServer.h"
#include "support/SampleAnswers.h"
#include "ui/RetryConnectionPopup.h"
#include "ui/UiTest.h"

namespace emberlyn {
namespace {

using testing::ElementsAre;

class AnswerTest : public UiTest {
protected:
    AnswerTest() {
        Settings::sharedInstance().setString(setting::kMonsterMasterVersion, "7");
        Settings::sharedInstance().setInt(setting::kLastLoginTime, kStartTime);
        good.parseResponse(sample::answer());
    }
    static std::string storedVersion() {
        return Settings::sharedInstance().getString(setting::kMonsterMasterVersion);
    }

    std::shared_ptr<FakePlatformSide> platform = FakePlatformSide::install();
    APIResponse good;
};

TEST_F(AnswerTest, TheGateRefusesInItsOrder) {
    APIResponse answer = good;
    // Everything is wrong at first, and the faults are mended one by one. Each refusal therefore
    // also shows that its check comes before the checks for the faults still left.
    answer.server_status = answer.player_status = answer.game_session = 0;
    answer.download_monster_master_version = 8;
    answer.android_version = "1.1";
    // A whole day after the login time that the fixture stored, so a change of game day lies
    // between the two at whatever hour the login was.
    answer.game_timestamp += 86400;
    const auto expectRefusal = [&](const std::string& message) {
        SCOPED_TRACE(message);
        EXPECT_FALSE(showProbe()->shouldAPIContinue(answer));
        runSeconds(0.4);
        EXPECT_EQ(findAll<BasePopup>().size(), 1u);
        EXPECT_TRUE(showsText(text(message)));
        screenshot("gate_" + message.substr(0, 9));
    };

    expectRefusal("Our_server_is_under_maintenance");
    EXPECT_EQ(storedVersion(), "7");
    answer.server_status = 1;

    // The stored 7 differs from the answer's 8. This refusal shows itself by TapStart and an
    // emptied version instead of a message, and storing 8 by hand lets the next calls get past it.
    EXPECT_FALSE(showProbe()->shouldAPIContinue(answer));
    waitFor<TapStart>(0.1);
    EXPECT_EQ(storedVersion(), "");
    Settings::sharedInstance().setString(setting::kMonsterMasterVersion, "8");

    expectRefusal("Account_Locked_Message");
    answer.player_status = 1;
    expectRefusal("Game_Session_Message");
    answer.game_session = 1;

    expectRefusal("Good_News_A_new_version_of_the_game_is_available");
    press(text("Update_Immediately"));
    runSeconds(0.4);
    EXPECT_THAT(platform->callsOf("openURLWithAddressStr").at(0).arguments,
                ElementsAre(PlatformArgument(answer.download_link)));
    // Opening the download link does not close the popup. Only skip_version lets the outdated app
    // through to the last check.
    EXPECT_NE(find<BasePopup>(), nullptr);
    answer.skip_version = 1;

    expectRefusal("Daily_Update_Desc");
    press(text("OK"));
    waitFor<TapStart>(0.1);
    answer.game_timestamp = kStartTime;
    EXPECT_TRUE(showProbe()->shouldAPIContinue(answer));
}

TEST_F(AnswerTest, RetryPostsTheIdenticalBodyUntilAnAnswerIsAccepted) {
    // One answer for each request: text that is no JSON, an object without fields, an answer with
    // status 0 and a good one. The first three lead to the codes 2004, 2005 and 2006 in the loop
    // below.
    const std::vector<std::string> answers = {"not json", "{}", sample::answer("", 0),
                                              sample::answer()};
    std::mutex mutex;
    std::vector<std::string> bodies;
    LoopbackServer server([&](const httplib::Request& request, httplib::Response& response) {
        // The handler runs on a thread of the server, so bodies is shared with the test. Holding
        // the lock throughout also keeps the index, which is the number of earlier requests, in
        // step with the push.
        const std::lock_guard lock(mutex);
        response.set_content(answers.at(bodies.size()), "text/plain");
        bodies.push_back(request.body);
    });
    Configuration::sharedInstance().serverEndpoint = server.url();

    int accepted = 0;
    ProbeScreen* screen = showProbe();
    // The raw space and the character outside ASCII would come out differently if a retry encoded
    // the body a second time.
    screen->sendRequest("a=1&name=火 x", [&](Node* target, const JSONRequestData& request,
                                             const std::string& error, const std::string& body) {
        EXPECT_EQ(target, screen);
        if (screen->acceptAnswer<APIResponse>(request, error, body)) ++accepted;
    });

    for (const auto& [code, message] : {std::pair{"2004", "Unable_to_connect_to_internet"},
                                        {"2005", "Unable_to_connect_to_server"},
                                        {"2006", "Unable_to_connect_to_server"}}) {
        waitForText(code, 1);
        runSeconds(0.4);
        EXPECT_TRUE(showsText(text(message))) << code;
        // Neither term may move before the good answer: a refused one is not counted, and it
        // leaves the player's data alone.
        EXPECT_EQ(accepted + UserGameData::sharedInstance().clanWarCorvaneExp, 0);
        screenshot("gate_retry");
        EXPECT_EQ(answerWith(screen, text("Retry")), 1);
    }
    waitUntil(
        "the accepted answer", [&] { return accepted == 1; }, 1);
    EXPECT_EQ(UserGameData::sharedInstance().clanWarCorvaneExp, 60);
    const std::lock_guard lock(mutex);
    EXPECT_EQ(bodies, std::vector<std::string>(4, "a=1&name=火 x"));
}

TEST_F(AnswerTest, AScreenCanLeaveStepsOut) {
    ProbeScreen* screen = showProbe();
    const std::string refusal =
        sample::with(sample::answer("", 2), R"("server_status":1)", R"("server_status":0)");
    // This answer would fail twice, by its server_status of 0 and its status of 2. With both steps
    // left out it is returned, and its time still reaches UserGameData.
    const auto answer = screen->acceptAnswer<APIResponse>({}, "", refusal,
                                                          {.gate = false, .requireSuccess = false});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 2);
    EXPECT_EQ(UserGameData::sharedInstance().lastServerTime, kStartTime);
    EXPECT_EQ(find<BasePopup>(), nullptr);

    EXPECT_FALSE(screen->acceptAnswer<APIResponse>({}, "-1", "", {.cancellable = false}));
    EXPECT_EQ(findAll<CustomMenuItemSprite>(find<RetryConnectionPopup>()).size(), 1u);
}

TEST_F(AnswerTest, ComingBackOnANewGameDayLeadsToTheRelogin) {
    // One second before 03:00 on the server's clock, beyond the range of 32 bits.
    constexpr std::int64_t kLastSecond = std::int64_t{30000} * 86400 - 18001;
    // 86399 seconds earlier is 03:00 exactly, the first second of the same game day. At
    // kLastSecond that day still lasts, so nothing may happen; one second later the relogin is
    // due.
    Settings::sharedInstance().setInt(setting::kLastLoginTime, kLastSecond - 86399);
    showProbe();
    for (const int later : {0, 1}) {
        UserGameData::sharedInstance().setGameTimestamp(kLastSecond + later);
        NotificationCenter::sharedInstance().post(notification::kHomeResume);
        runFrames();
        EXPECT_EQ(find<DailyRelogin>() != nullptr, later == 1);
    }
}

}  // namespace
}  // namespace emberlyn

/*
 * Applies a parsed login answer and checks what it leaves in the settings and the shared user
 * data. The fixture plants device lists and a master list, then logIn feeds one sample payload to
 * the answer type a test names. As the payload stays the same, the differing results show how
 * automatic login, account loading and account creation treat the device's lists.
 */
#include "screens/account/ApplyLogin.h"

#include "data/MonsterMasterList.h"
#include "data/UserGameData.h"
#include "engine/services/Settings.h"
#include "support/SampleAnswers.h"
#include "support/StageTest.h"

namespace emberlyn {
namespace {

class ApplyLoginTest : public StageTest {
protected:
    ApplyLoginTest() {
        // Monster 99 is not in the master list stored below, so it should drop out of the locks
        // while 2 can stay.
        settings.setString("locked_monster_list", "2,99");
        settings.setInt("sort_monster_condition", 1);
        settings.setInt("sort_friend_condition", 1);
        settings.setInt("last_login_gametimestamp", 1000);
        MonsterMasterList::storeMasterListStringData(sample::masterList({1, 2, 3, 4}));
        MonsterMasterList::sharedList().updateListInfo();
    }

    template <class Answer>
    std::int64_t logIn() {
        // The server locks 3 where the device locks 2 and 99, so the list left afterwards tells
        // which side was used.
        const std::string payload =
            sample::with(sample::loginPayload(3), R"("liked")",
                         R"("lock_monster_info":"3","collection_monster_info":"4:1","liked")");
        Answer answer;
        EXPECT_EQ(answer.parseResponse(
                      sample::answer(payload + sample::kFptDrawDates + R"(,"autoStart":1)")),
                  "");
        return applyLoginAnswer(answer);
    }

    Settings& settings = Settings::sharedInstance();
    UserGameData& user = UserGameData::sharedInstance();
};

TEST_F(ApplyLoginTest, AnAutomaticLoginFillsTheStateAndTrustsTheDevicesLists) {
    skipClock(5000);
    // The result is the login time from before this login, the planted 1000, although the setting
    // has moved on to kStartTime.
    EXPECT_EQ(logIn<AutoStartGame>(), 1000);

    EXPECT_TRUE(UserGameData::isInitialized);
    EXPECT_EQ(user.currentGameTime(), kStartTime);
    EXPECT_EQ(user.playerIdText, "42");
    EXPECT_EQ(user.sp, 6) << "one period has passed since the answer's timer base";
    EXPECT_EQ(user.monsters.front().player_monster_id, 3);
    EXPECT_TRUE(user.findUserMonster(1)->canEvolve);
    EXPECT_EQ(user.friends.front().fd_player_id, 8);
    EXPECT_TRUE(user.shouldShowTeamEditTutorial);
    EXPECT_TRUE(user.isNewGemOffer);
    EXPECT_EQ(settings.getString("locked_monster_list"), "2");
    EXPECT_EQ(settings.getString("monster_collection_list"), "1:2,2:2,3:2");
    EXPECT_EQ(settings.getInt64("last_login_gametimestamp"), kStartTime);
    EXPECT_FALSE(settings.contains("game_code"));
}

TEST_F(ApplyLoginTest, LoadingAnAccountMergesTheServersLists) {
    logIn<LoadGame>();
    // The server's 3 comes first, then the device's 2. The collection likewise gains the server's
    // 4:1, which the automatic login ignored.
    EXPECT_EQ(settings.getString("locked_monster_list"), "3,2");
    EXPECT_EQ(settings.getString("monster_collection_list"), "1:2,2:2,3:2,4:1");
    EXPECT_EQ(settings.getString("game_code"), "c0de");
}

TEST_F(ApplyLoginTest, ANewAccountHasNoLocks) {
    logIn<NewGame>();
    EXPECT_TRUE(user.lockedIds.empty());
    EXPECT_EQ(settings.getString("game_id"), "100042");
}

}  // namespace
}  // namespace emberlyn

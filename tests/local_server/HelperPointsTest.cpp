#include "local_server/ServerTest.h"

namespace emberlyn::local_server {
namespace {

using HelperPoints = ServerTest;

// A friend who helps is worth twenty friend points, a stranger ten: the list offers them so, and
// a won battle pays what the list offered.
TEST_F(HelperPoints, AFriendIsWorthTwiceAStranger) {
    const Account bob = server->createAccount({.name = "Bob"});
    server->makeFriends(account.playerId, bob.playerId);
    const auto helpers =
        send<GetQuestHelperList>(id, kFirstTask.area, kFirstTask.mission, kFirstTask.task)
            .questHelperList;
    bool metFriend = false;
    bool metStranger = false;
    for (const QuestHelper& helper : helpers) {
        EXPECT_EQ(helper.fd_quest_fpt, helper.isFriend() ? 20 : 10) << helper.fd_player_name;
        metFriend = metFriend || helper.isFriend();
        metStranger = metStranger || !helper.isFriend();
    }
    ASSERT_TRUE(metFriend && metStranger);

    int points = logIn().playerInfo.fpt;
    for (const bool withFriend : {true, false}) {
        SCOPED_TRACE(withFriend);
        const auto helper = std::ranges::find(helpers, withFriend, &QuestHelper::isFriend);
        send<StartQuest>(id, kFirstTask.area, kFirstTask.mission, kFirstTask.task,
                         helper->fd_player_id, -1, Teams{});
        points += withFriend ? 20 : 10;
        EXPECT_EQ(complete().playerInfo.fpt, points);
    }
}

}  // namespace
}  // namespace emberlyn::local_server

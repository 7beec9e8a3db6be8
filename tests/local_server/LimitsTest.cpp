#include "local_server/ServerTest.h"

namespace emberlyn::local_server {
namespace {

using Limits = ServerTest;

// Each level adds a point of stamina and of team cost; every second level adds a friend slot, up
// to fifty friends.
TEST_F(Limits, StaminaCostAndFriendsGrowWithTheLevel) {
    struct Case {
        int level;
        int stamina;
        int cost;
        int friends;
    };
    for (const Case& expected : {Case{1, 20, 20, 20},
                                 {2, 21, 21, 21},
                                 {3, 22, 22, 21},
                                 {10, 29, 29, 25},
                                 {59, 78, 78, 49},
                                 {60, 79, 79, 50},
                                 {61, 80, 80, 50},
                                 {90, 109, 109, 50}}) {
        SCOPED_TRACE(expected.level);
        server->setLevel(account.playerId, expected.level);
        const PlayerInfo info = logIn().playerInfo;
        EXPECT_EQ(info.lvl, expected.level);
        EXPECT_EQ(info.max_sp, expected.stamina);
        EXPECT_EQ(info.sp, expected.stamina);
        EXPECT_EQ(info.max_cost, expected.cost);
        EXPECT_EQ(info.max_fd_slot, expected.friends);
    }
}

}  // namespace
}  // namespace emberlyn::local_server

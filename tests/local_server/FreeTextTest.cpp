#include "local_server/ServerTest.h"

namespace emberlyn::local_server {
namespace {

using FreeTexts = ServerTest;

// What a player types reaches the server whole, whatever its last character is: one that the
// request has to escape, or one of several bytes.
TEST_F(FreeTexts, ANameArrivesWholeWhateverItEndsWith) {
    for (const std::string name :
         {"小火龍", "Ann火", "a&", "b+", "c%", "火%", "%", "&+%", "a%2", "%4", "100%e"}) {
        SCOPED_TRACE(name);
        send<SetPlayerName>(id, name);
        EXPECT_EQ(state().name, name);
        EXPECT_EQ(logIn().playerInfo.name, name);
    }
}

TEST_F(FreeTexts, ANewPlayersNameArrivesWholeWhateverItEndsWith) {
    for (const std::string name : {"燼火", "d&", "e+", "f%"}) {
        SCOPED_TRACE(name);
        const auto made = send<NewGame>(name, "", "phoenix", "44", "", "", "", "");
        EXPECT_EQ(made.playerInfo.name, name);
        playAs(made.playerInfo);
        EXPECT_EQ(logIn().playerInfo.name, name);
    }
}

}  // namespace
}  // namespace emberlyn::local_server

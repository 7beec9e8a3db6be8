#include "engine/widgets/EditBox.h"
#include "screens/settings/SetName.h"
#include "support/GameTest.h"

namespace emberlyn {
namespace {

class PlayerNameTest : public GameTest {};

// A name typed on the name page is the one the server keeps, to its last character, also when
// that character takes several bytes and the entry has cut the name to its twelve characters.
TEST_F(PlayerNameTest, ANameEndingInChineseReachesTheServerWhole) {
    const local_server::Account account = logIn();
    show(SetName::scene());
    auto* entry = find<EditBox>(arriveAt<SetName>());
    for (const auto& [typed, kept] : {std::pair{"燼火", "燼火"},
                                      {"Ada火", "Ada火"},
                                      {"Ada of the 龍", "Ada of the 龍"},
                                      {"一二三四五六七八九十百千萬", "一二三四五六七八九十百千"}}) {
        SCOPED_TRACE(typed);
        type(entry, typed);
        pressKey("Set");
        acknowledge("Your_Name_Is_Set");
        EXPECT_EQ(player().playerName, kept);
        EXPECT_EQ(server().accountState(account.playerId).name, kept);
    }
}

}  // namespace
}  // namespace emberlyn

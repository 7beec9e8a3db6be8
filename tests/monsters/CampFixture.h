#pragma once

#include "data/MonsterMasterList.h"
#include "data/SettingsKeys.h"
#include "data/TextHelpers.h"
#include "engine/scene/Sprite.h"
#include "engine/services/Settings.h"
#include "monsters/MonsterDetailPopup.h"
#include "monsters/MonsterGridScreen.h"
#include "screens/home/MainPage.h"
#include "support/GameTest.h"

namespace emberlyn {

/// A player on the local server, for the screens that manage monsters. A test gives monsters on the
/// server, and then logs in.
class CampFixture : public GameTest {
public:
    // Kinds of the server's content.
    static constexpr int kFox = 1;       // Rarity 1, cost 2; evolves with a crystal.
    static constexpr int kKnight = 16;   // Rarity 3, cost 5.
    static constexpr int kSeraph = 27;   // Rarity 6, cost 18; does not evolve.
    static constexpr int kCrystal = 31;  // The fox's evolution material.
    static constexpr int kSlime = 36;    // Only good for mixing.
    static constexpr double kLongPress = 0.3;

    CampFixture() { rememberAccount(account); }

    int give(int kind, int level = 1) {
        return server().giveMonster(account.playerId, kind, level);
    }
    std::vector<int> giveSeveral(int count, int kind) {
        std::vector<int> ids;
        while (std::ssize(ids) < count) ids.push_back(give(kind));
        return ids;
    }
    local_server::AccountState onServer() { return server().accountState(account.playerId); }

    void logIn() { GameTest::logIn(account); }

    template <class Screen, class... Args>
    Screen* open(const Args&... args) {
        show(Screen::scene(args...));
        return arriveAt<Screen>();
    }

    /// Scrolls to the monster on the current list, and returns its grid.
    Node* gridOf(int playerMonsterId) {
        auto* list = find<MonsterGridScreen>();
        const int index = list->gridIndexOf(playerMonsterId);
        if (index < 0) giveUp("monster " + iToS(playerMonsterId) + " is not listed");
        list->scrollIntoView(index);
        return list->grid()->gridAtIndex(index);
    }
    void tapMonster(int playerMonsterId, double hold = 0) { tap(gridOf(playerMonsterId), hold); }
    int opacityOf(int playerMonsterId) {
        return find<MenuItemSprite>(gridOf(playerMonsterId))->getNormalImage()->getOpacity();
    }
    bool hasMark(int playerMonsterId, const std::string& picture) {
        for (const Sprite* mark : findAll<Sprite>(gridOf(playerMonsterId))) {
            if (mark->isShown() && mark->getPictureName() == picture) return true;
        }
        return false;
    }

    void pressBack() { press("btn_titlebar.png"); }
    /// Expects a monster's card, and closes it.
    void closeCard() {
        arriveAt<MonsterDetailPopup>();
        tap(Point(320, 600));
        waitUntil("the card to close", [this] { return !find<MonsterDetailPopup>(); });
    }
    void lock(int playerMonsterId) {
        player().updateUserMonsterIsLockedStatus({playerMonsterId}, true);
    }

    const local_server::Account account = server().createAccount();
};

}  // namespace emberlyn

#pragma once

#include <map>

#include "app/ApplyLogin.h"
#include "engine/Sprite.h"
#include "monsters/MonsterDetailPopup.h"
#include "monsters/MonsterGridScreen.h"
#include "support/AccountFixture.h"

namespace emberlyn {

/// A player on the local server, for the screens that manage monsters. A test gives monsters on the
/// server, and then logs in.
class CampFixture : public AccountFixture {
public:
    // Kinds of the server's content.
    static constexpr int kFox = 1;       // Rarity 1, cost 2; evolves with a crystal.
    static constexpr int kKnight = 16;   // Rarity 3, cost 5.
    static constexpr int kSeraph = 27;   // Rarity 6, cost 18; does not evolve.
    static constexpr int kCrystal = 31;  // The fox's evolution material.
    static constexpr int kSlime = 36;    // Only good for mixing.
    static constexpr double kLongPress = 0.3;

    CampFixture() {
        installContent();
        MonsterMasterList& kinds = MonsterMasterList::sharedList();
        for (const auto& [id, row] : kinds.rows) {
            kinds.downloadedFiles.insert("ico_mon" + iToS(id) + ".png");
        }
        Settings::sharedInstance().setString(setting::kGameCode, account.gameCode);
    }

    int give(int kind, int level = 1) {
        return server().giveMonster(account.playerId, kind, level);
    }
    std::vector<int> giveSeveral(int count, int kind) {
        std::vector<int> ids;
        while (std::ssize(ids) < count) ids.push_back(give(kind));
        return ids;
    }
    local_server::AccountState onServer() { return server().accountState(account.playerId); }

    void logIn() {
        const std::string locks = Settings::sharedInstance().getString(setting::kLockedMonsterList);
        JSONManager::send(
            show(Node::create()), AutoStartGame::getAPI(account.gameCode, "", locks, ""),
            [](Node*, const JSONRequestData&, const std::string&, const std::string& body) {
                AutoStartGame answer;
                ASSERT_EQ(answer.parseResponse(body), "");
                applyLoginAnswer(answer);
            });
        runFrames(2);
    }

    /// Logs in again, and expects that to bring nothing new.
    void expectSameAfterLogin() {
        const auto mirror = [this] {
            std::map<int, std::vector<int>> box;
            for (const PlayerMonster& each : player.monsters) {
                box[each.player_monster_id] = {each.monster_id, each.exp, each.isInTeam,
                                               each.isLocked};
            }
            return std::tuple(player.gold, player.gem, player.fpt, player.currentTeamIndex,
                              player.teams, box);
        };
        const auto before = mirror();
        logIn();
        EXPECT_EQ(before, mirror());
    }

    /// Waits for the screen to have slid in.
    template <class Screen>
    Screen* arriveAt() {
        Screen* screen = waitFor<Screen>();
        runSeconds(0.3);
        return screen;
    }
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
        player.updateUserMonsterIsLockedStatus({playerMonsterId}, true);
    }

    const local_server::Account account = server().createAccount();
    UserGameData& player = UserGameData::sharedInstance();
};

}  // namespace emberlyn

/*
 * Repeats the automatic login on top of a running battle and reports to the battle scene when the
 * player state is fresh. On the same game day `onNoPopups` reports at once; on a new day the
 * popups come first, and `onNextScene` reports under cover of a fade.
 */
#include "screens/account/LoadPlayerInfoScene.h"

#include "battle_scene/GameScene.h"
#include "net/actions/LoginActions.h"

namespace emberlyn {

bool LoadPlayerInfoScene::init() {
    if (!BaseUI::init("bg_monsterteam.png")) return false;
    blockTouches();
    sendRequest(autoStartRequest(), &LoadPlayerInfoScene::onAPIAutoStartGameResponse);
    return true;
}

void LoadPlayerInfoScene::onAPIAutoStartGameResponse(const JSONRequestData& request,
                                                     const std::string& error,
                                                     const std::string& body) {
    logIn<AutoStartGame>(request, error, body);
}

void LoadPlayerInfoScene::onNextScene() {
    fadeThen(
        [this] {
            // The fade's white cover, added last; it goes once the battle scene has been told.
            Node* white = getLastChild();
            tellBattleScene();
            white->removeFromParent();
        },
        0.5f);
}

// The order matters: after its removal the layer has no ancestors through which to find the battle
// scene.
void LoadPlayerInfoScene::onNoPopups() {
    tellBattleScene();
    removeFromParent();
}

void LoadPlayerInfoScene::tellBattleScene() {
    if (auto* battle = findAncestor<GameScene>()) battle->loadInfoSceneDidGetInfo();
}

}  // namespace emberlyn

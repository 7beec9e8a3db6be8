#pragma once

#include "screens/account/LoginScreen.h"

namespace emberlyn {

/// Covers the battle scene, its parent, while the player's state is fetched anew. It then calls
/// GameScene::loadInfoSceneDidGetInfo, once; a refusal leads to the title screen instead.
class LoadPlayerInfoScene final : public LoginScreen {
public:
    /// Sends the request at once.
    static Ref<LoadPlayerInfoScene> create() { return createNode<LoadPlayerInfoScene>(); }
    LoadPlayerInfoScene()
        : LoginScreen(
              {.popups = Popups::NewDayOnly, .lastPopupTag = 0, .cancelLeadsToTitle = true}) {}
    bool init();

private:
    void onAPIAutoStartGameResponse(const JSONRequestData& request, const std::string& error,
                                    const std::string& body);
    void onNextScene() override;
    void onNoPopups() override;
    void tellBattleScene();
};

}  // namespace emberlyn

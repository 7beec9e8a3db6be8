#pragma once

#include <string>
#include <vector>

#include "net/records/QuestRecords.h"
#include "screens/quest/LoadQuestAreaSceneDelegate.h"
#include "shop/GamePlayGemShopSceneDelegate.h"
#include "ui/BaseLayer.h"

namespace emberlyn {

class Game;
class GameData;
struct CompleteQuest;

enum class ToNextSceneType { QuestArea = 0, Result = 1 };

/// The layer that hosts one battle. `Game` runs the fight; this class does what happens around it:
/// the popups that end or continue the battle, its two server requests and every way out.
class GameScene final : public BaseLayer,
                        public GamePlayGemShopSceneDelegate,
                        public LoadQuestAreaSceneDelegate {
public:
    static Ref<Scene> sceneWithGameData(Ref<GameData> data, bool restored);

    bool init(Ref<GameData> data, bool restored);
    void onEnterTransitionDidFinish() override;

    /// The controller: null for a refused battle state.
    Game* getGame() const { return game_; }
    GameData* getGameData() const { return gameData_.get(); }

    void onLeave();
    void onLoss();
    void onContinueButtonClick();
    void onWin();
    /// The way out of a lost tutorial battle.
    void toMainPage();

    void toLoadInfoScene();
    void toLoadQuestAreaScene();
    /// Called by the loading layer once the player's data is fresh.
    void loadInfoSceneDidGetInfo();

    void didDismissWithButtonIndex(Node* popup, Node* button) override;
    void onGamePlayGemShopSceneCloseClicked(GamePlayGemShopScene* panel) override;
    void onPurchaseProductSuccessWithGems(GamePlayGemShopScene* panel, int gems) override;
    void loadQuestAreaSceneDidGetAreaData(LoadQuestAreaScene* loader) override;

private:
    enum class Popup {
        Leave = 200,
        Loss = 201,
        BadBattle = 202,
        CompleteFailed = 203,
        GiveUpReward = 204,
        Continue = 205,
        ContinueFailed = 206,
        OutOfGems = 207,
    };

    void showNumbered(Popup number, const Ref<BasePopup>& popup);
    void ask(Popup number, const char* message, const char* left, const char* right);
    /// Without a cancel label the popup offers only "Retry".
    void offerRetry(Popup number, const JSONRequestData& request, const char* title,
                    const char* message, const std::string& code, const char* cancelLabel);
    void onLeftButton(Popup popup);
    void onRightButton(Popup popup);
    void offerToContinue();
    void openGemShop();

    /// Whether the account and this app may still play; if not, the player has been told.
    bool acceptAccount(const APIResponse& answer);
    void callContinueQuestAPI();
    void onAPIContinueQuestResponse(const JSONRequestData& request, const std::string& error,
                                    const std::string& body);
    void onAPICompleteQuestResponse(const JSONRequestData& request, const std::string& error,
                                    const std::string& body);
    void applyToPlayer(const CompleteQuest& answer);

    void retire();
    void leaveFor(ToNextSceneType type);

    Ref<GameData> gameData_;
    Game* game_ = nullptr;
    bool isRestored_ = false;
    ToNextSceneType nextSceneType_ = ToNextSceneType::QuestArea;
    WinReward winReward_;
    std::vector<int> newlyOwnedMonsterIds_;
};

}  // namespace emberlyn

#pragma once

#include <string>
#include <vector>

#include "net/records/QuestRecords.h"
#include "screens/quest/LoadQuestAreaSceneDelegate.h"
#include "ui/BaseUI.h"

namespace emberlyn {

class ResultBoard;
class ResultEffects;

/// The screen after a won quest. It counts up the coins, shows the gems, fills the experience bar
/// and turns over the drops; a tap skips the stage that is running. Leaving it shows the helper's
/// card, with the chance to ask for friendship.
class WinResultScene final : public BaseUI, public LoadQuestAreaSceneDelegate {
public:
    enum class Stage { Coins, Gems, Experience, Drops, End };

    static Ref<Scene> sceneWithWinReward(const WinReward& reward,
                                         const std::vector<int>& newlyOwnedMonsterIds);
    bool init(const WinReward& reward, const std::vector<int>& newlyOwnedMonsterIds);

    Stage getStage() const { return stage_; }
    void didDismissWithButtonIndex(Node* popup, Node* button) override;

private:
    /// Counts to `total` in about a hundred ticks.
    void count(int total, std::function<void(int)> show, std::function<void()> onFinished);
    void finishAnimationProgress();

    void onCoinIncreaseFinished();
    void onGemIncreaseFinished();

    int expAfter(int gained) const;
    void showExp(int gained);
    /// Sweeps the bar to the next level, or else to its final fill.
    void runExpBarAnimation();
    void showLevelUpBoard(float seconds);
    void onLevelUpBoardClosed();
    void skipExperience();
    void onExpIncreaseFinished();

    void showItemAtCurrentIndex();
    void onOneItemShow();
    void onOneItemShownFinished();
    void onMonsterButtonPressed(int dropIndex);

    void showEnd();
    void onButtonPressed();
    void showHelperCard();
    void onAPIRequestFriendResponse(const JSONRequestData& request, const std::string& error,
                                    const std::string& body);
    void toMainPage();
    void toLoadQuestAreaScene();

    WinReward winReward_;
    std::vector<int> newlyOwnedMonsterIds_;
    Stage stage_ = Stage::Coins;
    /// The player's level as far as it has been celebrated.
    int level_ = 0;
    bool levelUpShown_ = false;
    bool expSkipped_ = false;
    float sweepSeconds_ = 0;
    size_t dropIndex_ = 0;
    ResultBoard* board_ = nullptr;
    ResultEffects* effects_ = nullptr;
    MenuItem* skipItem_ = nullptr;
};

}  // namespace emberlyn

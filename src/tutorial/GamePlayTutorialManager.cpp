#include "tutorial/GamePlayTutorialManager.h"

namespace emberlyn {

GamePlayTutorialManager& GamePlayTutorialManager::sharedInstance() {
    static GamePlayTutorialManager instance;
    return instance;
}

void GamePlayTutorialManager::clear() {
    isTutorialOn = false;
    tutorialType = 0;
    currentState = 0;
    blockedTileIDs.clear();
}

void GamePlayTutorialManager::currentStateIncrement() {
    ++currentState;
    blockedTileIDs.clear();
}

// TODO: the step table and the overlay.
void GamePlayTutorialManager::setupTutorialInfos() {}
void GamePlayTutorialManager::tutorialProgress() {}
void GamePlayTutorialManager::clearTutorialLayer() {}
void GamePlayTutorialManager::wrongPathProgress() {}
void GamePlayTutorialManager::interceptedPathProgress() {}
std::vector<int> GamePlayTutorialManager::getTouchIDSequence() const {
    return {};
}
std::optional<Attribute> GamePlayTutorialManager::getRegenAttributeAtPointID(int) const {
    return {};
}
std::vector<Attribute> GamePlayTutorialManager::getControlPanelOnStartElementTypesForCurrentStage()
    const {
    return {};
}
bool GamePlayTutorialManager::isFingerShowing() const {
    return false;
}

}  // namespace emberlyn

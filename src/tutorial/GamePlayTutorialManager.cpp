/*
 * Walks through a scripted battle by index: setupTutorialInfos loads the steps for tutorialType,
 * currentState picks one, and tutorialProgress puts it on the layer. The layer calls back once an
 * alert is confirmed, so the two drive each other. The getters read the current step and fall back
 * to a default one when the index lies outside the list. Load the steps before the first
 * tutorialProgress, which shows nothing while the list is empty.
 */
#include "tutorial/GamePlayTutorialManager.h"

#include "battle/BattleNotifications.h"
#include "data/Localization.h"
#include "engine/scene/Director.h"
#include "engine/services/NotificationCenter.h"
#include "tutorial/GamePlayTutorialLayer.h"

namespace emberlyn {
namespace {

/// The battle that teaches combos, and the message that follows its free turn.
constexpr int kComboTutorial = 2;
constexpr int kComboMessageStep = 7;

}  // namespace

GamePlayTutorialManager& GamePlayTutorialManager::sharedInstance() {
    static GamePlayTutorialManager instance;
    return instance;
}

// Assigning a fresh manager resets the public fields as well as the steps. The reference to the
// layer is dropped too, but the layer itself stays with its parent.
void GamePlayTutorialManager::clear() {
    *this = GamePlayTutorialManager();
}

void GamePlayTutorialManager::setupTutorialInfos() {
    // Depends on tutorialType being set already, and leaves currentState as it is. Pointers from
    // getTutorialInfoWithState no longer hold after this.
    tutorialInfos_ = tutorialSteps(tutorialType);
}

const TutorialStepInfo* GamePlayTutorialManager::getTutorialInfoWithState(int state) const {
    // With 8 steps the states 0 to 7 are valid, and -1 or 8 gives null. std::ssize is signed, so
    // the comparison with an int has no unsigned surprise.
    return state >= 0 && state < std::ssize(tutorialInfos_) ? &tutorialInfos_[state] : nullptr;
}

const TutorialStepInfo& GamePlayTutorialManager::currentStep() const {
    // The function returns a reference, so the fallback must outlive the call; one static default
    // step serves them all.
    static const TutorialStepInfo freeTurn;
    const TutorialStepInfo* step = getTutorialInfoWithState(currentState);
    return step ? *step : freeTurn;
}

void GamePlayTutorialManager::tutorialProgress() {
    const TutorialStepInfo* step = getTutorialInfoWithState(currentState);
    if (!step) return;
    // The layer is made when the first step is shown. The reference is weak, so it turns null when
    // the battle takes the layer down with it, and the next battle gets a new one.
    if (!tutorialLayer_) {
        Node* battle = Director::sharedInstance().getRunningScene()->getFirstChild();
        tutorialLayer_ = battle->addChild(GamePlayTutorialLayer::create());
    }

    GamePlayTutorialLayer& layer = *tutorialLayer_.get();
    // Set either way on every step, so a step without a message also lifts the block that an
    // earlier alert left.
    layer.setDisableAllUI(step->showsAlert());
    if (step->showsAlert()) {
        layer.showAlertWithMessage(getStringWithKey(step->alertMessage), step->alertPosition,
                                   TutorialAlertType::StepMessage);
    }
    if (step->highLight) layer.showHighLight(*step->highLight);
    if (!step->pathImage.empty()) layer.addPathImage(step->pathImage);
    if (step->handPointer) layer.showFingerAtPoint(*step->handPointer);
    // The board reads this public copy, not the step itself. currentStateIncrement empties it, so
    // no point is blocked between leaving one step and showing the next.
    blockedTileIDs = step->blockedTilesIDs;
    if (step->showElementRelationGraph) layer.showElementRelationGraph();
    restoreTilesForCurrentTurn();
}

/// The long combo needs its board, whatever the free turn before it has left.
void GamePlayTutorialManager::restoreTilesForCurrentTurn() const {
    using namespace battle_notification;
    if (tutorialType != kComboTutorial || currentState != kComboMessageStep) return;

    Array tiles;
    // The orbs come from the step before: at step 7 this reads entry 6. The index is in range
    // because tutorialProgress calls this only after it has found step 7.
    for (const auto& [pointID, attribute] : tutorialInfos_[currentState - 1].regenAttributes) {
        tiles.emplace_back(Dictionary{{kPointIDKey, pointID}, {kAttributeKey, attribute}});
    }
    NotificationCenter::sharedInstance().post(kTutorialRestoreTilesForCurrentTurn,
                                              Dictionary{{kTilesKey, std::move(tiles)}});
}

void GamePlayTutorialManager::currentStateIncrement() {
    ++currentState;
    // The old step's blocked points must not outlast it, since the next step is not shown here.
    blockedTileIDs.clear();
}

void GamePlayTutorialManager::clearTutorialLayer() {
    if (tutorialLayer_) tutorialLayer_->clearAllUI();
}

void GamePlayTutorialManager::wrongPathProgress() {
    showPathAlert("ALERT_Tutorial_Wrong_Path_MSG");
}

void GamePlayTutorialManager::interceptedPathProgress() {
    showPathAlert("ALERT_Tutorial_Intercepted_Path_MSG");
}

// Leaves currentState alone and marks the alert as a PathMessage, which makes the layer restore
// the board and show the same step again. Before the first step has been shown there is no layer,
// and nothing happens.
void GamePlayTutorialManager::showPathAlert(const char* textKey) {
    if (!tutorialLayer_) return;
    tutorialLayer_->clearAllUI();
    tutorialLayer_->setDisableAllUI(true);
    tutorialLayer_->showAlertWithMessage(getStringWithKey(textKey), {},
                                         TutorialAlertType::PathMessage);
}

std::vector<int> GamePlayTutorialManager::getTouchIDSequence() const {
    return currentStep().touchedIDSequence;
}

std::optional<Attribute> GamePlayTutorialManager::getRegenAttributeAtPointID(int pointID) const {
    // The first entry for a point wins if the list names it twice.
    for (const RegenAttribute& entry : currentStep().regenAttributes) {
        if (entry.pointID == pointID) return entry.attribute;
    }
    return std::nullopt;
}

std::vector<Attribute> GamePlayTutorialManager::getControlPanelOnStartElementTypesForCurrentStage()
    const {
    return tutorialStartBoard(tutorialType);
}

std::vector<Attribute> GamePlayTutorialManager::getWrongPathRestoreAttributes() const {
    return currentStep().wrongPathRestoreAttributes;
}

bool GamePlayTutorialManager::getShouldKeepPathImage() const {
    return currentStep().keepPathImageForNextStep;
}

bool GamePlayTutorialManager::isFingerShowing() const {
    return tutorialLayer_ && tutorialLayer_->isFingerShowing();
}

}  // namespace emberlyn

/*
 * Keeps no state of its own: every answer is read from the shared GamePlayTutorialManager, so two
 * lessons would always agree. Questions about the board and the path check that a tutorial is on
 * and otherwise give the ordinary answer. A step is left in a fixed order, as onCrossing shows:
 * clear its guidance, raise the step counter, then show the new step.
 */
#include "tutorial/BattleLesson.h"

#include "tutorial/GamePlayTutorialManager.h"

namespace emberlyn {
namespace {

/// The tutorial that teaches crossing, and its two steps in which a path meets its own line.
constexpr int kCrossingTutorial = 3;
constexpr int kTryCrossingStep = 4;
constexpr int kWaitBeforeCrossingStep = 6;

/// The two tutorials whose loss is not offered a continue.
constexpr int kFirstLossHomeTutorial = 4;
constexpr int kSecondLossHomeTutorial = 5;

GamePlayTutorialManager& tutorial() {
    return GamePlayTutorialManager::sharedInstance();
}

}  // namespace

bool BattleLesson::isOn() const {
    return tutorial().isTutorialOn;
}

std::vector<Attribute> BattleLesson::startingOrbs() const {
    if (!isOn()) return {};
    return tutorial().getControlPanelOnStartElementTypesForCurrentStage();
}

std::optional<Attribute> BattleLesson::orbDealtAt(int pointID) const {
    if (!isOn()) return std::nullopt;
    return tutorial().getRegenAttributeAtPointID(pointID);
}

std::span<const int> BattleLesson::blockedPoints() const {
    if (!isOn()) return {};
    // The span looks into the manager's own vector, which changes with the step, so ask again for
    // each use instead of keeping it.
    return tutorial().blockedTileIDs;
}

// onCrossing relies on the last condition: it drops the final point of the sequence, and pop_back
// on an empty vector is undefined.
bool BattleLesson::teachesCrossing() const {
    const int step = tutorial().currentState;
    return tutorial().isRunningType(kCrossingTutorial) &&
           (step == kTryCrossingStep || step == kWaitBeforeCrossingStep) &&
           !tutorial().getTouchIDSequence().empty();
}

void BattleLesson::onCrossing(const std::vector<int>& path) const {
    // This is a copy, so the step's own path stays whole. The drag ends before its last point is
    // taken: if the step asks for 5, 6, 11, 5, the path that arrives here should be 5, 6, 11.
    std::vector<int> expected = tutorial().getTouchIDSequence();
    expected.pop_back();
    if (expected != path) return tutorial().wrongPathProgress();
    if (tutorial().currentState == kWaitBeforeCrossingStep) {
        return tutorial().interceptedPathProgress();
    }
    tutorial().clearTutorialLayer();
    tutorial().currentStateIncrement();
    tutorial().tutorialProgress();
}

void BattleLesson::begin() const {
    if (isOn()) tutorial().setupTutorialInfos();
}

void BattleLesson::showStep() const {
    if (isOn()) tutorial().tutorialProgress();
}

bool BattleLesson::acceptsPath(const std::vector<int>& path) const {
    if (!isOn()) return true;
    const std::vector<int> wanted = tutorial().getTouchIDSequence();
    return wanted.empty() || wanted == path;
}

void BattleLesson::clearStep() const {
    tutorial().clearTutorialLayer();
}

// Has no isOn check, unlike begin and showStep: the counter goes up even without a tutorial
// battle.
void BattleLesson::nextStep() const {
    tutorial().currentStateIncrement();
}

void BattleLesson::refusePath() const {
    tutorial().wrongPathProgress();
}

bool BattleLesson::leavesAtLoss() const {
    return tutorial().isRunningType(kFirstLossHomeTutorial) ||
           tutorial().isRunningType(kSecondLossHomeTutorial);
}

}  // namespace emberlyn

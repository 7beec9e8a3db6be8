#pragma once

#include <optional>
#include <vector>

#include "engine/base/Ref.h"
#include "tutorial/TutorialStepInfo.h"

namespace emberlyn {

class GamePlayTutorialLayer;

/// Runs one scripted tutorial battle over an ordinary one. The battle asks it, at fixed points,
/// what to show and which paths to accept.
class GamePlayTutorialManager final {
public:
    static GamePlayTutorialManager& sharedInstance();

    /// A tutorial battle of that type, 1 to 5, is running.
    bool isRunningType(int type) const { return isTutorialOn && tutorialType == type; }

    /// Switches the tutorial off and forgets its steps.
    void clear();
    void setupTutorialInfos();
    /// Shows the current step.
    void tutorialProgress();
    /// Moves on to the next step without showing it.
    void currentStateIncrement();
    void clearTutorialLayer();
    /// These two tell the player what went wrong; the step is then shown again.
    void wrongPathProgress();
    void interceptedPathProgress();

    /// The point ids to trace in this step; empty when any path will do.
    std::vector<int> getTouchIDSequence() const;
    /// The orb that this step wants dealt at that point, if any.
    std::optional<Attribute> getRegenAttributeAtPointID(int pointID) const;
    /// The 23 orbs to start with; empty for a random board.
    std::vector<Attribute> getControlPanelOnStartElementTypesForCurrentStage() const;
    std::vector<Attribute> getWrongPathRestoreAttributes() const;
    bool getShouldKeepPathImage() const;
    bool isFingerShowing() const;
    /// Null past the last step.
    const TutorialStepInfo* getTutorialInfoWithState(int state) const;

    bool isTutorialOn = false;
    int tutorialType = 0;
    int currentState = 0;  ///< The step, counted from 0.
    std::vector<int> blockedTileIDs;

private:
    GamePlayTutorialManager() = default;

    /// Past the last step, every turn is a free one.
    const TutorialStepInfo& currentStep() const;
    void showPathAlert(const char* textKey);
    void restoreTilesForCurrentTurn() const;

    std::vector<TutorialStepInfo> tutorialInfos_;
    /// The battle scene owns it.
    WeakRef<GamePlayTutorialLayer> tutorialLayer_;
};

}  // namespace emberlyn

#pragma once

#include <optional>
#include <vector>

#include "data/Attribute.h"

namespace emberlyn {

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
    void currentStateIncrement();
    void clearTutorialLayer();
    void wrongPathProgress();
    void interceptedPathProgress();

    /// The point ids to trace in this step; empty when any path will do.
    std::vector<int> getTouchIDSequence() const;
    /// The orb that this step wants dealt at that point, if any.
    std::optional<Attribute> getRegenAttributeAtPointID(int pointID) const;
    /// The 23 orbs to start with; empty for a random board.
    std::vector<Attribute> getControlPanelOnStartElementTypesForCurrentStage() const;
    bool isFingerShowing() const;

    bool isTutorialOn = false;
    int tutorialType = 0;
    int currentState = 0;  ///< The step, counted from 0.
    std::vector<int> blockedTileIDs;

private:
    GamePlayTutorialManager() = default;
};

}  // namespace emberlyn

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/Attribute.h"
#include "engine/base/Geometry.h"

namespace emberlyn {

/// The orb that is dealt at a point of the board.
struct RegenAttribute {
    int pointID = 0;
    Attribute attribute = Attribute::None;
};

/// One step of a tutorial battle: a message to confirm, a path to trace, a finger to follow or,
/// with none of these, a free turn. Places are on the 640 x 1136 stage.
struct TutorialStepInfo {
    /// The key of the message's text. A message blocks the battle until it is confirmed.
    std::string alertMessage{};
    Point alertPosition{};  ///< (0, 0) is the middle of the screen.
    std::optional<Rect> highLight{};
    bool showElementRelationGraph = false;

    std::optional<Point> handPointer{};
    std::string pathImage{};
    bool keepPathImageForNextStep = false;

    /// The point ids to trace, in order; empty when any path will do.
    std::vector<int> touchedIDSequence{};
    std::vector<int> blockedTilesIDs{};
    std::vector<RegenAttribute> regenAttributes{};
    /// The whole board as the step needs it, to which a wrong path is taken back.
    std::vector<Attribute> wrongPathRestoreAttributes{};

    bool showsAlert() const { return !alertMessage.empty(); }
};

/// The steps of tutorial battle 1 to 5; none for any other type.
std::vector<TutorialStepInfo> tutorialSteps(int type);
/// The first orbs of battles 1 to 3, by point id; empty where the board is dealt at random.
std::vector<Attribute> tutorialStartBoard(int type);

}  // namespace emberlyn

#pragma once

#include <optional>
#include <span>
#include <vector>

#include "data/Attribute.h"

namespace emberlyn {

/// What a tutorial battle has to say in an ordinary one: which orbs it deals, which points it
/// blocks, which paths it accepts and what follows a crossing. Without a tutorial battle every
/// answer is the ordinary one. The battle's controller keeps one and hands it to the board.
class BattleLesson final {
public:
    /// Whether a tutorial battle is running.
    bool isOn() const;

    // The board.

    /// The 23 orbs to start with; empty for a random board.
    std::vector<Attribute> startingOrbs() const;
    /// The orb that the current step deals at that point, if it names one.
    std::optional<Attribute> orbDealtAt(int pointID) const;
    /// The points that the finger cannot take in the current step.
    std::span<const int> blockedPoints() const;
    /// Whether a path that meets its own line ends the drag as a lesson of crossing.
    bool teachesCrossing() const;
    /// Takes the lesson on after such a path, given the ids of the points that it had touched: on
    /// to the next step if it met the line where the step expects, on the way to the last point of
    /// the step's path; otherwise the player is told what went wrong.
    void onCrossing(const std::vector<int>& path) const;

    // The controller.

    /// Reads the steps of a tutorial battle that begins.
    void begin() const;
    /// Shows the current step, as a player's turn begins.
    void showStep() const;
    /// Whether the turn's path, the ids of the points that it touched, is the one that the step
    /// asks for. A step without a path, and a battle without a lesson, accept any.
    bool acceptsPath(const std::vector<int>& path) const;
    /// Takes the guidance of a step whose path was accepted off the screen.
    void clearStep() const;
    /// Moves on to the next step without showing it.
    void nextStep() const;
    /// Tells the player that the path was not the one asked for; the step is then shown again.
    void refusePath() const;
    /// Whether a lost battle goes straight home, without the offer to continue.
    bool leavesAtLoss() const;
};

}  // namespace emberlyn

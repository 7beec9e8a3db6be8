#pragma once

#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "battle/board/GridPoint.h"
#include "battle/board/PlayerAttack.h"

// The rules of the orb board: where its points lie, which may be joined, and how a path is cut
// into runs. A path is a list of points in joining order.
namespace emberlyn {

/// A touch must be closer to a point to join it than to start on it.
constexpr float kStartHitSide = 110;
constexpr float kDragHitSide = 49;

/// The centres of the points, in rows of 5, 4, 5, 4 and 5 from the top left.
const std::array<Point, kGridPointCount>& getPresetPoints();
constexpr bool isPointID(int id) {
    return id >= 0 && id < kGridPointCount;
}

/// The first point, blocked ones aside, whose square of that side holds `location`.
std::optional<int> pointAt(Point location, float side, std::span<const int> blocked = {});

/// The direction in degrees, clockwise from the x axis.
float directionBetween(Point from, Point to);
/// The points that a straight move passes over, in the order of passing.
std::vector<int> pointsBetween(int from, int to);

/// Whether the line from the path's end to `finger` crosses a segment before the last one.
bool crossesPath(std::span<const GridPoint> path, Point finger);

enum class JoinVerdict { Joined, AlreadyInPath, CrossesPath, BreaksRunRule };

/// Whether `path` may go on with `next`: the points passed over and then the one under `finger`.
JoinVerdict judgeJoin(std::span<const GridPoint> path, std::span<const GridPoint> next,
                      Point finger);
/// The first join, if any, with which a run can be begun on the board (its points given in id
/// order): the point to start on and the one to move to. The finger may take any way between them.
std::optional<std::pair<int, int>> findMove(std::span<const GridPoint> board);
inline bool hasMove(std::span<const GridPoint> board) {
    return findMove(board).has_value();
}

/// The runs of a path. A point that stands alone is in none.
PlayerAttacks touchedOrderToPlayerAttacks(std::span<const GridPoint> path);
/// The path ends with the first point of a new attribute.
bool endsAlone(std::span<const GridPoint> path);
/// Half way between the run's first and last point.
Point midpointOf(const PlayerAttack& run, std::span<const GridPoint> path);
std::vector<int> pointIDsOf(std::span<const GridPoint> path);

}  // namespace emberlyn

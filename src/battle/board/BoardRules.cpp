/*
 * Decides which orbs may be joined and cuts a path into runs, using only its arguments and a fixed
 * table of point centres, so no call depends on an earlier one. For a join, pointsBetween names
 * the points that the move passes over, and judgeJoin rules on those and the target together.
 * findMove puts the same rules to pairs of points on a board. Order matters throughout, as runs
 * are stretches of equal neighbours and refer to the path by index.
 */
#include "battle/board/BoardRules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace emberlyn {

namespace {

// The rows are not evenly spaced, so a point need not be dead on the line: from 0 to 10 the line
// runs about 0.8 degrees beside 5, which still counts as passed.
constexpr float kStraightWithinDegrees = 3;

bool within(float value, float a, float b) {
    return value >= std::min(a, b) && value <= std::max(a, b);
}

bool strictlyWithin(float value, float a, float b) {
    return value > std::min(a, b) && value < std::max(a, b);
}

bool crossesSegment(Point last, Point finger, Point a, Point b) {
    if (finger.x == last.x) {
        // A straight move up or down, as a mouse often makes, crosses where the segment meets it.
        if (a.x == b.x || !within(last.x, a.x, b.x)) return false;
        const float y = a.y + (b.y - a.y) * (last.x - a.x) / (b.x - a.x);
        return finger.y != last.y && within(y, last.y, finger.y);
    }
    const float slope = (finger.y - last.y) / (finger.x - last.x);
    const float intercept = last.y - slope * last.x;

    if (a.x == b.x) {
        const float y = slope * a.x + intercept;
        return finger.y != last.y && within(a.x, last.x, finger.x) && within(y, last.y, finger.y) &&
               within(y, a.y, b.y);
    }
    const float segmentSlope = (b.y - a.y) / (b.x - a.x);
    if (segmentSlope == slope) return false;
    const float segmentIntercept = a.y - segmentSlope * a.x;
    const float x = (segmentIntercept - intercept) / (slope - segmentSlope);
    // The x lies on both lines, so being within both x ranges is enough, and y need not be tested.
    return within(x, last.x, finger.x) && within(x, a.x, b.x);
}

/// Only the newest point may stand alone.
bool keepsRunRule(std::span<const GridPoint> path) {
    // Fire, Fire, Water passes, as Water is the newest. Fire, Water fails at the first point, and
    // Fire, Fire, Water, Fire fails because Water can no longer gain an equal neighbour.
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Attribute own = path[i].gridPointAttribute;
        const bool continuesRun = i > 0 && path[i - 1].gridPointAttribute == own;
        if (!continuesRun && path[i + 1].gridPointAttribute != own) return false;
    }
    return true;
}

}  // namespace

const std::array<Point, kGridPointCount>& getPresetPoints() {
    // clang-format off
    static const std::array<Point, kGridPointCount> points{{
        {85, 463}, {201, 463}, {321, 463}, {441, 463}, {557, 463},
              {142, 359}, {261, 359}, {381, 359}, {497, 359},
        {85, 258}, {201, 258}, {321, 258}, {441, 258}, {557, 258},
              {142, 161}, {261, 161}, {381, 161}, {497, 161},
        {85, 51},  {201, 51},  {321, 51},  {441, 51},  {557, 51},
    }};
    // clang-format on
    return points;
}

std::optional<int> pointAt(Point location, float side, std::span<const int> blocked) {
    // Ids are tried in order, so the lower one wins where squares overlap: with a side of 110,
    // (100, 410) lies in those of 0 and 5 and gives 0.
    for (int id = 0; id < kGridPointCount; ++id) {
        if (std::ranges::find(blocked, id) != blocked.end()) continue;
        const Point centre = getPresetPoints()[id];
        if (std::abs(location.x - centre.x) <= side / 2 &&
            std::abs(location.y - centre.y) <= side / 2) {
            return id;
        }
    }
    return std::nullopt;
}

float directionBetween(Point from, Point to) {
    return std::atan2(to.x - from.x, to.y - from.y) * 180 / std::numbers::pi_v<float> - 90;
}

std::vector<int> pointsBetween(int from, int to) {
    const Point start = getPresetPoints()[from];
    const Point end = getPresetPoints()[to];
    const float direction = directionBetween(start, end);

    std::vector<int> between;
    for (int id = 0; id < kGridPointCount; ++id) {
        const Point point = getPresetPoints()[id];
        // Points in range lie on the same side of the start as the end does, so the comparison
        // below never meets the jump between 90 and -270 degrees at straight down.
        const bool inRange = start.x == end.x
                                 ? point.x == start.x && strictlyWithin(point.y, start.y, end.y)
                                 : strictlyWithin(point.x, start.x, end.x);
        if (inRange &&
            std::abs(directionBetween(start, point) - direction) < kStraightWithinDegrees) {
            between.push_back(id);
        }
    }
    // Ids were gathered in rising order: from 4 to 0 that is 1, 2, 3, while the finger passes 3,
    // 2, 1.
    if (from > to) std::ranges::reverse(between);
    return between;
}

bool crossesPath(std::span<const GridPoint> path, Point finger) {
    // Stops before the last segment, which ends where the finger's line begins and so would count
    // as crossed.
    for (size_t i = 0; i + 2 < path.size(); ++i) {
        if (crossesSegment(path.back().pointPosition, finger, path[i].pointPosition,
                           path[i + 1].pointPosition)) {
            return true;
        }
    }
    return false;
}

JoinVerdict judgeJoin(std::span<const GridPoint> path, std::span<const GridPoint> next,
                      Point finger) {
    for (const GridPoint& point : next) {
        if (std::ranges::find(path, point.pointID, &GridPoint::pointID) != path.end()) {
            return JoinVerdict::AlreadyInPath;
        }
    }
    if (crossesPath(path, finger)) return JoinVerdict::CrossesPath;

    // Passed points are judged along with the target, so one unfit orb on the way refuses the
    // whole join.
    std::vector<GridPoint> joined(path.begin(), path.end());
    joined.insert(joined.end(), next.begin(), next.end());
    return keepsRunRule(joined) ? JoinVerdict::Joined : JoinVerdict::BreaksRunRule;
}

std::optional<std::pair<int, int>> findMove(std::span<const GridPoint> board) {
    if (board.size() != kGridPointCount) return std::nullopt;
    for (const GridPoint& start : board) {
        for (const GridPoint& end : board) {
            if (end.pointID == start.pointID) continue;
            std::vector<GridPoint> next;
            for (int id : pointsBetween(start.pointID, end.pointID)) next.push_back(board[id]);
            next.push_back(end);
            if (judgeJoin({&start, 1}, next, end.pointPosition) == JoinVerdict::Joined) {
                return std::pair{start.pointID, end.pointID};
            }
        }
    }
    return std::nullopt;
}

PlayerAttacks touchedOrderToPlayerAttacks(std::span<const GridPoint> path) {
    PlayerAttacks runs;
    // The step is left to the inner loop, which takes at least the point that began the run.
    for (size_t i = 0; i < path.size();) {
        PlayerAttack run{.attribute = path[i].gridPointAttribute, .startIndex = int(i)};
        for (; i < path.size() && path[i].gridPointAttribute == run.attribute; ++i) {
            ++run.length;
            run.multiplier += path[i].strengthenFactor;
        }
        // Fire, Fire, Fire, Water, Heart, Heart gives a run at 0 of length 3 and one at 4 of
        // length 2; Water is dropped but still counts in the indexes.
        if (run.length >= 2) runs.push_back(run);
    }
    return runs;
}

bool endsAlone(std::span<const GridPoint> path) {
    return path.size() >= 2 &&
           path.back().gridPointAttribute != path[path.size() - 2].gridPointAttribute;
}

Point midpointOf(const PlayerAttack& run, std::span<const GridPoint> path) {
    const Point first = path[run.startIndex].pointPosition;
    const Point last = path[run.lastIndex()].pointPosition;
    return {(first.x + last.x) / 2, (first.y + last.y) / 2};
}

std::vector<int> pointIDsOf(std::span<const GridPoint> path) {
    std::vector<int> ids;
    for (const GridPoint& point : path) ids.push_back(point.pointID);
    return ids;
}

}  // namespace emberlyn

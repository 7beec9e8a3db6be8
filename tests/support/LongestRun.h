#pragma once

#include <algorithm>
#include <vector>

#include "battle/GameData.h"

namespace emberlyn {

/// The longest chain of neighbouring orbs of one attribute that begins with `path`; with none
/// given, on the whole board.
inline std::vector<int> longestRun(const GameData& data, const std::vector<int>& path = {}) {
    std::vector<int> longest = path;
    for (const GridPoint& next : data.points) {
        if (!path.empty()) {
            const GridPoint& last = data.points[path.back()];
            if (next.gridPointAttribute != last.gridPointAttribute ||
                (next.pointPosition - last.pointPosition).length() >= 130 ||
                std::ranges::count(path, next.pointID) > 0) {
                continue;
            }
        }
        std::vector<int> longer = path;
        longer.push_back(next.pointID);
        longer = longestRun(data, longer);
        if (longer.size() > longest.size()) longest = longer;
    }
    return longest;
}

}  // namespace emberlyn

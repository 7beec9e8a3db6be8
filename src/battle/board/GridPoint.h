#pragma once

#include "data/Attribute.h"
#include "engine/base/Geometry.h"

namespace emberlyn {

constexpr int kGridPointCount = 23;
constexpr int kOrbKinds = 6;

constexpr bool isOrb(Attribute attribute) {
    return attribute >= Attribute::Fire && attribute <= Attribute::Heart;
}

/// One point of the board with the orb that lies on it.
struct GridPoint {
    int rowIndex = 0;  ///< Row and column are only carried through the saved battle.
    int columnIndex = 0;
    int pointID = 0;
    Attribute gridPointAttribute{};
    float strengthenFactor = 0;  ///< 0.2 for an orb strengthened by 20 per cent.
    Point pointPosition{};

    /// A new orb is never strengthened.
    void setGridPointAttribute(Attribute attribute) {
        gridPointAttribute = attribute;
        strengthenFactor = 0;
    }
};

}  // namespace emberlyn

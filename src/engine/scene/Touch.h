#pragma once

#include "engine/base/Geometry.h"

namespace emberlyn {

class Layer;

/// One finger at one moment, in world space.
struct Touch {
    int id = 0;
    Point location;
    Point previousLocation;
    Point startLocation;
    /// The layer that the dispatcher is handing this touch to. It differs from the layer that is
    /// looking at it when a menu shares its touch with the view that it sits in.
    const Layer* receiver = nullptr;
};

}  // namespace emberlyn

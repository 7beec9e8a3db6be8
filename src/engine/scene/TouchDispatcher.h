#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/scene/Touch.h"

namespace emberlyn {

/// Hands the fingers' events, given in world space, to the layers that have registered for them.
class TouchDispatcher final {
public:
    static TouchDispatcher& sharedInstance();

    void touchBegan(int id, Point location);
    void touchMoved(int id, Point location);
    void touchEnded(int id, Point location);
    void touchCancelled(int id);
    /// The mouse wheel over a point, turned by as much as a finger would drag. The layers are asked
    /// in the order of touches, until one stops it.
    void wheelScrolled(Point location, Point distance);

    void add(Layer& layer);
    void remove(const Layer& layer);
    /// The registered layers in the order in which they are asked.
    std::vector<Layer*> receivers() const;

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Registration {
        Layer* layer;  // Null once removed.
        std::set<int> claimed;
    };
    struct Finger {
        Touch touch;
        bool swallowed = false;
    };

    void follow(int id, Point location, Phase phase);
    void tellAllAtOnce(Touch touch, Phase phase);

    std::vector<std::shared_ptr<Registration>> registrations_;
    std::map<int, Finger> fingers_;
};

}  // namespace emberlyn

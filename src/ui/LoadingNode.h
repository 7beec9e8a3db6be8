#pragma once

#include "engine/scene/Node.h"

namespace emberlyn {

/// The busy indicator: it dims the window and takes every touch before any menu can.
class LoadingNode final : public Node {
public:
    static Ref<LoadingNode> create() { return createNode<LoadingNode>(); }
    bool init();
};

}  // namespace emberlyn

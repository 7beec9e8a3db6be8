#pragma once

#include "engine/scene/Node.h"

namespace emberlyn {

/// The root of what is on screen. It has the window's size.
class Scene : public Node {
public:
    static Ref<Scene> create() { return createNode<Scene>(); }
    /// A scene whose first child is `layer`.
    static Ref<Scene> createWith(const Ref<Node>& layer);
    Scene();
};

}  // namespace emberlyn

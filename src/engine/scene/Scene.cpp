/*
 * A scene takes the window's size once, on construction, and ignores later resolution changes.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace emberlyn {

Scene::Scene() {
    setContentSize(winSize());
}

Ref<Scene> Scene::createWith(const Ref<Node>& layer) {
    auto scene = create();
    scene->addChild(layer);
    return scene;
}

}  // namespace emberlyn

/*
 * Covers a screen with a touch-blocking loading picture and passes one request to FacebookManager,
 * whose answer reaches the screen's handler before the layer removes itself.
 */
#include "platform/FacebookLayer.h"

#include "ui/Toolkit.h"

namespace emberlyn {

bool FacebookLayer::init() {
    addChild(NodeHelper::createBlockTouch(getContentSize(), true));
    Sprite* emblem = placePicture(this, "loading_mage.png");
    emblem->setScale(1.6f);
    emblem->setFlipX(true);
    emblem->runAction(AnimationHelper::createTurningForever(3));
    placePicture(this, "loading_word.png")->setScale(1.7f);
    return true;
}

void FacebookLayer::send(FacebookManager::Callback callback, const std::string& path,
                         const std::vector<std::string>& parameters) {
    FacebookManager::callGraphAPI(
        [weak = WeakRef(this), callback = std::move(callback)](const auto&... answer) {
            // Held weakly because the pending request can outlive the layer. The handler is bound
            // to a raw screen pointer, so it runs only while the layer still has a parent.
            const auto layer = weak.lock();
            if (!layer || !layer->getParent()) return;
            callback(answer...);
            layer->removeFromParent();
        },
        path, parameters);
}

}  // namespace emberlyn

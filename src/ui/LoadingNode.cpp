/*
 * Covers the whole window with a dimmed touch blocker and lays an endlessly turning emblem and a
 * word over it.
 */
#include "ui/LoadingNode.h"

#include "ui/Toolkit.h"

namespace emberlyn {

bool LoadingNode::init() {
    setContentSize(winSize());
    // One below the menus' priority, because the lower number is asked first.
    addChild(NodeHelper::createBlockTouch(winSize(), true))
        ->setTouchPriority(kMenuTouchPriority - 1);
    Sprite* emblem = placePicture(this, "loading_mage.png");
    emblem->setScale(1.6f);
    emblem->runAction(AnimationHelper::createTurningForever(3));
    placePicture(this, "loading_word.png")->setScale(1.7f);
    return true;
}

}  // namespace emberlyn

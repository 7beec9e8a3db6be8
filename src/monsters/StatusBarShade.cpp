/*
 * Lays two children over a status bar, a touch blocker and a dark shade. The slides move the shade
 * alone, so the bar stays blocked meanwhile.
 */
#include "monsters/StatusBarShade.h"

#include "engine/scene/Layer.h"
#include "ui/Toolkit.h"

namespace emberlyn {

namespace {

constexpr float kSlideSeconds = 0.2f;

}  // namespace

StatusBarShade* StatusBarShade::cover(Node* statusBar) {
    // The bar must already have a child, since the last one supplies the z order.
    const Size size = statusBar->getContentSize();
    // Above whatever the bar has raised among its own children.
    const int z = statusBar->getLastChild()->getZOrder();
    statusBar->addChild(NodeHelper::createBlockTouch(size), z);
    return statusBar->addChild(createNode<StatusBarShade>(size), z);
}

bool StatusBarShade::init(Size size) {
    constexpr Color4 kDark{kBlack, 140};
    setContentSize(size);
    // The gradient takes the lowest fifth and the even layer the rest: at height 100 they meet at
    // 20.
    place(this, LayerGradient::create(kDark, {kBlack, 0}, {size.width, size.height * 0.2}), 0, 0);
    place(this, LayerColor::create(kDark, {size.width, size.height * 0.8}), 0, 0.2);
    return true;
}

void StatusBarShade::slideIn() {
    // Starting one height up makes the move end at 0.
    setPositionY(getHeight());
    runAction(act::easeOut(act::moveBy(kSlideSeconds, {0, -getHeight()}), 2));
}

void StatusBarShade::slideOut() {
    runAction(act::moveBy(kSlideSeconds, {0, getHeight()}));
}

}  // namespace emberlyn

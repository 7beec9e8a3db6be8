/*
 * Keeps a layer's entry in the touch dispatcher in step with its stage state and touch settings,
 * and draws the coloured layers. Setters and stage events all go through renewRegistration, which
 * removes the old entry before it adds a new one.
 */
#include "engine/scene/Layer.h"

#include "engine/graphics/Canvas.h"
#include "engine/scene/Director.h"
#include "engine/scene/TouchDispatcher.h"

namespace emberlyn {

Layer::Layer() {
    setContentSize(winSize());
    setAnchorPoint({0.5, 0.5});
    setIgnoreAnchorForPosition(true);
}

Layer::~Layer() {
    if (registered_) TouchDispatcher::sharedInstance().remove(*this);
}

void Layer::setTouchEnabled(bool enabled) {
    if (std::exchange(touchEnabled_, enabled) != enabled) renewRegistration(isRunning());
}

void Layer::setTouchMode(TouchMode mode) {
    if (std::exchange(touchMode_, mode) != mode) renewRegistration(isRunning());
}

void Layer::setTouchPriority(int priority) {
    touchPriority_ = priority;
    // Renews even when the number is unchanged, which drops claimed touches.
    renewRegistration(isRunning());
}

void Layer::onEnter() {
    // Registers before the children enter, so child layers of equal priority register later and
    // are asked first.
    renewRegistration(true);
    Node::onEnter();
}

void Layer::onExit() {
    renewRegistration(false);
    Node::onExit();
}

void Layer::renewRegistration(bool wanted) {
    auto& dispatcher = TouchDispatcher::sharedInstance();
    // The flag is cleared before onTouchesDropped runs, so a nested call does not remove the layer
    // twice.
    if (std::exchange(registered_, false)) {
        dispatcher.remove(*this);
        onTouchesDropped();
    }
    registered_ = wanted && touchEnabled_;
    if (registered_) dispatcher.add(*this);
}

bool LayerColor::init(Color4 color) {
    return init(color, winSize());
}

bool LayerColor::init(Color4 color, Size size) {
    setColor(color.rgb());
    setOpacity(color.a);
    setContentSize(size);
    return true;
}

void LayerColor::draw(Canvas& canvas, const Transform& toWorld) {
    canvas.draw(Quad::of({{}, getContentSize()}, toWorld, {getColor(), getOpacity()}));
}

bool LayerGradient::init(Color4 start, Color4 end, Size size, Direction direction) {
    start_ = start;
    end_ = end;
    direction_ = direction;
    setContentSize(size);
    return true;
}

void LayerGradient::draw(Canvas& canvas, const Transform& toWorld) {
    // Layer opacity scales each end's own alpha: 128 at opacity 128 gives about 64.
    const Color4 start(start_.rgb(), start_.a * getOpacity() / 255);
    const Color4 end(end_.rgb(), end_.a * getOpacity() / 255);
    Quad quad = Quad::of({{}, getContentSize()}, toWorld, start);
    quad.colors[1] = end;
    // Corner 1 belongs to both the bottom and the right edge; corner 0 completes the bottom,
    // corner 2 the right.
    quad.colors[direction_ == Direction::TopToBottom ? 0 : 2] = end;
    canvas.draw(quad);
}

}  // namespace emberlyn

/*
 * Follows each finger from first contact to its end. touchBegan offers it to the OneByOne layers
 * by ascending priority value and notes each acceptance in the registration's claimed set; follow
 * then sends later events to those claimants alone. AllAtOnce layers hear of the finger through
 * tellAllAtOnce, unless a claimant swallowed it at the start. The delivering loops walk a copy of
 * the list, because a callback may add or remove layers.
 */
#include "engine/scene/TouchDispatcher.h"

#include <algorithm>

#include "engine/base/Immortal.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/EditBox.h"

namespace emberlyn {

TouchDispatcher& TouchDispatcher::sharedInstance() {
    return immortal<TouchDispatcher>();
}

void TouchDispatcher::add(Layer& layer) {
    // Stopping at the first equal value puts a new layer ahead of its equals: with priorities 0,
    // 0, 5, another 0 goes to the front. Priorities are compared only here, so a layer whose
    // priority changes keeps its place until it is removed and added again.
    const auto place = std::ranges::find_if(registrations_, [&](const auto& registration) {
        return registration->layer->getTouchPriority() >= layer.getTouchPriority();
    });
    registrations_.insert(place, std::make_shared<Registration>(Registration{&layer}));
}

void TouchDispatcher::remove(const Layer& layer) {
    const auto found = std::ranges::find(registrations_, &layer, &Registration::layer);
    if (found == registrations_.end()) return;
    (*found)->layer = nullptr;
    registrations_.erase(found);
}

std::vector<Layer*> TouchDispatcher::receivers() const {
    std::vector<Layer*> layers;
    for (const auto& registration : registrations_) layers.push_back(registration->layer);
    return layers;
}

void TouchDispatcher::touchBegan(int id, Point location) {
    // An id that is still down is closed first, so its former claimants get an end before the id
    // is reused.
    touchCancelled(id);
    EditBox::clearFocus();

    Touch touch{id, location, location, location};
    bool swallowed = false;
    for (const auto& registration : std::vector(registrations_)) {
        const Ref<Layer> layer = registration->layer;
        if (!layer || layer->getTouchMode() != TouchMode::OneByOne) continue;
        touch.receiver = layer;
        if (!layer->onTouchBegan(touch)) continue;
        registration->claimed.insert(id);
        // A claim alone does not stop the round: later layers may claim the finger too, until a
        // claimant swallows it.
        swallowed = layer->swallowsTouches();
        if (swallowed) break;
    }
    fingers_[id] = {touch, swallowed};
    if (!swallowed) tellAllAtOnce(touch, Phase::Began);
}

void TouchDispatcher::touchMoved(int id, Point location) {
    follow(id, location, Phase::Moved);
}

void TouchDispatcher::touchEnded(int id, Point location) {
    follow(id, location, Phase::Ended);
}

void TouchDispatcher::touchCancelled(int id) {
    if (fingers_.contains(id)) follow(id, fingers_[id].touch.location, Phase::Cancelled);
}

void TouchDispatcher::wheelScrolled(Point location, Point distance) {
    for (const auto& registration : std::vector(registrations_)) {
        const Ref<Layer> layer = registration->layer;
        if (layer && layer->onWheelScrolled(location, distance)) return;
    }
}

void TouchDispatcher::follow(int id, Point location, Phase phase) {
    const auto found = fingers_.find(id);
    if (found == fingers_.end()) return;
    found->second.touch.previousLocation = std::exchange(found->second.touch.location, location);
    // Copied, because the erase below invalidates the iterator and callbacks may change the map.
    auto [touch, swallowed] = found->second;
    // Forgotten before the callbacks run, so one that ends or cancels the same id finds nothing
    // and no second end is sent.
    if (phase != Phase::Moved) fingers_.erase(found);

    for (const auto& registration : std::vector(registrations_)) {
        const Ref<Layer> layer = registration->layer;
        if (!layer || !registration->claimed.contains(id)) continue;
        if (phase != Phase::Moved) registration->claimed.erase(id);
        touch.receiver = layer;
        if (phase == Phase::Moved) layer->onTouchMoved(touch);
        if (phase == Phase::Ended) layer->onTouchEnded(touch);
        if (phase == Phase::Cancelled) layer->onTouchCancelled(touch);
    }
    if (!swallowed) tellAllAtOnce(touch, phase);
}

void TouchDispatcher::tellAllAtOnce(Touch touch, Phase phase) {
    for (const auto& registration : std::vector(registrations_)) {
        const Ref<Layer> layer = registration->layer;
        if (!layer || layer->getTouchMode() != TouchMode::AllAtOnce) continue;
        touch.receiver = layer;
        // The span covers this one local touch, so it is valid only during the call.
        const std::span touches(&touch, 1);
        switch (phase) {
            case Phase::Began: layer->onTouchesBegan(touches); break;
            case Phase::Moved: layer->onTouchesMoved(touches); break;
            case Phase::Ended: layer->onTouchesEnded(touches); break;
            case Phase::Cancelled: layer->onTouchesCancelled(touches); break;
        }
    }
}

}  // namespace emberlyn

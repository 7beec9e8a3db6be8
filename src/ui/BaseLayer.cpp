/*
 * Gives screens a first-in, first-out popup queue, notification subscriptions and touch blocking
 * for transitions. The show functions build a popup with this layer as delegate and pass it to
 * showPopup, which queues it and brings up the front of the queue. When a popup closes,
 * didDismissWithButtonIndex brings up the next, until the queue is empty.
 */
#include "ui/BaseLayer.h"

#include "app/SoundHelper.h"
#include "data/Notifications.h"
#include "ui/BackToTapStartPopup.h"
#include "ui/Toolkit.h"

namespace emberlyn {

void BaseLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    if (hasBgMusic) SoundHelper::sharedInstance().playOrReplaceBgMusic(bgMusicName);

    // The bands beside the design area must not reach what lies or slides there.
    const Size size = getContentSize();
    // Four blockers of the layer's own size surround it; the pair above and below is dimmed, the
    // pair at the sides is not.
    place(this, NodeHelper::createBlockTouch(size), -1, 0);
    place(this, NodeHelper::createBlockTouch(size), 1, 0);
    place(this, NodeHelper::createBlockTouch(size, true), 0, 1);
    place(this, NodeHelper::createBlockTouch(size, true), 0, -1);
}

void BaseLayer::setBgMusic(const std::string& track) {
    hasBgMusic = true;
    bgMusicName = track;
}

BasePopup* BaseLayer::queuePopup(const Ref<BasePopup>& popup, std::optional<Tag> tag) {
    // A null popup is not queued, so onNextPopup can rely on its entries.
    if (!popup) return nullptr;
    if (tag) popup->setTag(*tag);
    popupQueue.push_back(popup);
    return popup;
}

// What appears is the front of the queue, not necessarily this popup: if A is waiting, showing B
// brings up A, and B follows at the next onNextPopup.
BasePopup* BaseLayer::showPopup(const Ref<BasePopup>& popup, std::optional<Tag> tag) {
    queuePopup(popup, tag);
    onNextPopup();
    return popup;
}

BasePopup* BaseLayer::showMessage(const std::string& title, const std::string& message,
                                  std::optional<Tag> tag) {
    return showPopup(IndividualPopup::createTextPopup(this, getStringWithKeyOrText(title),
                                                      getStringWithKeyOrText(message)),
                     tag);
}

BasePopup* BaseLayer::showNotice(const std::string& message, std::optional<Tag> tag) {
    const auto popup = IndividualPopup::createTextPopup(this, getStringWithKey("Notice"),
                                                        getStringWithKeyOrText(message));
    // Must be set before showPopup, which can put the popup on the stage at once.
    popup->openSoundName = style::kErrorSound;
    return showPopup(popup, tag);
}

BasePopup* BaseLayer::showConfirmation(const std::string& title, const std::string& message,
                                       Tag tag) {
    return showPopup(IndividualPopup::createConfirmPopup(
                         this, getStringWithKeyOrText(title), getStringWithKeyOrText(message),
                         getStringWithKey("Cancel"), getStringWithKey("Confirm")),
                     tag);
}

BasePopup* BaseLayer::showBackToTitle(const std::string& title, const std::string& message) {
    return showPopup(BackToTapStartPopup::create(this, getStringWithKeyOrText(title),
                                                 getStringWithKeyOrText(message)));
}

void BaseLayer::onNextPopup() {
    if (popupQueue.empty()) return;
    // This reference keeps the popup alive between leaving the queue and becoming a child.
    const Ref<BasePopup> popup = popupQueue.front();
    popupQueue.pop_front();
    addChild(popup);
}

void BaseLayer::didDismissWithButtonIndex(Node*, Node*) {
    onNextPopup();
}

void BaseLayer::observe(std::string_view name, std::function<void()> observer) {
    subscriptions_.push_back(
        NotificationCenter::sharedInstance().subscribe(name, std::move(observer)));
}

void BaseLayer::observeHomeResume() {
    // The lambda holds a bare pointer to the layer and so depends on the subscription ending with
    // it. Each call adds another subscription, so one call per layer is enough.
    observe(notification::kHomeResume, [this] { onHomeResume(); });
}

Menu* BaseLayer::blockTouches(bool dimmed) {
    return addChild(NodeHelper::createBlockTouch(getContentSize(), dimmed));
}

void BaseLayer::blockTouchesFor(float seconds) {
    blockTouches()->runAction(act::sequence(act::delay(seconds), act::removeSelf()));
}

void BaseLayer::fadeToScene(const Ref<Scene>& scene, float seconds, Color color) {
    // The lambda's own reference keeps the new scene alive until the fade has ended.
    fadeThen([scene] { Director::sharedInstance().replaceScene(scene); }, seconds, color);
}

// Neither the blocker nor the colour is removed here, so `next` has to leave the screen or clear
// them away itself.
void BaseLayer::fadeThen(std::function<void()> next, float seconds, Color color) {
    blockTouches();
    // Read after the blocker is added, so that the colour layer, added later at the same z-order,
    // lies above it. It begins at opacity 0 for the fade to start from nothing.
    const int topmost = getLastChild()->getZOrder();
    addChild(LayerColor::create({color, 0}, getContentSize()), topmost)
        ->runAction(act::sequence(act::fadeIn(seconds), act::call(std::move(next))));
}

}  // namespace emberlyn

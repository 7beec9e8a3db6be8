/*
 * Runs a modal board from entry to removal and supplies the pieces put on it. addBoard has to come
 * first, because the other builders place their nodes on board_ or buttons_. On entry the nodes in
 * slideNodes start one popup width to the left and slide in. A button without its own callback
 * leads to onDismiss, which slides them on to the right and, after a pause, has onAfterDismiss
 * tell the delegate and remove the popup. A popup whose parent is also a popup hides that parent's
 * buttons while it stands.
 */
#include "ui/BasePopup.h"

#include "app/SoundHelper.h"
#include "ui/Toolkit.h"

namespace emberlyn {
namespace {

constexpr float kSlideSeconds = 0.1f;
/// Before the slide-in, and from the press to the report.
constexpr float kPauseSeconds = 0.2f;

}  // namespace

bool BasePopup::init(BasePopupDelegate* popupDelegate, bool dimmed) {
    if (!BaseLayer::init()) return false;
    delegate = popupDelegate;
    blockTouches(dimmed);
    return true;
}

void BasePopup::onEnter() {
    BaseLayer::onEnter();
    // Any parent that is not a popup fails the cast and is left alone.
    if (auto* below = dynamic_cast<BasePopup*>(getParent())) below->coverButtons(1);
}

void BasePopup::onExit() {
    // Takes back the 1 added in onEnter, so it needs getParent() to still give the same parent.
    if (auto* below = dynamic_cast<BasePopup*>(getParent())) below->coverButtons(-1);
    BaseLayer::onExit();
}

// This is a count and not a flag: with two popups above, it goes 1, 2, 1, 0 and the buttons return
// only at 0. Before addBoard there is no menu, and only the count changes.
void BasePopup::coverButtons(int change) {
    popupsAbove_ += change;
    if (buttons_) buttons_->setVisible(popupsAbove_ == 0);
}

void BasePopup::onEnterTransitionDidFinish() {
    BaseLayer::onEnterTransitionDidFinish();
    SoundHelper::sharedInstance().playSoundEffect(openSoundName);
    if (slideNodes.empty()) return;

    const Point way(getWidth(), 0);
    for (const auto& node : slideNodes) {
        // The jump left and the later move right are equal, so a node ends where the layout put
        // it: with a width of 640, x = 320 starts at -320 and comes back to 320.
        node->setPosition(node->getPosition() - way);
        node->runAction(act::sequence(act::delay(kPauseSeconds),
                                      act::easeOut(act::moveBy(kSlideSeconds, way), 2)));
    }
    blockTouchesFor(kPauseSeconds);
}

void BasePopup::onDismiss(Node* button) {
    // With nothing to slide, the report and the removal happen at once, inside this call.
    if (slideNodes.empty()) return onAfterDismiss(button);

    for (const auto& node : slideNodes) {
        node->runAction(act::easeIn(act::moveBy(kSlideSeconds, {getWidth(), 0}), 2));
    }
    // The report waits 0.2 s, longer than the 0.1 s slide, so the board is out before the delegate
    // acts. The Ref keeps the button alive until then.
    runAction(
        act::after(kPauseSeconds, [this, held = Ref<Node>(button)] { onAfterDismiss(held); }));
    // Blocked without a time limit, since another press during the pause would start a second
    // dismissal and a second report.
    blockTouches();
}

void BasePopup::onAfterDismiss(Node* button) {
    const Ref<Node> held(this);  // The delegate may clear its screen.
    if (delegate) delegate->didDismissWithButtonIndex(this, button);
    removeFromParent();
}

Sprite* BasePopup::addBoard(const std::string& title, const std::string& box,
                            const std::string& picture) {
    board_ = place(this, NodeHelper::createPopupBg(picture, title, box), 0.5, 0.55);
    // The board's children, the button menu among them, move with it, so the board is the only
    // node that has to slide.
    slideNodes.emplace_back(board_);
    buttons_ = board_->addChild(Menu::create(), 1);
    return board_;
}

ShadowLabelTTF* BasePopup::addMessage(const std::string& text, float fontSize, double y) {
    return place(board_, paragraphLabel(text, fontSize, style::kMessageArea), 0.5, y);
}

void BasePopup::addErrorCode(const std::string& code) {
    place(board_, plainLabel(code, 30, {200, 140, 100}), 0.87, 0.19, anchor::kTopRight);
}

Sprite* BasePopup::addDetailBox(float scaleX, float scaleY, double y) {
    Sprite* box = placePicture(board_, style::kDetailBox, 0.5, y);
    box->setScaleX(scaleX);
    box->setScaleY(scaleY);
    return box;
}

Node* BasePopup::addAmount(const Ref<Node>& icon, const Ref<Node>& amount, double x, double y) {
    return place(board_, NodeHelper::createCombinedNode(icon, amount), x, y);
}

void BasePopup::addPrice(const std::string& caption, const std::string& icon,
                         const Ref<Node>& amount) {
    place(board_, paragraphLabel(caption, 30, {440, 230}), 0.5, 0.325);
    addAmount(Sprite::create(icon), amount, 0.5, 0.317);
}

ShadowLabelTTF* BasePopup::addBalance(const std::string& icon, float iconScale,
                                      const std::string& amount) {
    const Node* word = place(board_, plainLabel(getStringWithKey("Your"), 30), 0.2, 0.165);
    Sprite* currency = placeAfter(word, spriteOrBlank(icon));
    currency->setScale(iconScale);
    return placeAfter(currency, numberLabel(getStringWithKey("Colon") + amount, 30));
}

CustomMenuItemSprite* BasePopup::addButton(const std::string& picture, double x,
                                           const std::string& caption, Tag tag,
                                           MenuCallback callback, float fontSize) {
    return placeAt(buttons_,
                   goldButton(picture, caption, tag, callback ? callback : dismissal(), fontSize),
                   board_->getContentSize().at(x, -0.02));
}

CustomMenuItemSprite* BasePopup::addLongButton(const std::string& caption, Tag tag,
                                               MenuCallback callback) {
    return addButton(style::kLongButton, 0.5, caption, tag, std::move(callback));
}

CustomMenuItemSprite* BasePopup::addLeftButton(const std::string& caption, Tag tag,
                                               MenuCallback callback, float fontSize) {
    return addButton(style::kShortButton, 0.25, caption, tag, std::move(callback), fontSize);
}

CustomMenuItemSprite* BasePopup::addRightButton(const std::string& caption, Tag tag,
                                                MenuCallback callback, float fontSize) {
    return addButton(style::kShortButton, 0.73, caption, tag, std::move(callback), fontSize);
}

CustomMenuItemSprite* BasePopup::addCloseButton(MenuCallback callback) {
    return placeAt(buttons_, closeButton(0, callback ? callback : dismissal()),
                   board_->getContentSize().at(0.93, 0.95));
}

MenuCallback BasePopup::dismissal() {
    return handler(this, &BasePopup::onDismiss);
}

}  // namespace emberlyn

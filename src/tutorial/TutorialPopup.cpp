/*
 * Lays out a message box with room for buttons and runs its fades. init makes the box, the text
 * and the menu; addBoxButton then adds to them, so it may only follow a successful init. The parts
 * in fadingNodes_ turn transparent and fade in once the popup has entered, and fade out on
 * dismissal.
 */
#include "tutorial/TutorialPopup.h"

#include "ui/Toolkit.h"

namespace emberlyn {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kBlockedSeconds = 0.4f;
// Longer than the fade of 0.2 seconds, so the dismissal is reported when the content is already
// invisible.
constexpr float kReportSeconds = 0.3f;

}  // namespace

bool TutorialPopup::init(BasePopupDelegate* popupDelegate, float y, const std::string& text) {
    if (!BasePopup::init(popupDelegate, false)) return false;

    box_ = placeAt(this, spriteOrBlank("tutorial_msgBox.png"), {getWidth() / 2, y});
    const Size area(box_->getWidth() * 0.88, box_->getHeight() * 0.8);
    ShadowLabelTTF* message = place(box_, paragraphLabel(text, 30, area));
    message->setShadowColor(kBlack);
    menu_ = box_->addChild(Menu::create());
    fadingNodes_ = {box_, message};
    return true;
}

CustomMenuItemSprite* TutorialPopup::addBoxButton(const std::string& picture, double x,
                                                  float scaleX, const std::string& captionKey,
                                                  Tag tag, MenuCallback callback) {
    const Point position = box_->getContentSize().at(x, 0.2);
    auto* button = placeAt(menu_, pictureButton(picture, tag, std::move(callback)), position);
    button->setScaleX(scaleX);
    ShadowLabelTTF* caption = place(button, captionLabel(getStringWithKey(captionKey), 30));
    // Undoes the stretch that the caption inherits from the button: at a scaleX of 0.8 it gets
    // 1.25, and the letters keep their width.
    caption->setScaleX(1 / scaleX);
    // A button added after the popup has entered would miss the fade-in, which goes through this
    // list once.
    fadingNodes_.insert(fadingNodes_.end(), {button, caption});
    return button;
}

void TutorialPopup::onEnterTransitionDidFinish() {
    BaseLayer::onEnterTransitionDidFinish();
    for (Node* node : fadingNodes_) node->setOpacity(0);
    runOnContent(act::fadeIn(kFadeSeconds));
    // Touches stay blocked for twice the length of the fade, so a tap meant for the screen before
    // does not close the message unread.
    blockTouchesFor(kBlockedSeconds);
}

void TutorialPopup::onDismiss(Node* button) {
    runOnContent(act::fadeOut(kFadeSeconds));
    // Blocks further presses during the wait, which would otherwise report the dismissal again.
    blockTouches();
    // The captured Ref keeps the button alive until onAfterDismiss receives it.
    runAction(
        act::after(kReportSeconds, [this, held = Ref<Node>(button)] { onAfterDismiss(held); }));
}

void TutorialPopup::runOnContent(const Ref<Action>& action) {
    for (Node* node : fadingNodes_) {
        // The list mixes plain nodes with shadowed labels, and a label takes the action through
        // runTextAction.
        if (auto* label = dynamic_cast<ShadowLabelTTF*>(node)) {
            label->runTextAction(action);
        } else {
            node->runAction(action);
        }
    }
}

}  // namespace emberlyn

/*
 * Builds a message box whose parts fade together through fadingNodes_. init collects the parts,
 * popOut fades them in, and the OK button runs the callback and then dismiss, which fades them out
 * and removes the alert. Call popOut after init, as it works on the collected nodes.
 */
#include "tutorial/TutorialAlert.h"

#include "ui/Toolkit.h"

namespace emberlyn {
namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

bool TutorialAlert::init(const std::string& text, std::function<void()> onConfirm) {
    onConfirm_ = std::move(onConfirm);

    Sprite* box = addChild(spriteOrBlank("tutorial_msgBox.png"));
    const Size area(box->getWidth() - 90, box->getHeight() - 60);
    Label* message =
        place(box, Label::create(text, style::kSystemFont, 28, area, HAlign::Left, VAlign::Top));

    Menu* menu = box->addChild(Menu::create());
    menu->setTouchPriority(kTutorialTouchPriority);
    auto* button = placeAt(
        menu,
        pictureButton("tutorial_btn.png", kNoTag, handler(this, &TutorialAlert::onConfirmPressed)),
        box->getContentSize().at(0.5, 0.2));
    const ShadowLabelTTF* caption = place(button, captionLabel(getStringWithKey("OK"), 30));

    fadingNodes_ = {box, message, button, caption->textLabel(), caption->shadowLabel()};
    return true;
}

void TutorialAlert::popOut() {
    // The target opacity is read before the node is made transparent, so each part returns to its
    // own value; in the other order it would fade to 0.
    for (Node* node : fadingNodes_) {
        node->runAction(act::fadeTo(kFadeSeconds, node->getOpacity()));
        node->setOpacity(0);
    }
}

void TutorialAlert::onConfirmPressed(MenuItem* button) {
    // The button stays on the screen during the fade, and a second press would confirm the step
    // twice.
    button->setEnabled(false);
    if (onConfirm_) onConfirm_();
    dismiss();
}

void TutorialAlert::dismiss() {
    for (Node* node : fadingNodes_) {
        // A quick press can come while popOut is still fading in.
        node->stopAllActions();
        node->runAction(act::fadeTo(kFadeSeconds, 0));
    }
    runAction(act::sequence(act::delay(kFadeSeconds), act::removeSelf()));
}

}  // namespace emberlyn

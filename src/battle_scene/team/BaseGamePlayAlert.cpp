/*
 * Builds the alert box, fades it in over locked controls, and closes it on the first press. A
 * derived class calls init first, adds its texts and close button, and popOut comes last, because
 * it places the parts and sets the hud that closing relies on. Both buttons end in fadeOutAlert,
 * which reports the press at once and the end of the fade later.
 */
#include "battle_scene/team/BaseGamePlayAlert.h"

#include "battle/Game.h"
#include "battle/board/Grid33.h"
#include "battle_scene/WidgetLayer.h"
#include "data/Localization.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Menu.h"
#include "ui/CustomMenuItemSprite.h"

namespace emberlyn {
namespace {

constexpr float kFadeTime = 0.3f;

/// Opacity does not pass from a node to its children, so each picture and text fades by itself.
void forEachDrawnPart(Node& node, void (*operation)(Node&)) {
    if (dynamic_cast<Sprite*>(&node) || dynamic_cast<Label*>(&node)) operation(node);
    for (const auto& child : node.getChildren()) forEachDrawnPart(*child, operation);
}

}  // namespace

bool BaseGamePlayAlert::init(const std::string& boxPicture, const std::string& buttonTitle) {
    box_ = addChild(Sprite::create(boxPicture));
    if (!box_) return false;
    menu_ = addChild(Menu::create());
    button_ = menu_->addChild(goldButton(
        "gamePlay_activeSkillBox_btn.png", buttonTitle, kNoTag,
        [this](MenuItem*) { fadeOutAlert(true); }, 35));
    return true;
}

void BaseGamePlayAlert::addCloseButton() {
    closeButton_ = menu_->addChild(closeButton(kNoTag, [this](MenuItem*) { fadeOutAlert(false); }));
}

void BaseGamePlayAlert::addHeading(const std::string& text, float fontSize, Size area,
                                   float belowTop) {
    Label* heading = box_->addChild(
        Label::create(text, kSystemFontName, fontSize, area, HAlign::Center, VAlign::Center));
    heading->setPosition(box_->getWidth() / 2, box_->getHeight() - belowTop);
    heading->setColor({255, 255, 0});
}

void BaseGamePlayAlert::addBodyText(const std::string& text, float fontSize, float height,
                                    float centreY) {
    box_->addChild(Label::create(text, kSystemFontName, fontSize, {box_->getWidth() - 95, height},
                                 HAlign::Left, VAlign::Top))
        ->setPosition(box_->getWidth() / 2 - 4, centreY);
}

void BaseGamePlayAlert::popOut(WidgetLayer& hud) {
    hud_ = &hud;
    hud.disableAllUI();

    const float panelTop = hud.getGame().getControlPanel()->getViewHeight();
    const Point centre{winSize().width / 2, panelTop / 2 - 20};
    box_->setPosition(centre);
    button_->setPosition(centre - Point(0, 152));
    // Stays null unless addCloseButton ran before popOut.
    if (closeButton_) {
        closeButton_->setPosition(centre + box_->getContentSize().center() - Point(20, 25));
    }
    forEachDrawnPart(*this, [](Node& part) {
        // The target is read before the opacity drops to 0, so a part set to 128 beforehand fades
        // in to 128 and not to 255.
        part.runAction(act::fadeTo(kFadeTime, part.getOpacity()));
        part.setOpacity(0);
    });
}

void BaseGamePlayAlert::fadeOutAlert(bool mainButton) {
    if (closing_) return;
    closing_ = true;
    forEachDrawnPart(*this, [](Node& part) {
        // A press during the fade-in would otherwise leave two fades working on the same part.
        part.stopAllActions();
        part.runAction(act::fadeTo(kFadeTime, 0));
    });
    // After the main button the controls stay locked unless onButtonPressFinished unlocks them;
    // the close button unlocks them here. Removal comes last because it can end the alert's life.
    runAction(act::after(kFadeTime, [this, mainButton] {
        if (mainButton) {
            onButtonPressFinished();
        } else {
            widgetLayer().enableAllUI();
        }
        removeFromParent();
    }));
    onPressed(mainButton);
}

}  // namespace emberlyn

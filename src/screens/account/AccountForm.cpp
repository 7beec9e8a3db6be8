/*
 * Builds the dialog that the account forms share and routes its two buttons. A derived form calls
 * `initForm` from its own `init`, and may use the two fields only once that has returned true.
 * Confirm goes to the form's `onConfirmPressed`, while Cancel replaces the scene with the account
 * choice.
 */
#include "screens/account/AccountForm.h"

#include "engine/widgets/EditBox.h"
#include "screens/account/SelectUser.h"
#include "ui/Toolkit.h"

namespace emberlyn {
namespace {

// Used as button tags, by which `onButtonPressed` tells the two apart.
enum Button { kCancel = 0, kConfirm = 1 };

constexpr Size kFieldSize{500, 50};
constexpr float kFieldBorder = 3;

}  // namespace

bool AccountForm::initForm(const char* titleKey, Field upper, Field lower) {
    if (!BaseUI::init("bg_input.png")) return false;
    setBgMusic(kMusic);

    Sprite* dialog = placePicture(this, "bg_inputbox_dialog.png", 1, 1, anchor::kTopRight);
    Sprite* box = placePicture(dialog, "bg_inputbox_large.png", 0.5, 0.55);
    place(box, titleLabel(getStringWithKey(titleKey), 34), 0.02, 1, anchor::kBottomLeft);
    // Heights are fractions of the dialog's own height, as are those of the labels and buttons.
    upperField_ = addField(dialog, upper, 0.63);
    lowerField_ = addField(dialog, lower, 0.44);

    Menu* menu = dialog->addChild(Menu::create());
    const auto addButton = [&](const char* captionKey, Button tag, double x) {
        placeAt(menu,
                goldButton(style::kShortButton, getStringWithKey(captionKey), tag,
                           handler(this, &AccountForm::onButtonPressed)),
                dialog->getContentSize().at(x, 0.2));
    };
    addButton("Cancel", kCancel, 0.25);
    addButton("Confirm", kConfirm, 0.75);

    placePicture(dialog, "likerate_character.png", 0.5, -0.35);
    return true;
}

EditBox* AccountForm::addField(Node* dialog, Field field, double y) {
    // The caption starts 0.05 of the dialog's height above the field's centre: at 0.68 for the
    // upper field, whose y is 0.63.
    place(dialog, plainLabel(getStringWithKey(field.labelKey), 30), 0.11, y + 0.05,
          anchor::kBottomLeft);
    Node* frame =
        place(dialog, LayerColor::create({255, 127, 0, 255}, kFieldSize), 0.5, y, anchor::kCenter);
    // A white layer of 494 by 44 over the orange one of 500 by 50 leaves a rim of 3 on each side.
    const Size inside(kFieldSize.width - 2 * kFieldBorder, kFieldSize.height - 2 * kFieldBorder);
    placeAt(frame, LayerColor::create({kWhite, 255}, inside), {kFieldBorder, kFieldBorder});

    EditBox* box = place(frame, EditBox::create(kFieldSize));
    box->setMaxLength(field.maxLength);
    box->setFontColor(style::kCaptionColor.rgb());
    return box;
}

void AccountForm::onButtonPressed(Node* button) {
    if (button->hasTag(kConfirm)) {
        onConfirmPressed();
    } else {
        Director::sharedInstance().replaceScene(SelectUser::scene());
    }
}

}  // namespace emberlyn

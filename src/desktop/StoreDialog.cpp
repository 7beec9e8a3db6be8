/*
 * Builds a dialog over the game that shows one product with a cancel and a buy button, and reports
 * the choice through onAnswer.
 */
#include "desktop/StoreDialog.h"

#include "shop/GemPacks.h"
#include "ui/Toolkit.h"

namespace emberlyn::desktop {
namespace {

constexpr int kTouchPriority = -2000;

std::string productLine(const std::string& productId) {
    const auto pack = gem_packs::packOf(productId);
    // A product that is no known gem pack is shown by its bare id.
    return pack ? gem_packs::nameOf(*pack) + "   " + gem_packs::priceOf(*pack) : productId;
}

}  // namespace

bool StoreDialog::init(const std::string& productId, Callback onAnswer) {
    addChild(NodeHelper::createBlockTouch(getContentSize(), true))
        ->setTouchPriority(kTouchPriority);
    Sprite* box = placePicture(this, "desktop_store.png");
    place(box, titleLabel(getStringWithKey("Desktop_Store_Title"), 38, style::kGold), 0.5, 0.83);
    place(box, numberLabel(productLine(productId), 32), 0.5, 0.64);
    place(box, plainLabel(getStringWithKey("Desktop_Store_Free"), 26), 0.5, 0.47);

    Menu* menu = box->addChild(Menu::create());
    // The blocker beneath takes touches at -2000, so the buttons stand at -2001 to be reached
    // ahead of it.
    menu->setTouchPriority(kTouchPriority - 1);
    // Cancel comes first, at 0.27 of the width, and buy second, at 0.73.
    for (const bool confirms : {false, true}) {
        const auto answer = [this, onAnswer, confirms](MenuItem*) {
            // The dialog has left its parent by the time onAnswer runs.
            removeFromParent();
            onAnswer(confirms);
        };
        const std::string caption =
            getStringWithKey(confirms ? "Desktop_Store_Buy" : "Desktop_Store_Cancel");
        placeAt(menu, goldButton(style::kShortButton, caption, kNoTag, answer),
                box->getContentSize().at(confirms ? 0.73 : 0.27, 0.2));
    }
    return true;
}

}  // namespace emberlyn::desktop

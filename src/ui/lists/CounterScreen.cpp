#include "ui/lists/CounterScreen.h"

#include "ui/Toolkit.h"

namespace emberlyn {

Sprite* CounterScreen::initCounter(const std::string& keeperPicture, ScrollMemory& memory) {
    initMenuScreen("bg_monsterteam.png");
    const Point top(getWidth() / 2, getHeight() - 395);
    // The list lies at z -1, so these two join it there to stay behind it.
    slideFromBottom(
        placeAt(this, spriteOrBlank(keeperPicture), top - Point(0, 10), anchor::kBottom))
        ->setZOrder(-1);
    Sprite* counter =
        slideFromBottom(placeAt(this, spriteOrBlank("bg_editteam_table.png"), top, anchor::kTop));
    counter->setZOrder(-1);
    addTable(memory, {getWidth(), getHeight() - 416}, 0, 0);
    slideFromBottom(placeAt(this, spriteOrBlank("bg_editteam_table_top.png"), top, anchor::kTop));
    return counter;
}

Sprite* CounterScreen::addPlate(Node* cell, Color tint, const std::string& icon) {
    Sprite* plate = placePicture(cell, "cell_shop_gray.png", 0, 0, anchor::kBottomLeft);
    plate->setColor(tint);
    placePicture(plate, icon, 0.12, 0.54)->setZOrder(1);
    return plate;
}

ShadowLabelTTF* CounterScreen::addRowText(Node* plate, const std::string& text, float size,
                                          Point at, bool alignsRight) {
    return place(plate,
                 ShadowLabelTTF::create(text, style::kTitleFont, size, {400, 80},
                                        alignsRight ? HAlign::Right : HAlign::Left),
                 at.x, at.y);
}

}  // namespace emberlyn

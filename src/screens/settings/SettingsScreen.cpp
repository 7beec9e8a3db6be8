/*
 * Builds the frame shared by the settings pages and supplies the buttons and text entries they put
 * on it. initPage has to succeed before anything else is added, since it creates the panel that
 * the other methods use as parent. Going back leads to the settings page by default.
 */
#include "screens/settings/SettingsScreen.h"

#include "engine/widgets/EditBox.h"
#include "screens/settings/SettingPage.h"
#include "ui/Toolkit.h"

namespace emberlyn {

bool SettingsScreen::initPage(const char* titleKey, float panelTop) {
    if (!initMenuScreen()) return false;
    addDecoration();
    // panelTop is a distance down from the screen's top edge, so a larger value puts the panel
    // lower.
    panel_ = placeAt(this, spriteOrBlank(style::kPopupBoard),
                     {getWidth() / 2, getHeight() - panelTop}, anchor::kTop);
    placePicture(panel_, style::kTitleBand, 0.5, 0.9);
    // The raised order keeps the emblem above the title band, which shares its position.
    placePicture(panel_, "settings_emblem.png", 0.5, 0.9)->setZOrder(1);
    addTitleBar(getStringWithKey(titleKey), handler(this, &SettingsScreen::onBackPressed));
    addStatusBar();
    return true;
}

void SettingsScreen::onBackPressed() {
    replaceSceneWithAnimation(SettingPage::scene());
}

void SettingsScreen::addButton(const char* picture, const char* captionKey, double y,
                               MenuCallback callback) {
    placeButton(panel_,
                goldButton(picture, getStringWithKey(captionKey), kNoTag, std::move(callback)), 0.5,
                y);
}

EditBox* SettingsScreen::addEntry(Size frameSize, double y, int maxLength) {
    // The paper is inset by 3 on each side, which leaves the orange frame visible as a border. A
    // frame of 500 by 66 gives an entry of 494 by 60.
    const Size inside{frameSize.width - 6, frameSize.height - 6};
    auto* frame =
        place(panel_, LayerColor::create({255, 127, 0, 255}, frameSize), 0.5, y, anchor::kCenter);
    auto* paper = placeAt(frame, LayerColor::create({kWhite, 255}, inside), {3, 3});
    auto* entry = place(paper, EditBox::create(inside));
    entry->setFontColor(style::kCaptionColor.rgb());
    entry->setMaxLength(maxLength);
    return entry;
}

}  // namespace emberlyn

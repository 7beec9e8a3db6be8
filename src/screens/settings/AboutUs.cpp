/*
 * Puts the legal text and three link buttons on the panel. A pressed button only raises a
 * question; its Link value goes along as the popup's tag. The dismissal handler reads that tag to
 * pick the page, so no field has to remember which link was pressed.
 */
#include "screens/settings/AboutUs.h"

#include "social/OutsidePages.h"
#include "ui/Toolkit.h"

namespace emberlyn {

bool AboutUs::init() {
    if (!initPage("About_Us", kLowerPanelTop)) return false;
    slideFromBottom(panel());
    addLink(kGameFanPage, "Emberlyn_Facebook_Page", 0.73);
    addLink(kMakerWebSite, "NORVIK_Website", 0.61);
    addLink(kMakerFanPage, "NORVIK_Facebook_Page", 0.49);

    const auto statement =
        paragraphLabel(getStringWithKey("Legal_Statement"), 20, panel()->getContentSize() * 0.775f);
    statement->setTextColor2(style::kCaptionColor);
    statement->setShadowColor(kWhite);
    place(panel(), statement, 0.5, 0.4, anchor::kTop);
    return true;
}

// The link is captured by value, because the callback runs long after this call has returned.
void AboutUs::addLink(Link link, const char* captionKey, double y) {
    addButton(kWideButton, captionKey, y, [this, link](MenuItem*) {
        showPopup(
            IndividualPopup::createConfirmPopup(this, getStringWithKey("Notice"),
                                                getStringWithKey("It_will_make_you_leave_the_game"),
                                                getStringWithKey("No"), getStringWithKey("YES")),
            link);
    });
}

// Two tags decide: the button's tells whether the player agreed, the popup's tells which link was
// asked about. onNextPopup runs after a refusal too.
void AboutUs::didDismissWithButtonIndex(Node* popup, Node* button) {
    if (tagOf(button) == IndividualPopup::kConfirm) {
        switch (tagOf(popup)) {
            case kGameFanPage: openGameFanPage(); break;
            case kMakerWebSite: openWebPage("URL_NORVIK_WEB_SITE"); break;
            case kMakerFanPage:
                openFanPage("URL_NORVIK_FB_APP_FANS_PAGE", "URL_NORVIK_FANS_PAGE");
                break;
        }
    }
    onNextPopup();
}

}  // namespace emberlyn

#pragma once

#include "support/StageTest.h"
#include "ui/BaseUI.h"
#include "ui/Toolkit.h"

namespace emberlyn {

/// A screen with one button that fills it, and a record of the popups that have closed.
class ProbeScreen final : public BaseUI {
public:
    struct Report {
        int popup;
        int button;
        bool operator==(const Report&) const = default;
    };

    bool init() {
        if (!initMenuScreen()) return false;
        placeButton(this, MenuItem::create(getContentSize(), [this](MenuItem*) { ++presses; }));
        return true;
    }

    void didDismissWithButtonIndex(Node* popup, Node* button) override {
        reports.push_back({tagOf(popup), tagOf(button)});
        onNextPopup();
    }

    int presses = 0;
    std::vector<Report> reports;
};

class UiTest : public StageTest {
protected:
    ProbeScreen* showProbe() { return show(createNode<ProbeScreen>()); }
    static std::string text(const std::string& key) { return getStringWithKey(key); }

    /// Presses a popup's button and returns the tag that the screen hears.
    int answerWith(ProbeScreen* screen, const std::string& captionOrPicture) {
        const std::size_t before = screen->reports.size();
        press(captionOrPicture);
        waitUntil(
            "the popup's report", [&] { return screen->reports.size() > before; }, 1);
        return screen->reports.back().button;
    }
};

}  // namespace emberlyn

#pragma once

#include "ui/BaseUI.h"

namespace emberlyn {

class EditBox;

/// What the settings page and the pages behind it have in common: a parchment panel under the
/// title bar, and the pieces that lie on it.
class SettingsScreen : public BaseUI {
protected:
    static constexpr char kWideButton[] = "pause_btn_on.png";
    static constexpr char kIdPlate[] = "popup_addFriend_box1.png";
    static constexpr Color kPromptColor{63, 31, 0};
    /// The tint of a button that has nothing left to do.
    static constexpr Color kSpentTint{192, 127, 127};

    /// From the top of the screen to the panel.
    static constexpr float kUpperPanelTop = 255;
    static constexpr float kLowerPanelTop = 262;

    bool initPage(const char* titleKey, float panelTop);
    /// Back to the settings page, unless overridden.
    virtual void onBackPressed();

    Sprite* panel() const { return panel_; }

    // Each lies in the panel's middle, at that fraction of its height.

    void addButton(const char* picture, const char* captionKey, double y, MenuCallback callback);
    EditBox* addEntry(Size frameSize, double y, int maxLength);

private:
    Sprite* panel_ = nullptr;
};

}  // namespace emberlyn

#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace emberlyn {

class Menu;
class MenuItemSprite;
class Sprite;
class WidgetLayer;

/// A box with one button that opens over the orb board. It is a child of the heads-up display,
/// which it keeps locked while it is open, and takes only the first press.
class BaseGamePlayAlert : public Node {
public:
    /// Locks `hud`, the alert's parent, then places the box and fades it in.
    void popOut(WidgetLayer& hud);

protected:
    bool init(const std::string& boxPicture, const std::string& buttonTitle);
    void addCloseButton();
    /// Adds a centred yellow line to the box, `belowTop` points under its upper edge.
    void addHeading(const std::string& text, float fontSize, Size area, float belowTop);
    /// Adds running text to the box, inside its margins.
    void addBodyText(const std::string& text, float fontSize, float height, float centreY);

    /// Only once the alert has popped out.
    WidgetLayer& widgetLayer() const { return *hud_; }
    Sprite& box() const { return *box_; }
    MenuItemSprite& button() const { return *button_; }

    /// Called at the press itself, of the main button or of the close button.
    virtual void onPressed(bool /*mainButton*/) {}
    /// Called when the box has faded after a press of its main button.
    virtual void onButtonPressFinished() = 0;

private:
    void fadeOutAlert(bool mainButton);

    WidgetLayer* hud_ = nullptr;
    Sprite* box_ = nullptr;
    Menu* menu_ = nullptr;
    MenuItemSprite* button_ = nullptr;
    MenuItemSprite* closeButton_ = nullptr;
    bool closing_ = false;
};

}  // namespace emberlyn

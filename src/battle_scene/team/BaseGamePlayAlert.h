#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace emberlyn {

class Label;
class Menu;
class MenuItemSprite;
class Sprite;
class WidgetLayer;

/// A box with one button that opens over the orb board. It is a child of the heads-up display,
/// which it keeps locked while it is open, and takes only the first press.
class BaseGamePlayAlert : public Node {
public:
    /// Locks the heads-up display, then places the box and fades it in.
    virtual void popOut();

protected:
    bool init(const std::string& boxPicture, const std::string& buttonTitle);
    void addCloseButton();
    /// Adds a centred yellow line to the box, `belowTop` points under its upper edge.
    void addHeading(const std::string& text, float fontSize, Size area, float belowTop);
    /// Adds running text to the box, inside its margins, for the caller to place.
    Label* addBodyText(const std::string& text, float fontSize, float height);

    WidgetLayer& widgetLayer() const;
    Sprite& box() const { return *box_; }
    MenuItemSprite& button() const { return *button_; }

    /// Called at the press itself, of either button.
    virtual void onPressed() {}
    /// Called when the box has faded after a press of its main button.
    virtual void onButtonPressFinished() = 0;

private:
    void onButtonPressed();
    void dismiss();
    void fadeOutAlert(std::function<void()> then);
    /// Everything that is drawn: opacity does not pass from a node to its children.
    std::vector<Node*> visibleParts() const;

    Sprite* box_ = nullptr;
    Menu* menu_ = nullptr;
    MenuItemSprite* button_ = nullptr;
    MenuItemSprite* closeButton_ = nullptr;
    bool closing_ = false;
};

}  // namespace emberlyn

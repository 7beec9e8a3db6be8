#pragma once

#include <string>

#include "engine/widgets/MenuItem.h"
#include "ui/Style.h"

namespace emberlyn {

/// The game's button: one picture that clicks when touched and darkens while held. The functions
/// below the class make the usual kinds.
class CustomMenuItemSprite final : public MenuItemSprite {
public:
    /// Without a callback the button does nothing.
    static Ref<CustomMenuItemSprite> create(const Ref<Node>& picture, MenuCallback callback = {},
                                            Tag tag = kNoTag);

    /// The colour at rest.
    void setOriginalColor(Color color);

    void selected() override;
    void unselected() override;

    /// "" for a silent button, as in a menu that makes its own sounds.
    std::string clickSoundName = style::kClickSound;

private:
    void tint(Color color);

    Color restColor_ = kWhite;
};

Ref<CustomMenuItemSprite> pictureButton(const std::string& picture, Tag tag, MenuCallback callback);
/// A light picture, such as style::kLongButton, with a dark caption in its middle.
Ref<CustomMenuItemSprite> goldButton(const std::string& picture, const std::string& caption,
                                     Tag tag, MenuCallback callback, float fontSize = 34);
/// The round cross, with the cancel sound.
Ref<CustomMenuItemSprite> closeButton(Tag tag, MenuCallback callback);

/// Puts the item into a menu of its own at the parent's origin, and returns the item. For
/// several items, add one Menu and use placeAt.
MenuItem* placeButtonAt(Node* parent, const Ref<MenuItem>& item, Point position);
/// The same at fractions of the parent's size.
MenuItem* placeButton(Node* parent, const Ref<MenuItem>& item, double x = 0.5, double y = 0.5);

/// A member function as a button's callback: `handler(this, &MainPage::onButtonPressed)`.
template <class Owner, class Class, class Sender>
MenuCallback handler(Owner* owner, void (Class::*member)(Sender*)) {
    return [owner, member](MenuItem* item) { (owner->*member)(item); };
}
template <class Owner, class Class>
MenuCallback handler(Owner* owner, void (Class::*member)()) {
    return [owner, member](MenuItem*) { (owner->*member)(); };
}

}  // namespace emberlyn

#pragma once

#include <functional>

#include "engine/widgets/MenuItem.h"

namespace emberlyn {

class Sprite;
class Teammate;
class WidgetLayer;

/// A teammate's portrait as a button. Holding it shows the teammate's information box; a charged
/// portrait waits a moment first, so that a tap to use the skill does not flash the box.
class TeammateMenuItemSprite final : public MenuItemSprite {
public:
    static Ref<TeammateMenuItemSprite> create(const Ref<Sprite>& icon, std::function<void()> onTap);

    void selected() override;
    void unselected() override;

private:
    Teammate& teammate() const;
    WidgetLayer* widgetLayer() const;
    void showTeammateInfoDialog();
};

}  // namespace emberlyn

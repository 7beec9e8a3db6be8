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
    static Ref<TeammateMenuItemSprite> create(Teammate& teammate, const Ref<Sprite>& icon,
                                              std::function<void()> onTap);
    bool init(Teammate& teammate, const Ref<Sprite>& icon, std::function<void()> onTap);

    void selected() override;
    void unselected() override;

private:
    Teammate& teammate() const { return *teammate_; }
    /// Null while the teammate stands in no battle.
    WidgetLayer* widgetLayer() const;
    void showTeammateInfoDialog();

    Teammate* teammate_ = nullptr;
};

}  // namespace emberlyn

/*
 * Turns press and release of a portrait into showing and dismissing the information box, which the
 * widget layer of the teammate's game owns. The tap itself goes to the onTap callback given at
 * creation.
 */
#include "battle_scene/team/TeammateMenuItemSprite.h"

#include "battle/Game.h"
#include "battle/team/Teammate.h"
#include "battle_scene/WidgetLayer.h"
#include "engine/scene/Sprite.h"

namespace emberlyn {
namespace {

constexpr char kHoldTimer[] = "hold";
constexpr float kHoldTime = 0.1f;

}  // namespace

Ref<TeammateMenuItemSprite> TeammateMenuItemSprite::create(Teammate& teammate,
                                                           const Ref<Sprite>& icon,
                                                           std::function<void()> onTap) {
    return createNode<TeammateMenuItemSprite>(teammate, icon, std::move(onTap));
}

bool TeammateMenuItemSprite::init(Teammate& teammate, const Ref<Sprite>& icon,
                                  std::function<void()> onTap) {
    teammate_ = &teammate;
    return MenuItemSprite::init(icon, [onTap = std::move(onTap)](MenuItem*) { onTap(); });
}

void TeammateMenuItemSprite::selected() {
    // Only a charged portrait waits for kHoldTime; any other shows the box at the press.
    if (teammate().isActiveSkillActive) {
        scheduleOnce(kHoldTimer, kHoldTime, [this] { showTeammateInfoDialog(); });
    } else {
        showTeammateInfoDialog();
    }
}

void TeammateMenuItemSprite::unselected() {
    // A release within 0.1 seconds must cancel the timer, or the box would open after the finger
    // has left. The dismissal also runs when no box was opened.
    unschedule(kHoldTimer);
    if (WidgetLayer* widgets = widgetLayer()) widgets->dismissTeammateInfoDialog();
}

void TeammateMenuItemSprite::showTeammateInfoDialog() {
    if (WidgetLayer* widgets = widgetLayer()) widgets->showTeammateInfoDialog(&teammate());
}

WidgetLayer* TeammateMenuItemSprite::widgetLayer() const {
    const Game* game = teammate_->getGame();
    return game ? game->getWidgetLayer() : nullptr;
}

}  // namespace emberlyn

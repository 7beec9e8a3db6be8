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

Ref<TeammateMenuItemSprite> TeammateMenuItemSprite::create(const Ref<Sprite>& icon,
                                                           std::function<void()> onTap) {
    return createNode<TeammateMenuItemSprite>(icon,
                                              [onTap = std::move(onTap)](MenuItem*) { onTap(); });
}

void TeammateMenuItemSprite::selected() {
    if (teammate().isActiveSkillActive) {
        scheduleOnce(kHoldTimer, kHoldTime, [this] { showTeammateInfoDialog(); });
    } else {
        showTeammateInfoDialog();
    }
}

void TeammateMenuItemSprite::unselected() {
    unschedule(kHoldTimer);
    if (WidgetLayer* widgets = widgetLayer()) widgets->dismissTeammateInfoDialog();
}

void TeammateMenuItemSprite::showTeammateInfoDialog() {
    if (WidgetLayer* widgets = widgetLayer()) widgets->showTeammateInfoDialog(&teammate());
}

Teammate& TeammateMenuItemSprite::teammate() const {
    return *findAncestor<Teammate>();
}

WidgetLayer* TeammateMenuItemSprite::widgetLayer() const {
    const Game* game = Game::of(this);
    return game ? game->getWidgetLayer() : nullptr;
}

}  // namespace emberlyn

/*
 * Keeps a column of effect icons in step with the game data without cutting off a pulse. A refresh
 * stores its request and rebuilds at once, or polls until the pulses are over. The rebuild empties
 * the board and hands over to the subclass's addRows, which comes back through addIcon.
 */
#include "battle_scene/enemies/EffectIconBoard.h"

#include <algorithm>

#include "battle/GameData.h"
#include "battle/save/GameSaveManager.h"
#include "battle_scene/GamePlayAnimation.h"
#include "data/TextHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Label.h"
#include "ui/Layout.h"

namespace emberlyn {
namespace {

constexpr int kPulseAction = GamePlayAnimation::kSkillIconPulseTag;
constexpr char kPulseWait[] = "pulseWait";

}  // namespace

void EffectIconBoard::refresh(bool animateLast, GameData* data) {
    // The battle is saved now, even if the icons have to wait.
    if (data->gameState == GameState::PlayerTurn) GameSaveManager::saveGameWithData(data);
    // A later refresh overwrites a waiting request, so one rebuild serves both. The data must live
    // until then.
    animateLast_ = animateLast;
    data_ = data;
    if (!haveAnimatingIcons()) return refreshAction();
    schedule(kPulseWait, 0.01f, [this] {
        if (!haveAnimatingIcons()) refreshAction();
    });
}

void EffectIconBoard::refreshAction() {
    // Ends the polling, which would otherwise rebuild the board every 0.01 s.
    unschedule(kPulseWait);
    // The list holds plain pointers to children, so it is emptied before they go.
    icons_.clear();
    removeAllChildren();
    addRows(*data_, animateLast_);
}

void EffectIconBoard::useAnimationByTag(int index) {
    for (Sprite* icon : icons_) {
        // No early exit, since one effect can have several icons.
        if (icon->getTag() != index) continue;
        // Only an earlier pulse is stopped: an icon that is still fading in must get to the end.
        icon->stopActionByTag(kPulseAction);
        icon->runAction(GamePlayAnimation::getSkillIconUsingAnimation());
    }
}

bool EffectIconBoard::haveAnimatingIcons() const {
    return std::ranges::any_of(icons_,
                               [](Sprite* icon) { return icon->hasActionWithTag(kPulseAction); });
}

Ref<Sprite> EffectIconBoard::createIcon(int picture) {
    return spriteOrBlank("gamePlay_icon_activeSkill" + iToS(picture) + ".png");
}

void EffectIconBoard::addIcon(const Ref<Sprite>& icon, const std::string& turns, float numberX,
                              bool animate) {
    icons_.push_back(addChild(icon));
    Node* number = placeAt(
        this, LabelAtlas::create(turns, "gamePlay_text_CoinNumber_all.png", {kDigitWidth, 28}, '0'),
        {numberX, icon->getPositionY()}, anchor::kLeft);
    if (!animate) return;
    appear(*icon);
    if (number) appear(*number);
}

void EffectIconBoard::appear(Node& node) {
    node.setOpacity(0);
    node.runAction(act::sequence(act::delay(0.1f), act::fadeIn(0.1f)));
}

}  // namespace emberlyn

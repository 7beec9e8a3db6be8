#include "battle_scene/score/MonsterScoreNode.h"

#include <algorithm>
#include <string>

#include "battle/enemies/Monster.h"
#include "battle_scene/Scatter.h"
#include "battle_scene/score/DigitRow.h"
#include "engine/actions/Actions.h"

namespace emberlyn {

using namespace act;

namespace {

constexpr float kScale = 1.2f;
/// Between the enemies of a wave; a number may reach halfway into it.
constexpr float kEnemyGap = 5;

}  // namespace

bool MonsterScoreNode::init(const Monster* monster) {
    monsterSize_ = {monster->getPictureWidth(), monster->getPictureHeight()};
    setScale(kScale);
    digits_ = addChild(DigitRow::create("gamePlay_text_hitNumberLight.png", "0123456789"));
    return true;
}

void MonsterScoreNode::updateAttackScore(int damage) {
    damage_ = damage;
    const std::string text = std::to_string(damage);
    int spread = static_cast<int>(monsterSize_.width * 0.5 * 0.7);
    // Neighbouring enemies stand close, and they are often hit at once: a number keeps within its
    // own enemy's width all the way, and a number wider than that is made smaller. Each number
    // takes the scale that it needs, whatever the one before it needed.
    setScale(kScale);
    if (monsterSize_.width > 0) {
        const float room = monsterSize_.width + kEnemyGap;
        const float width = digits_->getCellWidth() * text.size() * kScale;
        if (width > room) setScale(kScale * room / width);
        spread = std::min(spread, static_cast<int>((room - std::min(width, room)) / 2));
    }
    const Point home = getPosition();
    const Point offset{scatter(spread), scatter(static_cast<int>(monsterSize_.height * 0.5 * 0.6))};
    setPosition(home + offset);

    digits_->setText(text);
    digits_->setOpacity(0);
    digits_->runAction(sequence(fadeIn(0.4f), delay(1.6f), fadeOut(0.4f)));
    runAction(sequence(delay(0.2f), moveTo(0.6f, home - offset), delay(1.5f), removeSelf()));
}

}  // namespace emberlyn

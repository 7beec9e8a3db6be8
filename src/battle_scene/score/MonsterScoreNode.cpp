#include "battle_scene/score/MonsterScoreNode.h"

#include "battle/enemies/Monster.h"
#include "battle_scene/Scatter.h"
#include "battle_scene/score/DigitRow.h"
#include "engine/actions/Actions.h"

namespace emberlyn {

using namespace act;

bool MonsterScoreNode::init(const Monster* monster) {
    monsterSize_ = {monster->getPictureWidth(), monster->getPictureHeight()};
    setScale(1.2f);
    digits_ = addChild(DigitRow::create("gamePlay_text_hitNumberLight.png", "0123456789"));
    return true;
}

void MonsterScoreNode::updateAttackScore(int damage) {
    damage_ = damage;
    const Point home = getPosition();
    const Point offset{scatter(static_cast<int>(monsterSize_.width * 0.5 * 0.7)),
                       scatter(static_cast<int>(monsterSize_.height * 0.5 * 0.6))};
    setPosition(home + offset);

    digits_->setText(std::to_string(damage));
    digits_->setOpacity(0);
    digits_->runAction(sequence(fadeIn(0.4f), delay(1.6f), fadeOut(0.4f)));
    runAction(sequence(delay(0.2f), moveTo(0.6f, home - offset), delay(1.5f), removeSelf()));
}

}  // namespace emberlyn

// The balls that fly from the board to the team, and between the team and the enemies.

#include "battle/board/Grid33.h"
#include "battle/enemies/Monster.h"
#include "battle/team/Teammate.h"
#include "battle_scene/GamePlayAnimation.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "ui/Layout.h"

namespace emberlyn {

using namespace act;

namespace {

Sprite* addBall(const Grid33& panel, Point start, Color color) {
    Sprite* ball =
        placeAt(panel.getEnergyBallBatchNode(), spriteOrBlank("gamePlay_effect_hit2.png"), start);
    ball->setColor(color);
    return ball;
}

/// The flight of a ball on the player's side: first upward, then over to its end.
struct Arc {
    Point start;
    Point end;
    // Height of the second control point: it pulls the curve upward, but the ball need not reach
    // it.
    float crestY;
    float seconds;
    float endScale;
};

// The ball waits unseen, then fades in, flies and shrinks at once. It is removed before onArrival
// runs, so the callback finds it gone.
void launch(const Grid33& panel, Attribute attribute, const Arc& arc, float wait,
            const Ref<Action>& onArrival) {
    Sprite* ball = addBall(panel, arc.start, Grid33::getPowerBallColorWithAttribute(attribute));
    ball->setOpacity(0);
    // Straight above the start, a fifth of the way up: from y 100 to 600 this is 200. The ball
    // therefore leaves upward before it turns towards its end.
    const Point rise{arc.start.x, arc.start.y + (arc.end.y - arc.start.y) * 0.2f};
    const Point crest{(arc.start.x + arc.end.x) / 2, arc.crestY};
    ball->runAction(
        sequence(delay(wait),
                 spawn(fadeIn(0.1f), easeOut(bezierTo(arc.seconds, rise, crest, arc.end), 1.5f),
                       scaleTo(arc.seconds, arc.endScale)),
                 removeSelf(), onArrival));
}

// The point hit is asked for anew with each call and turned from the enemy's own coordinates into
// the world's. With the end at y 600, a crestFactor of 1.1 puts the crest at 660, above the
// target, and 1 puts it level with it.
Arc arcToMonster(const Teammate* teammate, const Monster* monster, float crestFactor) {
    const Point end = monster->convertToWorldSpace(monster->getRandomPosition());
    return {teammate->getPosition(), end, end.y * crestFactor, 0.35f, 0.5f};
}

}  // namespace

void GamePlayAnimation::powerBallFromPanelToTeammateAnimation(const Grid33& panel,
                                                              Teammate* teammate, Point start,
                                                              Attribute attribute,
                                                              Callback onArrival, float wait) {
    // The crest lies 250 above the teammate, so the ball comes down onto the portrait from above.
    const Point end = teammate->getPosition();
    launch(panel, attribute, {start, end, end.y + 250, 0.4f, 0.7f}, wait,
           notify(std::move(onArrival)));
}

void GamePlayAnimation::teammateNormalAttackMonsterAnimation(const Grid33& panel,
                                                             Teammate* teammate, Monster* monster,
                                                             Attribute attribute,
                                                             Callback onArrival, float wait) {
    launch(panel, attribute, arcToMonster(teammate, monster, 1.1f), wait,
           notify(std::move(onArrival)));
}

void GamePlayAnimation::activeSkillSingleAttackAnimation(const Grid33& panel, Teammate* teammate,
                                                         Monster* monster, Attribute attribute,
                                                         Callback onArrival, float wait) {
    launch(panel, attribute, arcToMonster(teammate, monster, 1), wait,
           notify(std::move(onArrival)));
}

void GamePlayAnimation::monsterNormalAttackPlayerAnimation(const Grid33& panel, Monster* monster,
                                                           Callback onArrival, float wait) {
    // The shake is asked for at once, whatever the wait of the ball.
    monster->playShakeEffect(0);
    const Point end = panel.getHPBarFrame()->getPosition();
    Point bend = monster->getWorldCentre();
    if (std::abs(bend.x - end.x) <= 10) bend.x += 50;  // A ball never falls in a straight line.
    // The bend lies 60 percent of the way down: with the enemy's centre at y 800 and the bar at
    // 200 it is at 440.
    bend.y -= (bend.y - end.y) * 0.6f;
    // Unlike in launch, the ball is not hidden first, so it can be seen at the enemy during the
    // wait. The end serves as second control point too, which leaves the bend alone to shape the
    // curve.
    addBall(panel, monster->getPosition(),
            Grid33::getMonsterPowerBallColorWithAttribute(monster->monsterAttribute))
        ->runAction(sequence(
            delay(wait), spawn(easeOut(bezierTo(0.2f, bend, end, end), 0.8f), scaleTo(0.2f, 0.5f)),
            removeSelf(), notify(std::move(onArrival))));
}

}  // namespace emberlyn

// The enemies' turn and the preemptive phase: one enemy after the other chooses a skill and uses
// it.

#include <algorithm>

#include "app/SoundHelper.h"
#include "battle/BattleNotifications.h"
#include "battle/Game.h"
#include "battle/GameData.h"
#include "battle/board/Grid33.h"
#include "battle/board/JoinAttributePanelLayer.h"
#include "battle/enemies/ESkillManager.h"
#include "battle/enemies/EnemyRules.h"
#include "battle/enemies/MonsterLayer.h"
#include "battle/enemies/PSkillManager.h"
#include "battle/enemies/SkillTable.h"
#include "battle/skills/TeammateSkillManager.h"
#include "battle/team/Teammate.h"
#include "battle_scene/team/GamePlayTeammatesBar.h"
#include "data/RandomHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/MenuItem.h"
#include "ui/Layout.h"
#include "ui/NodeHelper.h"

namespace emberlyn {
namespace {

using enemy_rules::LeaderGuard;
using skill_table::Overloaded;

/// Between a skill's caption and its effect, and between one enemy and the next.
constexpr float kBeat = 0.5f;

// Makes one guard for each leader that has a leader skill, so the list may hold fewer guards than
// there are leaders, or none. The last field tells whether the leader's skill covers this
// attacker.
std::vector<LeaderGuard> guardsAgainst(const Monster& attacker, const Game& game) {
    std::vector<LeaderGuard> guards;
    for (const Teammate* leader : game.getTeammatesBar()->getLeaders()) {
        if (const TeammateSkillManager* skill = leader->getLeaderSkillManager()) {
            guards.push_back({skill->getLeaderSkillSubType(), skill->getAffectedFactor(),
                              skill->isMonsterAttributeInAffectedMonsterAttributes(attacker)});
        }
    }
    return guards;
}

void playSound(const std::string& name) {
    SoundHelper::sharedInstance().playSoundEffect(name);
}

}  // namespace

// Takes the living enemies once, so the order of a phase stays fixed while it runs over several
// delayed actions. The index starts at -1 because nextActor() steps forward before it reads.
void MonsterLayer::beginActing() {
    const std::vector<Monster*> alive = getAllAliveMonsters();
    actingMonsters_.assign(alive.begin(), alive.end());
    actingMonsterIndex_ = -1;
}

// With two enemies the index goes 0, 1 and then 2, which empties the list and gives null. Further
// calls give null too, until beginActing() fills the list again. An enemy that died since then is
// still returned, so a caller that cares has to check.
Monster* MonsterLayer::nextActor() {
    if (++actingMonsterIndex_ < std::ssize(actingMonsters_)) {
        return actingMonsters_[actingMonsterIndex_].get();
    }
    actingMonsters_.clear();
    return nullptr;
}

// Starts the button's pulse, the caption and the wait for `effect` together. The pulse takes 0.1 +
// 0.8 + 0.1 = 1 second, so with a delay of one beat the effect comes while the button is still
// enlarged.
void MonsterLayer::announceSkill(Monster& monster, const std::string& description, float delay,
                                 std::function<void()> effect) {
    monster.getMonsterBtn()->runAction(act::sequence(act::easeIn(act::scaleTo(0.1f, 1.5f), 2),
                                                     act::delay(0.8f),
                                                     act::easeOut(act::scaleTo(0.1f, 1), 2)));
    showESkillDialog(description);
    runAction(act::after(delay, std::move(effect)));
}

// The caption grows, stays and shrinks within 0.2 + 0.7 + 0.1 = 1 second, as long as the button's
// pulse, and then removes itself.
void MonsterLayer::showESkillDialog(const std::string& text) {
    Node* dialog = addChild(NodeHelper::createESkillDialog(text), 1);
    dialog->setPosition(getWidth() / 2, getHeight() - 120);
    dialog->setScale(0);
    dialog->runAction(act::sequence(act::easeIn(act::scaleTo(0.2f, 1), 2), act::delay(0.7f),
                                    act::easeOut(act::scaleTo(0.1f, 0), 2), act::removeSelf()));
}

std::string MonsterLayer::getSuggestedESkill(const Monster& monster) const {
    return enemy_rules::suggestESkill(monster, *data_);
}

std::string MonsterLayer::getSuggestedPSkill(const Monster& monster) const {
    return enemy_rules::suggestPSkill(monster, *data_, PSkillManager::getInstance());
}

void MonsterLayer::checkMonstersWillAttack() {
    controlPanel().resetHPEffectScore();
    // With nobody to act, the acting list is not touched and the turn ends after one beat.
    if (attackingMonstersCount() == 0) {
        runAction(act::after(kBeat, [this] { game_->onOneWholeTurnFinished(); }));
        return;
    }
    // Counts only the turns that get past the check above, not the quiet ones.
    ++data_->totalTurnHaveMonsterAttackInOneWave;
    beginActing();
    runAction(act::after(kBeat, [this] { onMonsterStartAttack(); }));
}

// Handles one enemy for each call. endAction() calls it again for the next one, so the turn is a
// chain of delayed calls and not a loop.
void MonsterLayer::onMonsterStartAttack() {
    Monster* monster = nextActor();
    for (; monster; monster = nextActor()) {
        // Once the player has fallen, the remaining enemies lose their attack one by one and the
        // list runs out.
        if (data_->getCurrentHP() <= 0) monster->willAttack = false;
        // An enemy may have died after the list was made, for example from a counter strike.
        if (monster->isAlive() && monster->willAttack) break;
    }
    // Does not end the turn: endAction() does that, and only while both sides still stand.
    if (!monster) return;

    const std::string name = getSuggestedESkill(*monster);
    // Noted after the choice, so while a skill is being chosen the record holds only the enemy's
    // earlier ones.
    monster->usedESkillInfo.insert(name);
    // The delayed effect below keeps this pointer, so the skill must outlive the wait.
    const ESkill* skill = &enemy_rules::eSkillNamed(name, ESkillManager::getInstance());
    if (std::holds_alternative<NormalAttackESkill>(skill->kind) ||
        std::holds_alternative<UnknownESkill>(skill->kind)) {
        // A plain attack shows no caption.
        useESkill(*monster, *skill);
        return endAction(*monster, kBeat);
    }
    // A rest waits two beats before and none after, any other announced skill one before and one
    // after. Both take 1 second in all.
    const bool rests = std::holds_alternative<RestESkill>(skill->kind);
    announceSkill(*monster, skill->description, rests ? 2 * kBeat : kBeat, [=, this] {
        useESkill(*monster, *skill);
        endAction(*monster, rests ? 0 : kBeat);
    });
}

// Carries out the skill at once; the waiting around it belongs to onMonsterStartAttack() and
// endAction(). A new kind in the variant needs a handler here, or the visit does not compile.
void MonsterLayer::useESkill(Monster& monster, const ESkill& skill) {
    const auto normalAttack = [&] { attackPlayer(monster, monster.attack, 1, true); };
    std::visit(
        Overloaded{
            [&](const NormalAttackESkill&) { normalAttack(); },
            [&](const UnknownESkill&) { normalAttack(); },
            [](const RestESkill&) {},
            [&](const BigHitESkill& big) {
                attackPlayer(monster, enemy_rules::scaled(monster.attack, big.damageFactor), 1,
                             true);
            },
            [&](const MultipleHitESkill& multiple) {
                playSound("sfx_quest_monMultiAtk.m4a");
                // The factor sets the strength of each single hit, not of all hits together.
                attackPlayer(monster, enemy_rules::scaled(monster.attack, multiple.damageFactor),
                             multiple.hitCount, true);
                playMultipleHitSparks();
            },
            [&](const DirectHitESkill& direct) {
                // Takes the number from the table as it is: neither the enemy's attack nor the
                // reduction plays a part.
                attackPlayer(monster, direct.hpDamage, 1, false);
            },
            [&](const SelfRecoverESkill& recover) {
                playSound("sfx_quest_healing.m4a");
                monster.setCurrentHP(
                    enemy_rules::healed(monster.getCurrentHP(), monster.hp, recover.recoverFactor));
                monster.updateHPBarShouldAnimate(true);
            },
            [&](const OrbsChangeESkill& change) {
                controlPanel()
                    .getJoinAttributePanelLayer()
                    ->transformGridPointsFromAttributeToAttribute(change.changeFrom,
                                                                  change.changeTo);
            },
            [&](const HealPlayerESkill& heal) { healPlayer(heal.healFactor); },
            [&](const RegenOrbsESkill& regen) {
                addTileRegenBuffer(regen.regenType, regen.regenFactor, regen.regenTurn, true);
            },
        },
        skill.kind);
}

// Applies the hits one by one and then reports them as a single attack. Counters, HP bar and
// damage number work with the total and run once, however many hits there were.
void MonsterLayer::attackPlayer(Monster& monster, int damage, int hits, bool reducible) {
    const std::vector<LeaderGuard> guards = guardsAgainst(monster, *game_);
    const int oldHP = data_->getCurrentHP();
    for (int i = 0; i < hits; ++i) {
        const int hit =
            reducible ? enemy_rules::reducedDamage(damage, monster, guards, *data_) : damage;
        // Stored after each hit, because the rules read the HP from the battle data and the next
        // hit has to start from what this one left.
        data_->setCurrentHP(enemy_rules::hpAfterHit(hit, guards, *data_));
    }
    // Measured on the HP and not summed from the hits, so it is what the player really lost. If a
    // hit of 800 takes the HP from 500 to 1, this is 499.
    const int taken = oldHP - data_->getCurrentHP();

    // A player who has fallen strikes back in neither way.
    if (data_->getCurrentHP() > 0) {
        controlPanel().checkShouldExecuteActiveCounterStrikeBuffer(&monster, taken);
        // Checked again because the counter strike just above may have killed the attacker. The
        // count serves as a yes or no, so two such leaders still cause one notification.
        if (monster.isAlive() &&
            std::ranges::count(guards, LeaderSkillSubType::CounterAttack, &LeaderGuard::subType)) {
            using namespace battle_notification;
            NotificationCenter::sharedInstance().post(
                kOneMonsterAttackFinished,
                Dictionary{{kMonsterKey, monster.getTag()}, {kPerMonsterAttackKey, taken}});
        }
    }

    controlPanel().updateHPBarWithHP(data_->getCurrentHP());
    // The number shown grows over the attacks: after losses of 200 and 300 the second attack shows
    // 500.
    turnDamageTaken_ += taken;
    controlPanel().monsterAttackPlayerEffectAction(turnDamageTaken_, &monster);
}

void MonsterLayer::playMultipleHitSparks() {
    constexpr int kColumns = 10;
    Sprite* frame = controlPanel().getHPBarFrame();
    for (int column = 0; column < kColumns; ++column) {
        for (int i = 0; i < 4; ++i) {
            // Column 0 lies at 0.9 to 1.0 and column 9 at 0 to 0.1. With delays that grow from 0.2
            // to 0.65 seconds, the sparks sweep from the right end to the left.
            const float x =
                randRange(0, 0.1f) + static_cast<float>(kColumns - 1 - column) / kColumns;
            Sprite* spark = placePicture(
                frame, i % 2 == 0 ? "gamePlay_effect_hit2.png" : "gamePlay_effect_hit1.png", x,
                randRange(0, 1));
            spark->setZOrder(1);
            // Invisible at first, or the spark would show during its delay.
            spark->setOpacity(0);
            spark->runAction(
                act::sequence(act::delay(column * 0.05f + 0.2f),
                              act::spawn(act::scaleTo(0.1f, randRange(0, 1.5f)), act::fadeIn(0.1f)),
                              act::fadeOut(0.1f), act::removeSelf()));
        }
    }
}

void MonsterLayer::endAction(Monster& monster, float pause) {
    // Cleared before the count below, so that this enemy no longer holds the turn open.
    monster.willAttack = false;
    // When either side has fallen, the control panel ends the wave or the battle instead.
    if (attackingMonstersCount() == 0 && aliveMonstersCount() > 0 && data_->getCurrentHP() > 0) {
        // Nothing may stay pending: it would run into the next turn of a quick player.
        actingMonsters_.clear();
        game_->onOneWholeTurnFinished();
    } else if (pause > 0) {
        // Also taken when a side has fallen. onMonsterStartAttack() then finds nobody able to act,
        // empties the list and stops.
        runAction(act::after(pause, [this] { onMonsterStartAttack(); }));
    } else {
        onMonsterStartAttack();
    }
}

// Uses the same list and index as the attack phase, so the two phases must not overlap.
void MonsterLayer::checkShouldExecutePreemptiveSkill() {
    beginActing();
    onMonsterStartPreemptiveAttack();
}

// Passes over enemies without a usable skill with no delay. At the first one that has a skill it
// leaves the loop, and the delayed effect calls this method again to go on with the next enemy.
void MonsterLayer::onMonsterStartPreemptiveAttack() {
    while (Monster* monster = nextActor()) {
        // The pointer leads into the manager's static table, so it is still good when the delayed
        // effect runs.
        const PSkill* skill = PSkillManager::getInstance().getPSkill(getSuggestedPSkill(*monster));
        if (!skill || std::holds_alternative<UnknownPSkill>(skill->kind)) continue;
        announceSkill(*monster, skill->description, kBeat, [=, this] {
            usePSkill(*monster, *skill);
            runAction(act::after(kBeat, [this] { onMonsterStartPreemptiveAttack(); }));
        });
        return;
    }
    // Reached once, by the call that finds no more enemies; at once if none has a skill.
    game_->startWave();
}

void MonsterLayer::usePSkill(Monster& monster, const PSkill& skill) {
    JoinAttributePanelLayer* board = controlPanel().getJoinAttributePanelLayer();
    std::visit(
        Overloaded{
            // An unknown kind is never announced; see above.
            [](const UnknownPSkill&) {},
            [](const RestPSkill&) {},
            [&](const HpToAmountPSkill& toAmount) { lowerPlayerHPTo(monster, toAmount.amount); },
            [&](const HpToRatioPSkill& toRatio) {
                // A share of the full HP, not of what is left. With 2000 in full and a ratio of
                // 0.5 the goal is 1000: a player at 1500 loses 500, one at 800 loses nothing.
                lowerPlayerHPTo(monster, enemy_rules::scaled(data_->totalBufferHP, toRatio.ratio));
            },
            [&](const HealPlayerPSkill& heal) { healPlayer(heal.healFactor); },
            [&](const OrbsChangePSkill& change) {
                board->transformGridPointsFromAttributeToAttribute(change.changeFrom,
                                                                   change.changeTo);
            },
            [&](const AllOrbsChangePSkill& changeAll) {
                board->transformAllGridPointsToAttributes(changeAll.changeToList);
            },
            [&](const RegenOrbsPSkill& regen) {
                addTileRegenBuffer(regen.regenType, regen.regenFactor, regen.regenTurn, false);
            },
        },
        skill.kind);
}

// Can only lower the HP. A player already at or below `hp` keeps it, and no effect is shown.
void MonsterLayer::lowerPlayerHPTo(Monster& monster, int hp) {
    const int lost = data_->getCurrentHP() - hp;
    if (lost <= 0) return;
    setPlayerHP(hp);
    controlPanel().showHPPlusMinusEffectWithScore(lost, false, 0, true, false);
    controlPanel().monsterAttackPlayerEffectAction(lost, &monster);
}

void MonsterLayer::healPlayer(float factor) {
    playSound("sfx_quest_healing.m4a");
    const int oldHP = data_->getCurrentHP();
    const int newHP = enemy_rules::healed(oldHP, data_->totalBufferHP, factor);
    // The sound has played by now, but a heal that changes nothing shows no number.
    if (newHP == oldHP) return;
    setPlayerHP(newHP);
    // Passed as a skill's heal, or the leaders' heal of this turn would be added to the number.
    controlPanel().showHPPlusMinusEffectWithScore(std::abs(newHP - oldHP), true, 0, false, true);
}

// The score is reset here, so callers show their plus or minus number after this call, not before.
void MonsterLayer::setPlayerHP(int hp) {
    data_->setCurrentHP(hp);
    controlPanel().resetHPEffectScore();
    controlPanel().updateHPBarWithHP(hp);
}

void MonsterLayer::addTileRegenBuffer(Attribute attribute, float factor, int turns,
                                      bool countsThisTurn) {
    // The buffer takes its factor in per cent: 0.5 becomes 50.
    auto buffer = BufferToPlayer::createTileRegenBuffer("", turns, factor * 100, {attribute});
    // True for a skill of the enemies' turn, false for a preemptive one. It is set before the
    // buffer is handed over.
    buffer.isNewAddedByMonster = countsThisTurn;
    data_->addBufferToPlayer(buffer);
    refreshBufferToPlayerIcon(true);
}

}  // namespace emberlyn

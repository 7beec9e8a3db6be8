/*
 * Carries a player's turn from the runs of the path to the end of the attack. collectRun sums
 * attack and heal while the path is drawn. score then starts a chain in which each step schedules
 * the next: heals, ordinary combos, extra combos and the skills' multipliers, after which the game
 * is told. attack makes the hits, waits for per-round leader skills, gives any heal still owed and
 * ends the turn. The steps share runs_, the sums in the battle data, the heal already given and
 * the count of pending strikes, which reset clears.
 */
#include "battle/board/PlayerTurn.h"

#include <algorithm>

#include "battle/BattleNotifications.h"
#include "battle/CorvaneFormula.h"
#include "battle/Game.h"
#include "battle/GameData.h"
#include "battle/board/BoardRules.h"
#include "battle/board/Grid33.h"
#include "battle/board/JoinAttributePanelLayer.h"
#include "battle/board/OrbBoardView.h"
#include "battle/board/OrbDealing.h"
#include "battle/board/TurnRules.h"
#include "battle/enemies/Monster.h"
#include "battle/enemies/MonsterLayer.h"
#include "battle/skills/LeaderSkillSubType.h"
#include "battle/skills/TeammateSkillManager.h"
#include "battle/team/Teammate.h"
#include "battle_scene/GamePlayAnimation.h"
#include "battle_scene/WidgetLayer.h"
#include "battle_scene/score/TemmateScoreNode.h"
#include "battle_scene/team/GamePlayTeammatesBar.h"
#include "engine/actions/Actions.h"
#include "engine/services/NotificationCenter.h"

namespace emberlyn {

using namespace battle_notification;

namespace {

constexpr float kHealDelay = 0.5f;
constexpr float kComboInterval = 0.4f;
constexpr float kExtraComboInterval = 0.5f;
constexpr float kHitInterval = 0.15f;
/// From the start of the last hit until its effects have played.
constexpr float kHitsSettle = 1.35f;

/// One timer serves every way to the end of the turn, so that it ends once.
constexpr char kFinishTimer[] = "finish";

void post(const char* name, const Value& payload = {}) {
    NotificationCenter::sharedInstance().post(name, payload);
}

// The sum is formed in double, so the addition itself cannot overflow an int.
void addSaturating(int& total, double amount) {
    total = truncateToInt(total + amount);
}

bool attacksWith(const Teammate& teammate, const PlayerAttack& run) {
    return !teammate.isEmpty() && teammate.haveAttribute(run.attribute);
}

// The pointers still belong to the battle data, and empty places in the team are left out.
template <class Predicate>
std::vector<Teammate*> teammatesWhere(const GameData& data, Predicate predicate) {
    std::vector<Teammate*> found;
    for (const auto& teammate : data.teammates) {
        if (!teammate->isEmpty() && predicate(*teammate)) found.push_back(teammate.get());
    }
    return found;
}

bool bonusApplies(const TeammateSkillManager& skill, const PlayerAttacks& runs, int comboNumber) {
    // The nth combo is made by the nth run.
    const auto count = static_cast<size_t>(comboNumber);
    // A ComboQuantity skill that asks for 4 applies at combo 4 and later, but not at 3. The two
    // attribute kinds judge only the runs made up to this combo, and other kinds give no bonus
    // here.
    switch (skill.getLeaderSkillSubType()) {
        case LeaderSkillSubType::ComboQuantity:
            return comboNumber >= skill.getLeaderAttributeSkillComboQuantity();
        case LeaderSkillSubType::SpecificAttributeAttack:
            return skill.areLeaderSkillAllSpecificAttributesInPlayerAttacksWithRange(runs, count);
        case LeaderSkillSubType::AttributeTypeQuantity:
            return skill.areLeaderSkillPlayerAttacksEqualOrMoreThanAttributeTypeQuantityWithRange(
                runs, count);
        default: return false;
    }
}

}  // namespace

Ref<PlayerTurn> PlayerTurn::create(Grid33& panel, Game& game) {
    return createNode<PlayerTurn>(panel, game);
}

bool PlayerTurn::init(Grid33& panel, Game& game) {
    panel_ = &panel;
    game_ = &game;
    // The data comes from the panel, so the board and the turn work on the same state.
    data_ = panel.getGameData();
    return true;
}

std::vector<TeammateSkillManager*> PlayerTurn::leaderSkills() const {
    const GamePlayTeammatesBar* bar = game().getTeammatesBar();
    std::vector<TeammateSkillManager*> skills;
    for (const Teammate* leader : {bar->getLeader(), bar->getFriendLeader()}) {
        TeammateSkillManager* skill = leader ? leader->getLeaderSkillManager() : nullptr;
        // Either leader may be missing, and both may share one manager. Listing it once keeps its
        // factor from being multiplied in twice.
        if (skill && std::ranges::count(skills, skill) == 0) skills.push_back(skill);
    }
    return skills;
}

bool PlayerTurn::hasLeaderSkill(LeaderSkillSubType subType) const {
    return std::ranges::count(leaderSkills(), subType,
                              &TeammateSkillManager::getLeaderSkillSubType) > 0;
}

// Balls already in flight are dealt with by the count that resetTeammatesScore raises.
void PlayerTurn::reset() {
    cleanup();
    resetTeammatesScore();
    runs_.clear();
    data_->playerHPToAdd = skillHeal_ = appliedOrbHeal_ = pendingPerRoundAttacks_ = 0;
}

void PlayerTurn::resetTeammatesScore() {
    // Callbacks handed to the panel's effects remember this count and do nothing if it has changed
    // since.
    ++resetCount_;
    for (const auto& teammate : data_->teammates) {
        teammate->resetTeammateAttack();
        if (auto* score = panel_->getTeammateScoreNode(teammate)) score->resetShouldAnimated(true);
    }
}

// Collecting runs.

void PlayerTurn::collectRun(const PlayerAttack& run) {
    // The run's indices count in the live path, so this must be called while its points are still
    // there.
    const Point middle =
        midpointOf(run, data_->pointsWithIDs(data_->allRemainedTouchedPtsOrderInOneTurn));
    for (const auto& member : data_->teammates) {
        if (!attacksWith(*member, run)) continue;
        const auto onArrival = [this, run, teammate = member.get(), turn = resetCount_] {
            // The ball was sent before a reset, and its run must not count in the new turn.
            if (turn != resetCount_) return;
            for (const BufferToPlayer& buffer : data_->buffersToPlayer) {
                if (buffer.bufferType == BufferToPlayerType::AttackAll) {
                    panel_->showBufferInUse(buffer);
                }
            }
            addRunToTeammate(run, *teammate);
            showAttackScore(*teammate, 0);
        };
        // The run counts for the teammate when its ball arrives.
        GamePlayAnimation::powerBallFromPanelToTeammateAnimation(*panel_, member, middle,
                                                                 run.attribute, onArrival, 0);
    }
    // The heal is added at once and once for the run, without waiting for any ball.
    addSaturating(data_->playerHPToAdd, healOfRun(run, data_->totalTeammateBufferRecovery));
}

void PlayerTurn::addRunToTeammate(const PlayerAttack& run, Teammate& teammate) {
    bool buffered = false;
    for (const BufferToPlayer& buffer : data_->buffersToPlayer) {
        if (buffer.bufferType == BufferToPlayerType::AttackAll) {
            buffered = buffer.affectsTeammate(teammate);
        }
    }
    // One long run is enough: shorter runs that follow leave the flag set.
    if (buffered || run.length >= kAttackAllLength) teammate.shouldAttackAllMonsters = true;
    addSaturating(teammate.totalAttack, attackOfRun(run, teammate.baseAttack));
    // Keeps the plain sum of the runs. applyCombo works from it at every combo, while totalAttack
    // takes the multiplied result.
    teammate.attributeAttack = teammate.totalAttack;
}

void PlayerTurn::recountCollectedRuns() {
    // A save may fall between the report of a run, the landing of its ball and its leaving the live
    // path, so the saved sums cannot be carried on. The runs still in that path are reported again.
    for (const auto& teammate : data_->teammates) teammate->resetTeammateAttack();
    data_->playerHPToAdd = 0;

    const std::span<const GridPoint> order = data_->allTouchedPtsOrderInOneTurn;
    // The live points are the tail of the whole order. With 12 points touched and 4 still live,
    // the first 8 are cut into runs again. The minimum keeps the subtraction from going below
    // zero.
    const size_t live = std::min(order.size(), data_->allRemainedTouchedPtsOrderInOneTurn.size());
    for (const PlayerAttack& run : touchedOrderToPlayerAttacks(order.first(order.size() - live))) {
        for (const auto& teammate : data_->teammates) {
            if (attacksWith(*teammate, run)) addRunToTeammate(run, *teammate);
        }
        // Adds the same amounts as collectRun, but at once and without balls.
        addSaturating(data_->playerHPToAdd, healOfRun(run, data_->totalTeammateBufferRecovery));
    }
}

void PlayerTurn::showAttackScore(Teammate& teammate, float delay) {
    TemmateScoreNode* score = panel_->getTeammateScoreNode(&teammate);
    if (!score) return;
    // The value is taken now, not when the delay ends. comboProgress works out its combos in one
    // go, so by then totalAttack already holds a later result.
    runAction(act::after(
        delay, [score, value = teammate.totalAttack] { score->updateAttackScore(value); }));
}

// Heal and combos.

void PlayerTurn::score(const PlayerAttacks& runs) {
    // Combos read this copy by number, and extra combos append to it.
    runs_ = runs;
    game().getWidgetLayer()->disableAllUI();
    // Must come before skillHeal_ is tested below: a heal added later through
    // accumulateSkillRecoverHP would not be shown in this step.
    if (hasLeaderSkill(LeaderSkillSubType::RecoverPerRound)) {
        const std::vector<int> ids = pointIDsOf(data_->allTouchedPtsOrderInOneTurn);
        post(kReadyToAddHP, Dictionary{{kTurnOrderKey, Array(ids.begin(), ids.end())}});
    }
    panel_->dimWholeScreen(true);
    if (skillHeal_ < 1) return healFromOrbs();

    panel_->showHPPlusMinusEffectWithScore(skillHeal_, true, kHealDelay, true, true);
    // The HP rises as the number appears. The heal is not recorded, so the orbs' heal that follows
    // is still given in full.
    runAction(act::after(kHealDelay, [this] { increaseHPPerCombo(skillHeal_, false); }));
    runAction(act::after(1, [this] { healFromOrbs(); }));
}

void PlayerTurn::accumulateSkillRecoverHP(int amount) {
    addSaturating(skillHeal_, amount);
}

void PlayerTurn::healFromOrbs() {
    if (const int heal = data_->playerHPToAdd; heal > 0) {
        panel_->showHPPlusMinusEffectWithScore(heal, true, kHealDelay, true, false);
        // This is the heal before any combo. Each combo later raises it, and increaseHPPerCombo
        // adds only the difference.
        runAction(act::after(kHealDelay, [this, heal] { increaseHPPerCombo(heal, true); }));
        for (const BufferToPlayer& buffer : data_->buffersToPlayer) {
            if (buffer.bufferType == BufferToPlayerType::RecoveryUp)
                panel_->showBufferInUse(buffer);
        }
    }
    // The flash also runs when there is nothing to heal, since its end is what starts the combos.
    // The check drops a flash that outlasts a reset.
    panel_->flash([this, turn = resetCount_] {
        if (turn == resetCount_) comboProgress();
    });
}

/// `amount` is the turn's heal so far, of which only the part not yet given is added.
void PlayerTurn::increaseHPPerCombo(int amount, bool recorded) {
    // If 100 has been given and a combo raises the heal to 125, 25 is added. The sum is formed in
    // double, so it cannot overflow an int on the way.
    data_->setCurrentHP(truncateToInt(double(data_->getCurrentHP()) + amount - appliedOrbHeal_));
    panel_->updateHPBarWithHP(data_->getCurrentHP());
    if (recorded) appliedOrbHeal_ = amount;
}

void PlayerTurn::comboProgress() {
    // A teammate takes part in every ordinary combo if any one run has an attribute of theirs.
    const std::vector<Teammate*> attackers = teammatesWhere(*data_, [this](const Teammate& member) {
        return std::ranges::any_of(runs_,
                                   [&](const auto& run) { return attacksWith(member, run); });
    });
    const bool heals = data_->playerHPToAdd > 0;
    // Leaves time for the plain heal before the first combo changes it.
    float delay = heals ? kComboInterval : 0;
    if (!shouldComboProgress(runs_.size(), heals, !attackers.empty())) {
        return runAction(act::after(delay + 0.2f, [this] { updateSkillAttackScore(); }));
    }

    int number = 1;
    for (const PlayerAttack& run : runs_) {
        game().getTeammatesBar()->highLightLeaderSkillAttributeBarWithAttribute(run.attribute,
                                                                                delay);
        // The first run is no combo, so it gets no mark and takes no time.
        if (number >= 2) {
            const Point mark = comboMarkPosition(run, data_->allTouchedPtsOrderInOneTurn, number);
            markComboWithPosition(mark, number, delay, false);
            // Totals change during this loop. Only the marks, numbers and HP wait for their delay.
            applyCombo(number, attackers, delay);
            delay += kComboInterval;
        }
        ++number;
    }
    // The number is now one past the last run, that of the first extra combo. Four runs give three
    // marks, 1.2 s of delay without a heal, and a start at 5.
    runAction(act::after(delay + 0.2f, [this, number] { extraComboProgress(number, number); }));
}

/// The orbs dealt along the path may form runs of their own, and so may those dealt in their place.
void PlayerTurn::extraComboProgress(int startNumber, int number) {
    // The ids stay the same from step to step, but the orbs at them are read again, since the step
    // before replaced some.
    const std::vector<GridPoint> path = data_->pointsWithIDs(data_->extraComboRegenOrder);
    const PlayerAttacks found = touchedOrderToPlayerAttacks(path);
    // The limit counts from the first extra number: with a start of 5, the last one allowed is 5 +
    // kMaxExtraCombos - 1.
    if (found.empty() || number >= startNumber + kMaxExtraCombos) return updateSkillAttackScore();

    // Only the first run is used in a step. The path is cut again in the next one, when new orbs
    // may have joined with old ones.
    const PlayerAttack& run = found.front();
    // Must come before the combo is marked, which looks up the run by its number.
    runs_.push_back(run);
    JoinAttributePanelLayer* board = panel_->getJoinAttributePanelLayer();
    board->getView()->flashExtraComboLines(run);
    int index = run.startIndex;
    // The chance of a repeat depends on startNumber, so it does not rise from one extra combo to
    // the next.
    for (Attribute orb : dealExtraComboOrbs(*data_, run.length, startNumber)) {
        board->transformGridPointToAttributeWithBlink(path[index++].pointID, orb);
    }

    game().getTeammatesBar()->highLightLeaderSkillAttributeBarWithAttribute(run.attribute, 0);
    markComboWithPosition(comboMarkPosition(run, path, number), number, 0, true);
    // An extra run adds no attack of its own. It raises the multiplier for everyone who already
    // has an attack, whatever the run's attribute.
    const auto hasAttack = [](const Teammate& member) { return member.totalAttack > 0; };
    applyCombo(number, teammatesWhere(*data_, hasAttack), 0);
    runAction(act::after(kExtraComboInterval,
                         [=, this] { extraComboProgress(startNumber, number + 1); }));
}

void PlayerTurn::applyCombo(int number, const std::vector<Teammate*>& attackers, float delay) {
    if (data_->playerHPToAdd > 0) {
        const int heal =
            CorvaneFormula::getMultipliedAttackWithComboNum(data_->playerHPToAdd, number);
        panel_->showHPPlusMinusEffectWithScore(heal, true, delay, false, false);
        runAction(act::after(delay, [this, heal] { increaseHPPerCombo(heal, true); }));
    }
    for (Teammate* teammate : attackers) {
        teammate->totalAttack =
            CorvaneFormula::getMultipliedAttackWithComboNum(teammate->attributeAttack, number);
        showAttackScore(*teammate, delay);
    }
}

void PlayerTurn::markComboWithPosition(Point position, int number, float delay, bool extra) {
    // Needs run number `number` to be in runs_ already. Both factors are fixed now, before later
    // combos extend the list.
    const float multiplier = runs_[number - 1].multiplier;
    const float leaderFactor = leaderFactorAtCombo(number);
    runAction(act::after(delay, [=, this] {
        GamePlayAnimation::controlPanelMarkComboAnimation(panel_, position, number, multiplier,
                                                          leaderFactor, extra);
    }));
}

// The leaders' factors multiply: 1.5 and 2 give 3, and no bonus gives 1. The result is for the
// combo mark, while boostAttack takes its factors from the teammate.
float PlayerTurn::leaderFactorAtCombo(int number) const {
    float factor = 1;
    for (const TeammateSkillManager* skill : leaderSkills()) {
        if (bonusApplies(*skill, runs_, number)) factor *= skill->getAffectedFactor();
    }
    return factor;
}

// The skills' multipliers.

void PlayerTurn::updateSkillAttackScore() {
    using enum LeaderSkillSubType;
    panel_->getJoinAttributePanelLayer()->getView()->fadeOutAllLines();
    // Posted before the attacks are boosted, because a leader factor set after that would come too
    // late for this turn.
    if (hasLeaderSkill(ComboQuantity)) {
        post(kMarkComboFinished, Dictionary{{kComboKey, runs_.size()}});
    }
    // One message serves both kinds of skill, even when the two leaders have one each.
    if (hasLeaderSkill(SpecificAttributeAttack) || hasLeaderSkill(AttributeTypeQuantity)) {
        post(kMarkComboFinished, Dictionary{{kAllAttacksKey, attacksToValue(runs_)}});
    }

    bool anyGrew = false;
    // The operator does not short-circuit, so every teammate is boosted even after one has grown.
    for (const auto& teammate : data_->teammates) anyGrew |= boostAttack(*teammate);
    // Bonuses that last one turn are taken off only now that boostAttack has used them.
    for (TeammateSkillManager* skill : leaderSkills()) {
        if (isPerTurnBonus(skill->getLeaderSkillSubType())) skill->unBufferLeaderSkill();
    }
    // Leaves time to see the raised numbers, if there are any.
    runAction(act::after(anyGrew ? 0.5f : 0,
                         [this] { game().onPlayerOrderTeammateAnimationFinished(); }));
}

bool PlayerTurn::boostAttack(Teammate& teammate) {
    const int boosted = boostedAttack(teammate.totalAttack, teammate.baseAttack,
                                      teammate.leaderSkillBufferAttackFactor,
                                      teammate.activeSkillBufferAttackFactor);
    // An unchanged attack shows neither a new number nor the buffers in use.
    if (boosted == teammate.totalAttack) return false;
    teammate.totalAttack = boosted;
    showAttackScore(teammate, 0);
    for (const BufferToPlayer& buffer : data_->buffersToPlayer) {
        if (buffer.bufferType == BufferToPlayerType::AttackUp && buffer.affectsTeammate(teammate)) {
            panel_->showBufferInUse(buffer);
        }
    }
    return true;
}

// The attack.

void PlayerTurn::attack() {
    // Comes before the hits because they read each enemy's current defence at once.
    game().getMonsterLayer()->checkShouldexecuteDebuffersForAllMonsters();

    float delay = 0;
    for (const auto& teammate : data_->teammates) {
        if (teammate->totalAttack <= 0) continue;
        // Chosen anew for each teammate, after the hits of those before have taken their HP.
        const std::vector<Monster*> targets = targetsOf(*teammate);
        for (Monster* monster : targets) {
            const int attack = CorvaneFormula::getMultipliedAttackWithAttributeRelation(
                teammate->totalAttack, teammate->getAttackAttribute(), monster->monsterAttribute,
                *data_);
            hit(*teammate, *monster, attack, delay);
        }
        // A teammate's hits on several enemies start together, and the next teammate follows 0.15
        // s later. One without a target takes no time.
        if (!targets.empty()) delay += kHitInterval;
    }
    // Three attacking teammates start at 0, 0.15 and 0.3 s, and the turn goes on at 0.45 + 1.35 =
    // 1.8 s. Without hits there is nothing to wait for.
    runAction(act::after(delay > 0 ? delay + kHitsSettle : 0,
                         [this] { onAllTeammatesFinishedAttack(); }));
}

std::vector<Monster*> PlayerTurn::targetsOf(const Teammate& teammate) const {
    const MonsterLayer* layer = game().getMonsterLayer();
    // A teammate who attacks all ignores the chosen target. Otherwise the targeted enemy comes
    // before the automatic choice, and the list is empty if there is neither.
    if (teammate.shouldAttackAllMonsters) return layer->getAllAliveMonsters();
    Monster* target = layer->getTargetedMonster();
    if (!target) target = layer->getAutoTargetMonsterWithTeammate(&teammate);
    return target ? std::vector{target} : std::vector<Monster*>{};
}

/// The enemy loses its HP at once, so that the next teammate does not aim at one already doomed.
void PlayerTurn::hit(Teammate& teammate, Monster& monster, int attack, float delay) {
    // Only the defence is applied here. attack has already worked in the attributes, and a leader
    // skill's damage is used as it was passed.
    const int damage =
        CorvaneFormula::getMultipliedAttackWithMonsterDefense(attack, monster.currentDefend);
    const Attribute attribute = teammate.getAttackAttribute();
    monster.reduceHPBy(damage);
    // The number and the bar wait for the ball to land, and the enemy dies when its bar is empty.
    const auto onLanding = [layer = game().getMonsterLayer(), target = &monster, damage,
                            attribute] {
        layer->showDamageAtMonster(target, damage);
        layer->playMonsterBeingNormalHitEffect(target, attribute);
    };
    GamePlayAnimation::teammateNormalAttackMonsterAnimation(*panel_, &teammate, &monster, attribute,
                                                            onLanding, delay);
}

void PlayerTurn::onAllTeammatesFinishedAttack() {
    // The turn itself counts as pending until every leader has answered, so that the heal step
    // comes once, whether no skill strikes or two do.
    ++pendingPerRoundAttacks_;
    // If two skills strike during this post, the count goes from 1 to 3. The call below takes off
    // the turn's own share, and each strike takes off one when its hits have settled.
    if (hasLeaderSkill(LeaderSkillSubType::AttackPerRound)) post(kPerRoundAttackFinished);
    addPlayerHPProgress();
}

void PlayerTurn::executePerRoundAttackLeaderSkill(Teammate& teammate, int damage) {
    const std::vector<Monster*> targets = game().getMonsterLayer()->getAllAliveMonsters();
    // Returns before counting itself as pending, so the turn does not wait for a strike that never
    // happens.
    if (targets.empty()) return;
    float delay = 0;
    for (Monster* monster : targets) {
        hit(teammate, *monster, damage, delay);
        // Unlike in attack, the enemies are struck one after another.
        delay += kHitInterval;
    }
    ++pendingPerRoundAttacks_;
    runAction(act::after(delay + kHitsSettle, [this] { addPlayerHPProgress(); }));
}

void PlayerTurn::addPlayerHPProgress() {
    // Only the last of the pending callers goes on to the heal and the end of the turn.
    if (--pendingPerRoundAttacks_ > 0) return;
    const int heal = data_->playerHPToAdd;
    // Covers an orb heal that has not been given in full, for a player who is below full HP. One
    // already raised by combos is at least this large and is not given again.
    const bool healOwed =
        heal > 0 && appliedOrbHeal_ < heal && data_->getCurrentHP() < data_->totalBufferHP;
    if (healOwed) increaseHPPerCombo(heal, true);
    // Waits longer when a heal was given, so that the bar can be seen to move.
    scheduleOnce(kFinishTimer, healOwed ? 0.8f : 0.1f, [this] { finishAfterCaptures(); });
}

void PlayerTurn::finishAfterCaptures() {
    const MonsterLayer* layer = game().getMonsterLayer();
    // Captures hold up the end only once no enemy is left alive.
    if (layer->aliveMonstersCount() > 0 || !layer->isCapturingMonsters()) {
        return game().onAllTeammatesFinishedAttack();
    }
    // Looks every 0.1 s whether the captures are done.
    schedule(kFinishTimer, 0.1f, [this, layer] {
        if (layer->isCapturingMonsters()) return;
        // Uses the same timer name, so this single call takes the place of the repeated check.
        scheduleOnce(kFinishTimer, 0.1f, [this] { game().onAllTeammatesFinishedAttack(); });
    });
}

void PlayerTurn::onOneCounterAttackFinished() {
    MonsterLayer* layer = game().getMonsterLayer();
    // Nothing to do while a strike is pending, since addPlayerHPProgress will end the turn, or
    // while an enemy lives or the player has no HP left.
    if (pendingPerRoundAttacks_ > 0 || layer->aliveMonstersCount() > 0 ||
        data_->getCurrentHP() <= 0) {
        return;
    }
    // The wait for captures leads to the end of the turn by itself, so the timer below must not be
    // set as well.
    if (layer->isCapturingMonsters()) return finishAfterCaptures();
    scheduleOnce(kFinishTimer, 1.1f, [layer] { layer->toNexTurn(); });
}

}  // namespace emberlyn

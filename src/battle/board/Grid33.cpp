/*
 * Puts the orb board, the team's HP bar, the score numbers and the effects on one panel, and links
 * them with the rest of the battle. Touches and paths are left to the board, and runs, scores and
 * attacks to the turn object, so many methods just pass a call on. What is worked out here is
 * mainly the showing of HP and the upkeep of the player's buffers. The true HP is in data_; the
 * bar and the numbers follow through delayed actions and may lag behind it, and the team's death
 * is reported by the bar's update, not by the change in the data.
 */
#include "battle/board/Grid33.h"

#include "app/SoundHelper.h"
#include "battle/BattleNotifications.h"
#include "battle/CorvaneFormula.h"
#include "battle/Game.h"
#include "battle/GameData.h"
#include "battle/board/JoinAttributePanelLayer.h"
#include "battle/board/PlayerTurn.h"
#include "battle/board/TeamHPBar.h"
#include "battle/enemies/Monster.h"
#include "battle/enemies/MonsterLayer.h"
#include "battle/team/Teammate.h"
#include "battle/team/TeammateActiveSkillActivateEffectLayer.h"
#include "battle_scene/GamePlayAnimation.h"
#include "battle_scene/enemies/BufferToPlayerBoard.h"
#include "battle_scene/score/PlayerHpEffectScoreNode.h"
#include "battle_scene/score/TemmateScoreNode.h"
#include "battle_scene/team/GamePlayTeammatesBar.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/services/NotificationCenter.h"

namespace emberlyn {

namespace {

enum ZOrder { kSkillShowZ, kBarZ, kBoardZ, kFlashZ };

// Added to a teammate's own tag both when its score node is made and when it is looked up: a
// teammate tagged 3 has the node tagged 1003.
constexpr int kScoreNodeTagBase = 1000;
constexpr int kGlowingAction = 1;

}  // namespace

Ref<Grid33> Grid33::create(GameData* data, bool restored, Game& game) {
    return createNode<Grid33>(data, restored, game);
}

bool Grid33::init(GameData* data, bool restored, Game& game) {
    data_ = data;
    game_ = &game;
    // The background comes first because it sets panelSize_, from which the HP bar and the dimmer
    // are laid out.
    buildBackground();
    buildHPBar();
    buildBoard(restored);
    buildEffects();
    buildScoreNodes();
    turn_ = addChild(PlayerTurn::create(*this, game));
    // The bar shows the HP it was made with. Its first report waits for the leader skills.
    return true;
}

void Grid33::buildBackground() {
    Sprite* background = addChild(Sprite::create("gamePlay_magicCircle_bg.png"), kBoardZ);
    background->setAnchorPoint({0, 0});
    panelSize_ = background->getContentSize();

    glow_ = addChild(Sprite::create("gamePlay_magicCircle_effect3.png"), kBoardZ);
    glow_->setPosition(panelSize_.center() - Point(0, 16));
    glow_->setOpacity(0);
    flash_ = addChild(Sprite::create("gamePlay_magicCircle_effect1.png"), kFlashZ);
    flash_->setPosition(panelSize_.center() - Point(0, 12));
    flash_->setOpacity(0);
}

void Grid33::buildHPBar() {
    hpBar_ = addChild(TeamHPBar::create(data_, panelSize_.at(0.5, 1)), kBarZ);
    hpEffectScore_ = addChild(PlayerHpEffectScoreNode::create(data_), kBarZ);
    hpEffectScore_->setPosition(getHPBarFrame()->getPosition());
}

void Grid33::buildBoard(bool restored) {
    board_ = addChild(JoinAttributePanelLayer::create(data_, restored, *this, *game_), kBoardZ);
    const Size boardSize(panelSize_.width, panelSize_.height - 30);
    dimmer_ = addChild(LayerColor::create({kBlack, 170}, boardSize), kBoardZ);
}

void Grid33::buildEffects() {
    comboGlyphs_ =
        addChild(SpriteBatch::create("gamePlay_magicCircle_text_comboNumber.png"), kBoardZ);
    extraComboGlyphs_ =
        addChild(SpriteBatch::create("gamePlay_magicCircle_text_comboNumber2.png"), kBoardZ);
    energyBalls_ = addChild(SpriteBatch::create("gamePlay_effect_hit2.png"), kBoardZ);
    skillShow_ = addChild(TeammateActiveSkillActivateEffectLayer::create(*game_), kSkillShowZ);
}

void Grid33::buildScoreNodes() {
    for (const auto& teammate : data_->teammates) {
        // An empty slot gets no score node, so a lookup for it finds nothing, which is why
        // showRestoredAttackScores tests the result before using it.
        if (teammate->isEmpty()) continue;
        addChild(TemmateScoreNode::create(teammate), kBarZ, kScoreNodeTagBase + teammate->getTag())
            ->setPosition(teammate->getPosition());
    }
}

Color Grid33::getPowerBallColorWithAttribute(Attribute attribute) {
    switch (attribute) {
        case Attribute::Fire: return {255, 40, 40};
        case Attribute::Water: return {70, 70, 255};
        case Attribute::Wood: return {0, 255, 0};
        case Attribute::Dark: return kBlack;
        case Attribute::Heart: return {255, 192, 203};
        default: return kWhite;
    }
}

Color Grid33::getMonsterPowerBallColorWithAttribute(Attribute attribute) {
    return getPowerBallColorWithAttribute(attribute);
}

TemmateScoreNode* Grid33::getTeammateScoreNode(const Teammate* teammate) const {
    return getChildByTag<TemmateScoreNode>(kScoreNodeTagBase + teammate->getTag());
}

Sprite* Grid33::getHPBarFrame() const {
    return hpBar_->getFrame();
}

Node* Grid33::getComboBatchNode(bool extraCombo) const {
    return extraCombo ? extraComboGlyphs_ : comboGlyphs_;
}

float Grid33::getViewHeight() const {
    return getHPBarFrame()->getBoundingBox().maxY();
}

float Grid33::getCurrentHPPercentage() const {
    return TeamHPBar::percentageOf(data_->getCurrentHP(), data_->totalBufferHP);
}

void Grid33::playerOrderTeammateAnimationPerAttack(const PlayerAttack& run) {
    turn_->collectRun(run);
}

void Grid33::playerOrderTeammateAnimationWithAttacks(const PlayerAttacks& runs) {
    turn_->score(runs);
}

void Grid33::teammatesAttackMonstersAnimation() {
    turn_->attack();
}

void Grid33::recountCollectedRuns() {
    turn_->recountCollectedRuns();
}

void Grid33::clearTouchPointOrder() {
    board_->clearTouchPointOrder();
    turn_->reset();
}

void Grid33::resetTeammatesScore() {
    turn_->resetTeammatesScore();
}

void Grid33::resetHPEffectScore() {
    hpEffectScore_->reset();
}

void Grid33::showRestoredAttackScores() {
    for (const auto& teammate : data_->teammates) {
        TemmateScoreNode* score = getTeammateScoreNode(teammate);
        if (score && teammate->attributeAttack > 0) {
            score->updateAttackScore(teammate->attributeAttack);
        }
    }
}

void Grid33::accumulateSkillRecoverHP(int amount) {
    turn_->accumulateSkillRecoverHP(amount);
}

void Grid33::executePerRoundAttackLeaderSkill(Teammate* teammate, int damage) {
    turn_->executePerRoundAttackLeaderSkill(*teammate, damage);
}

void Grid33::updateHPBarWithHP(int hp, float delay, bool force) {
    // The HP is fixed at the call, not read when the action fires, so hits with different delays
    // each show their own step down.
    runAction(act::after(delay, [this, hp, force] {
        // A bar at zero takes no more reports, so hits landing after the fatal one do not report
        // the death again and a late heal does not lift it. Bringing the bar back from zero needs
        // `force`.
        if (hpBar_->getShownPercentage() <= 0 && !force) return;
        hpBar_->moveTo(hp);
        // The team falls only when its bar has been told so: the enemies' hits land one by one.
        if (hp <= 0) game_->onPlayerDead();

        using namespace battle_notification;
        // Read after the move and cut to a whole percent, so 49.9 is posted as 49.
        const int percentage = static_cast<int>(hpBar_->getShownPercentage());
        NotificationCenter::sharedInstance().post(kHPPercentageDidChange,
                                                  Dictionary{{kPercentageKey, percentage}});
    }));
}

void Grid33::showHPPlusMinusEffectWithScore(int amount, bool plus, float delay, bool sound,
                                            bool isSkillHeal) {
    // The skill heal is read now: by the time the number shows, the next turn may have begun.
    const double skillHeal = plus && !isSkillHeal ? turn_->getSkillHeal() : 0;
    // A heal of 120 with a skill heal of 30.7 shows as 150, as the sum is cut once. When the
    // amount is itself the skill heal, `isSkillHeal` keeps it from being counted twice. Only the
    // number is shown here; the bar needs its own call.
    runAction(act::after(delay, [this, shown = truncateToInt(amount + skillHeal), plus, sound] {
        hpEffectScore_->updateTotalLife(shown, plus);
        if (plus && sound) SoundHelper::sharedInstance().playSoundEffect("sfx_quest_healing.m4a");
    }));
}

void Grid33::touchCountDown(bool on) {
    if (!on) return hpBar_->stopTouchTimer();
    hpBar_->startTouchTimer(data_->touchCountDownSecond, [this] { board_->touchEndedAction(); });
}

void Grid33::checkShouldExecuteActiveCounterStrikeBuffer(Monster* monster, int damage) {
    for (const BufferToPlayer& buffer : data_->buffersToPlayer) {
        // Life is tested for each buffer, so a monster that falls to one strike is not struck by
        // the next. The list must not grow or shrink during this loop, or its iterators would
        // break.
        if (buffer.bufferType == BufferToPlayerType::CounterStrike && monster->isAlive()) {
            buffer.executeCounterStrikeBufferToMonster(*this, *monster, damage);
        }
    }
}

void Grid33::onOneCounterAttackFinished() {
    turn_->onOneCounterAttackFinished();
}

void Grid33::buffersToPlayerOnOneTurnFinished() {
    const int oldMaximum = data_->totalBufferHP;
    std::vector<BufferToPlayer>& buffers = data_->buffersToPlayer;
    for (auto buffer = buffers.begin(); buffer != buffers.end();) {
        // erase returns the buffer that moved into the gap, so none is skipped: with the second of
        // three gone, the third comes next. onOneTurnFinished is given the whole data but must
        // leave this list alone.
        buffer = buffer->onOneTurnFinished(*data_) ? buffers.erase(buffer) : buffer + 1;
    }
    // A new maximum changes the shown share even when the HP stays: 500 is half of 1000 but 62.5
    // percent of 800.
    if (data_->totalBufferHP != oldMaximum) updateHPBarWithHP(data_->getCurrentHP());
    // Comes after the erasing, so that ended buffers are gone from the list when the icons are
    // refreshed.
    game_->getMonsterLayer()->refreshBufferToPlayerIcon(false);
}

void Grid33::monsterDebuffersOnOneTurnFinished() {
    game_->getMonsterLayer()->refreshMonsterDebufferToAllAliveMonsters();
}

void Grid33::showBufferInUse(const BufferToPlayer& buffer) {
    game_->getMonsterLayer()->getBufferToPlayerBoard()->useAnimationByTag(buffer.index);
}

void Grid33::setPanelTouchEnabled(bool enabled) {
    board_->setTouchEnabled(enabled);
}

void Grid33::addActivePearlStrengthenToAttributes(const std::vector<Attribute>& attributes,
                                                  float percent) {
    board_->addActivePearlStrengthenToAttributes(attributes, percent);
}

void Grid33::playActiveSkillActivateEffect(Teammate* teammate, TeammateActiveSkill* skill) {
    skillShow_->runEffect(teammate, skill);
}

void Grid33::dimWholeScreen(bool dim) {
    GamePlayAnimation::dimControlPanel(dimmer_, dim, 0);
}

void Grid33::backgroundKeepGlowing(bool glow) {
    // A second request leaves the running pulse alone instead of starting it again part of the way
    // through.
    if (glow && glow_->hasActionWithTag(kGlowingAction)) return;
    // The pulse never ends by itself, so it must be stopped before the fade out, or both would set
    // the opacity.
    glow_->stopAllActions();
    if (!glow) return glow_->runAction(act::fadeTo(1, 0));
    // One round takes 7.2 seconds: 1.5 up to 180, 0.2 held, 4 down to 10 and 1.5 waiting.
    glow_->runAction(act::tagged(
        kGlowingAction,
        act::repeatForever(act::sequence(act::easeOut(act::fadeTo(1.5f, 180), 1), act::delay(0.2f),
                                         act::fadeTo(4, 10), act::delay(1.5f)))));
}

void Grid33::flash(std::function<void()> onFinished) {
    GamePlayAnimation::dimControlPanelWithEffect(flash_, std::move(onFinished), 0);
}

// The callback holds a bare pointer, so the monster must live until its ball has landed.
void Grid33::monsterAttackPlayerEffectAction(int damage, Monster* monster) {
    // The HP has gone already; the number, the shaking and the hurt reduction's icon wait for the
    // enemy's ball to land.
    GamePlayAnimation::monsterNormalAttackPlayerAnimation(
        *this, monster, [this, damage, monster] { onMonsterBallLanded(damage, *monster); }, 0);
}

void Grid33::onMonsterBallLanded(int damage, const Monster& monster) {
    SoundHelper::sharedInstance().playSoundEffect("sfx_quest_monAtk" +
                                                  std::to_string(Random::below(5) + 1) + ".m4a");
    // The damage is settled by now; this loop only plays the icon of each reduction that applies
    // to this monster.
    for (const BufferToPlayer& buffer : data_->buffersToPlayer) {
        if (buffer.bufferType == BufferToPlayerType::HurtReduce &&
            buffer.isActiveHurtReducePlayerBufferEffectiveInMonster(monster)) {
            showBufferInUse(buffer);
        }
    }
    hpEffectScore_->updateTotalLife(damage, false);
    playShakeEffect();
    game_->getTeammatesBar()->playShakeEffect();
}

void Grid33::playShakeEffect() {
    GamePlayAnimation::shakeUI(this);
}

}  // namespace emberlyn

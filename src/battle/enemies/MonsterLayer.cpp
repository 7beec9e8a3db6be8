/*
 * Shows the current wave of enemies and runs what happens to them as a group: placing, targeting,
 * debuffs, cooldowns, hit effects and drops. The enemies belong to the wave in GameData, and the
 * layer adds the living ones as children, so most queries filter that wave anew. Setup must come
 * before placing, since sizes and bars exist only after it. In the enemies' turn the layer counts
 * the debuffs, runs them and waits for their reports, then tells the game to go on, or ends the
 * wave once no capture is running. The chosen target is kept in GameData as a flag and a tag, and
 * the rings only display it.
 */
#include "battle/enemies/MonsterLayer.h"

#include <algorithm>

#include "battle/BattleNotifications.h"
#include "battle/CorvaneFormula.h"
#include "battle/Game.h"
#include "battle/GameData.h"
#include "battle/board/Grid33.h"
#include "battle/save/GameSaveManager.h"
#include "battle/team/Teammate.h"
#include "battle_scene/GamePlayAnimation.h"
#include "battle_scene/WidgetLayer.h"
#include "battle_scene/enemies/BufferToPlayerBoard.h"
#include "battle_scene/enemies/GamePlayMonsterStatusBar.h"
#include "battle_scene/score/MonsterScoreNode.h"
#include "battle_scene/team/GamePlayTeammatesBar.h"
#include "data/SettingsKeys.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/services/Settings.h"
#include "engine/widgets/MenuItem.h"
#include "ui/Layout.h"

namespace emberlyn {
namespace {

// These share the layer's tag space with the Batch values and with the enemies, whose tags are
// their positions from 0 up, so the values must not collide. The inner ring's tag is looked up in
// the outer ring instead.
enum ChildTag {
    kParticleBatch = 1008,
    kTargetRing = 1009,
    kTargetRingInner = 1010,
    kBufferBoard = 1014,
    kRelationGraph = 1018,
};

constexpr float kMonsterGap = 5;
constexpr char kCaptureWait[] = "captureWait";

}  // namespace

Ref<MonsterLayer> MonsterLayer::create(GameData* data, Game& game) {
    return createNode<MonsterLayer>(data, game);
}

bool MonsterLayer::init(GameData* data, Game& game) {
    data_ = data;
    game_ = &game;
    buildRelationGraph();
    buildTargetRing();

    addBatch(Batch::CaptureRing1, "gamePlay_drop_effect1.png", 0);
    addBatch(Batch::CaptureRing2, "gamePlay_drop_effect2.png", 0);
    addBatch(Batch::CaptureRing3, "gamePlay_drop_effect1.png", 0);
    addBatch(Batch::CaptureCircle, "gamePlay_drop_effect3.png", 0);
    addBatch(Batch::CaptureGlow, "gamePlay_drop_effect5.png", 2);
    addBatch(Batch::CaptureLaser, "gamePlay_drop_effect4.png", 2);
    addBatch(Batch::CaptureEnergyBall, "gamePlay_effect_hit2.png", 2);
    addBatch(Batch::DarkHit, "gamePlay_hitEffect_dark_all.png", 2);
    addBatch(Batch::WaterHit, "gamePlay_hitEffect_water_all.png", 2);
    addBatch(Batch::WoodHit, "gamePlay_hitEffect_wood_all.png", 2);
    addBatch(Batch::Coin, "gamePlay_coin_sequence.png", 2);
    addChild(SpriteBatch::create("gamePlay_effect_hit2.png"), 2, kParticleBatch);
    addChild(BufferToPlayerBoard::create(*this), 2, kBufferBoard);

    GamePlayAnimation::preloadMonsterOneHitKillIndicator();
    GamePlayAnimation::preloadMonsterLightHitEffectAnimation();
    GamePlayAnimation::preloadMonsterFireHitEffectAnimation();

    // Keeps the background from showing beside the control panel when that shakes.
    addChild(LayerColor::create(Color4(kBlack, 255), {getWidth(), 515}));
    return true;
}

void MonsterLayer::buildRelationGraph() {
    Sprite* graph = placePicture(this, "tutorial_elements.png", 0.08, 0.89);
    graph->setTag(kRelationGraph);
    graph->setScale(0.25f);
    graph->setOpacity(Settings::sharedInstance().getBool(setting::kHideElementRelationGraph) ? 0
                                                                                             : 255);
    // The handler keeps a plain pointer to the graph, so the graph must live as long as the
    // subscription. Hiding works by opacity, which lets the graph stay in place.
    hintSubscription_ = NotificationCenter::sharedInstance().subscribe(
        battle_notification::kHintOnDidChange, [graph](const Value& payload) {
            graph->setOpacity(payload[battle_notification::kHintHideKey].asBool() ? 0 : 255);
        });
}

// The inner ring is a child of the outer one, so moving the outer ring moves both. Both start
// invisible and stay in the tree; showing a target just changes their opacity.
void MonsterLayer::buildTargetRing() {
    Sprite* outer = addChild(spriteOrBlank("gamePlay_monster_focus2.png"), 2, kTargetRing);
    Sprite* inner = placePicture(outer, "gamePlay_monster_focus1.png");
    inner->setTag(kTargetRingInner);
    for (Sprite* ring : {outer, inner}) {
        ring->setScale(0.7f);
        ring->setOpacity(0);
    }
}

// The batch's own value becomes its tag, which is how getBatchNode finds it again.
void MonsterLayer::addBatch(Batch batch, const std::string& picture, int zOrder) {
    addChild(SpriteBatch::create(picture), zOrder, batch);
}

Grid33& MonsterLayer::controlPanel() const {
    return *game_->getControlPanel();
}

// Sets up every enemy of the wave, dead ones included, before placeMonsters reads their pictures
// and bars. Without animation it stops after the layout: the stored target stays and
// oneWaveMonstersDidShow is not called from here.
void MonsterLayer::showMonstersAtCurrentWaveShouldAnimate(bool animate) {
    const GameData::Wave& wave = data_->getCurrentWaveMonsters();
    for (const auto& monster : wave) monster->setup(*this);
    placeMonsters(controlPanel().getViewHeight() + game_->getTeammatesBar()->getTeammateHeight() +
                  5);

    // A lone enemy in the last wave gets a wider bar: a picture 150 wide gives 200 + 40 = 240, one
    // 300 wide gives 340.
    if (data_->currentWave == data_->maxWave && wave.size() == 1) {
        wave[0]->getStatusBar()->reAdjustWidth(std::max(wave[0]->getPictureWidth(), 200.0f) + 40);
    }
    if (!animate) return;

    // A battle resumed just after its target died still carries the choice.
    data_->isAttackTargetSet = false;
    const std::vector<Monster*> monsters = getAllAliveMonsters();
    for (Monster* monster : monsters) {
        std::function<void()> onShown;
        // Only the last living enemy carries the callback. Delays grow with the tag, so its fade
        // also ends last: with tag 2 it starts at 0.8 s and ends at 1.1 s.
        if (monster == monsters.back())
            onShown = [game = game_] { game->oneWaveMonstersDidShow(); };
        monster->checkShouldAddOneHitKillIndicator();
        monster->fadeIn(std::move(onShown), monster->getTag() * 0.4f, 0.3f);
    }
    // With nobody alive there is no fade to carry the callback, so the game is told through an
    // action instead of waiting forever.
    if (monsters.empty()) runAction(act::call([game = game_] { game->oneWaveMonstersDidShow(); }));
}

// Centres the wave as one row standing above baseLine. Dead enemies keep their tag and their space
// in the row but are not added as children, so the living ones stand where they would in a full
// wave.
void MonsterLayer::placeMonsters(float baseLine) {
    const GameData::Wave& wave = data_->getCurrentWaveMonsters();
    // Starting at minus one gap cancels the extra gap the loop adds: widths 100 and 140 give -5 +
    // 105 + 145 = 245. In a layer 640 wide the row then begins at 197.5, with centres at 247.5 and
    // 372.5.
    float rowWidth = -kMonsterGap;
    for (const auto& monster : wave) rowWidth += monster->getPictureWidth() + kMonsterGap;

    float left = (getWidth() - rowWidth) / 2;
    int position = 0;
    for (const auto& monster : wave) {
        const float height = monster->getPictureHeight();
        monster->setTag(position++);
        // The picture's lower edge sits 50 above baseLine, unless a tall picture would then pass
        // the top of the layer; in that case it is lowered until its upper edge touches the top.
        monster->setPosition(left + monster->getPictureWidth() / 2,
                             std::min(baseLine + 50 + height / 2, getHeight() - height / 2));
        left += monster->getPictureWidth() + kMonsterGap;
        if (monster->isAlive()) addChild(monster, 1);
        // The bar's position is relative to its enemy, so subtracting the enemy's height puts all
        // bars of the row on one line, 35 above baseLine.
        monster->getStatusBar()->setPositionY(baseLine + 35 - monster->getPositionY());
    }
}

void MonsterLayer::toNexTurn() {
    game_->onAllMonsterDeadInOneWave();
}

float MonsterLayer::getViewHeight() const {
    return getHeight() - controlPanel().getViewHeight();
}

float MonsterLayer::getViewHeightWithoutTeammateBar() const {
    return getViewHeight() - game_->getTeammatesBar()->getTeammateHeight();
}

// Builds a new list in wave order on each call, so a caller can loop over it while enemies die.
// The pointers do not own the enemies; the wave does.
std::vector<Monster*> MonsterLayer::getAllAliveMonsters() const {
    std::vector<Monster*> alive;
    for (const auto& monster : data_->getCurrentWaveMonsters()) {
        if (monster->isAlive()) alive.push_back(monster.get());
    }
    return alive;
}

int MonsterLayer::aliveMonstersCount() const {
    return static_cast<int>(getAllAliveMonsters().size());
}

int MonsterLayer::attackingMonstersCount() const {
    return static_cast<int>(std::ranges::count(getAllAliveMonsters(), true, &Monster::willAttack));
}

// Compares exactly: None finds just the enemies whose attribute is None, unlike in
// getAllAliveMonstersWithAttributes.
std::vector<Monster*> MonsterLayer::getAllAliveMonstersWithAttribute(Attribute attribute) const {
    auto monsters = getAllAliveMonsters();
    std::erase_if(monsters,
                  [&](Monster* monster) { return monster->monsterAttribute != attribute; });
    return monsters;
}

// Keeps an enemy if one entry of the list fits it. An entry of None fits every enemy, and an empty
// list fits none, so the result is then empty.
std::vector<Monster*> MonsterLayer::getAllAliveMonstersWithAttributes(
    const std::vector<Attribute>& attributes) const {
    auto monsters = getAllAliveMonsters();
    std::erase_if(monsters, [&](Monster* monster) {
        return std::ranges::none_of(attributes, [&](Attribute attribute) {
            return attribute == Attribute::None || attribute == monster->monsterAttribute;
        });
    });
    return monsters;
}

// Goes through the list version, so None counts all living enemies.
int MonsterLayer::numOfMonstersInCurrentWaveWithAttribute(Attribute attribute) const {
    return static_cast<int>(getAllAliveMonstersWithAttributes({attribute}).size());
}

// Compares currentDefend, which broken defence lowers. On a tie the earlier enemy of the wave
// wins: with 300, 120 and 120 it is the second. Null when no living enemy has the attribute.
Monster* MonsterLayer::getWeakestAliveMonsterWithAttribute(Attribute attribute) const {
    const auto monsters = getAllAliveMonstersWithAttribute(attribute);
    return monsters.empty() ? nullptr : std::ranges::min(monsters, {}, &Monster::currentDefend);
}

Monster* MonsterLayer::getAutoTargetMonsterWithTeammate(const Teammate* teammate) const {
    return getAutoTargetMonsterWithAttribute(teammate->getAttackAttribute());
}

// The order of attributes outranks defence: the first attribute in the priority list with a living
// enemy decides, even if an enemy of a later one is weaker. Null when none of the listed
// attributes is present.
Monster* MonsterLayer::getAutoTargetMonsterWithAttribute(Attribute attribute) const {
    for (const Attribute wanted :
         CorvaneFormula::getTeammateAttackAttributePriorityWithTeammateAttribute(attribute)) {
        if (Monster* monster = getWeakestAliveMonsterWithAttribute(wanted)) return monster;
    }
    return nullptr;
}

// Also true when no enemy is alive.
bool MonsterLayer::isDebufferTypeAlreadyInAllAliveMonsters(MonsterDebufferType type) const {
    return std::ranges::all_of(getAllAliveMonsters(), [&](const Monster* monster) {
        return monster->haveDebufferWithType(type);
    });
}

// Counts debuffs, not enemies, and just those of the living, which are the ones
// checkShouldexecuteDebuffersForAllMonsters runs.
int MonsterLayer::totalDebuffersToAllMonstersCount() const {
    size_t count = 0;
    for (const Monster* monster : getAllAliveMonsters()) count += monster->debuffers.size();
    return static_cast<int>(count);
}

// Looks at the whole wave, because an enemy being captured is no longer among the living.
bool MonsterLayer::isCapturingMonsters() const {
    return std::ranges::any_of(data_->getCurrentWaveMonsters(), [](const auto& monster) {
        return monster->captureStatus == CaptureStatus::Running;
    });
}

// The stored index is the enemy's tag. A target that has died gives null here, even while the flag
// is still set.
Monster* MonsterLayer::getTargetedMonster() const {
    if (!data_->isAttackTargetSet) return nullptr;
    for (Monster* monster : getAllAliveMonsters()) {
        if (monster->getTag() == data_->attackTargetIndex) return monster;
    }
    return nullptr;
}

void MonsterLayer::onClickMonster(Monster* monster) {
    // The enemies' buttons are registered after the lock, and so are asked before it.
    if (!monster->isAlive() || game_->getWidgetLayer()->isLocked()) return;
    // Tapping the current target again clears the choice. This must be worked out before the index
    // changes, since getTargetedMonster reads the old one.
    data_->isAttackTargetSet = monster != getTargetedMonster();
    data_->attackTargetIndex = monster->getTag();
    showTargetSpriteAtMonster(monster, data_->isAttackTargetSet);
    // Most other moments cannot be resumed; the next turn's save takes the choice along.
    if (data_->mayPlayerMove()) GameSaveManager::saveGameWithData(data_);
}

// Clears the choice if it points at this enemy, and leaves a choice of another enemy alone.
void MonsterLayer::dropTarget(const Monster& monster) {
    if (!data_->isAttackTargetSet || data_->attackTargetIndex != monster.getTag()) return;
    data_->isAttackTargetSet = false;
    showTargetSpriteAtMonster(&monster, false);
}

// A null enemy hides the rings. Old actions are stopped first, so that an earlier fade cannot dim
// rings that were just shown and rotations do not pile up. With one living enemy the rings are
// still placed and turned, but stay invisible, as there is nothing to choose between.
void MonsterLayer::showTargetSpriteAtMonster(const Monster* monster, bool show) {
    show = show && monster != nullptr;
    for (Sprite* ring : {getTargetSprite(), getTargetSpriteInner()}) {
        ring->stopAllActions();
        ring->setOpacity(show && aliveMonstersCount() > 1 ? 200 : 0);
    }
    if (!show) return;
    getTargetSprite()->setPosition(monster->getWorldCentre());
    getTargetSprite()->runAction(act::repeatForever(act::rotateBy(4, 360)));
    // The inner ring also turns with its parent, so -720 against the parent's 360 makes it appear
    // to turn at the same speed the other way.
    getTargetSpriteInner()->runAction(act::repeatForever(act::rotateBy(4, -720)));
}

// Changes what is seen and not the stored choice. It does nothing when the outer ring is already
// invisible or nobody is alive.
void MonsterLayer::fadeOutTargetSprite(float duration) {
    if (aliveMonstersCount() == 0 || getTargetSprite()->getOpacity() == 0) return;
    for (Sprite* ring : {getTargetSprite(), getTargetSpriteInner()}) {
        ring->runAction(act::fadeTo(duration, 0));
    }
}

void MonsterLayer::checkShouldHideTargetSpriteWhenOneMonsterLeft() {
    if (aliveMonstersCount() == 1 && getTargetedMonster()) fadeOutTargetSprite(0.2f);
}

void MonsterLayer::checkShouldExecuteDebuffersToAllMonsters() {
    // The count must be complete before any debuff runs, because reports arrive during the run
    // itself. Two enemies with 2 and 1 debuffs give 3, and the third report moves the battle on.
    // With no debuffs no report would come, so the game is told at once.
    pendingDebufferCount_ = totalDebuffersToAllMonstersCount();
    if (pendingDebufferCount_ == 0) {
        game_->onAllDebuffersToAllMonstersFinishExecuted();
    } else {
        checkShouldexecuteDebuffersForAllMonsters();
    }
}

// Returns how many enemies had a debuff to run, not how many debuffs ran.
int MonsterLayer::checkShouldexecuteDebuffersForAllMonsters() {
    int count = 0;
    for (Monster* monster : getAllAliveMonsters()) count += monster->checkShouldExecuteDebuffers();
    return count;
}

// Fires on reaching exactly 0, so a surplus report takes the count below 0 and does not move the
// battle on a second time.
void MonsterLayer::onOneDebufferFinishedExecutedBeforeMonsterAttack() {
    if (--pendingDebufferCount_ == 0) onAllDebuffersExecuted();
}

// Decides how the battle continues once poison has had its effect. With enemies left, their turn
// goes on. With none left, the wave ends, but running captures must finish first, or after one
// second if there are none.
void MonsterLayer::onAllDebuffersExecuted() {
    if (aliveMonstersCount() > 0) {
        game_->onAllDebuffersToAllMonstersFinishExecuted();
    } else if (isCapturingMonsters()) {
        // Checks every 0.1 s whether a capture still runs, and stops the timer before moving on so
        // that the wave ends just once.
        schedule(kCaptureWait, 0.1f, [this] {
            if (isCapturingMonsters()) return;
            unschedule(kCaptureWait);
            toNexTurn();
        });
    } else {
        runAction(act::after(1, [this] { toNexTurn(); }));
    }
}

void MonsterLayer::updateMonsterCoolDown() {
    for (Monster* monster : getAllAliveMonsters()) monster->updateCoolDown();
}

void MonsterLayer::newTurnStart() {
    turnDamageTaken_ = 0;
    pendingDebufferCount_ = 0;
    for (Monster* monster : getAllAliveMonsters()) monster->newTurnStartMonsterCoolDownUpdate();
}

void MonsterLayer::refreshMonsterDebufferToAllAliveMonsters() {
    for (Monster* monster : getAllAliveMonsters()) monster->refreshMonsterDebufferIcon(false);
}

void MonsterLayer::refreshBufferToPlayerIcon(bool animateLast) {
    getBufferToPlayerBoard()->refresh(animateLast, data_);
}

void MonsterLayer::playMonsterBeingNormalHitEffect(Monster* monster, Attribute attribute) {
    using Effects = GamePlayAnimation;
    switch (attribute) {
        case Attribute::Fire: Effects::monsterNormalHitByFireAnimation(this, monster); break;
        case Attribute::Water: Effects::monsterNormalHitByWaterAnimation(this, monster); break;
        case Attribute::Wood: Effects::monsterNormalHitByWoodAnimation(this, monster); break;
        case Attribute::Light: Effects::monsterNormalHitByLightAnimation(this, monster); break;
        case Attribute::Dark: Effects::monsterNormalHitByDarkAnimation(this, monster); break;
        // Other attributes have no effect of their own, but the enemy still shakes.
        default: break;
    }
    monster->shake();
}

void MonsterLayer::playTurnDelayEffectAtMonster(Monster* monster) {
    // The clock pictures are loaded at the first delay. Both batches are added together, so
    // looking for the face is enough.
    if (!getBatchNode(Batch::ClockFace)) {
        addBatch(Batch::ClockFace, "gamePlay_icon_activeSkill2_2.png", 3);
        addBatch(Batch::ClockHand, "gamePlay_icon_activeSkill2_1.png", 3);
    }
    GamePlayAnimation::activeSkillTurnDelayAnimation(this, monster);
}

// The caller must have taken the HP away already: this moves the bar to the current HP and uses
// `damage` just for the number shown.
void MonsterLayer::showDamageAtMonster(Monster* monster, int damage) {
    monster->updateHPBarShouldAnimate(true);
    MonsterScoreNode* number = addChild(MonsterScoreNode::create(monster), 3);
    number->setPosition(monster->getPosition());
    number->updateAttackScore(damage);
}

// Large enemies and those of unknown size keep the full scale.
float MonsterLayer::getCaptureAnimationRescaleFactor(const Monster& monster) {
    switch (monster.monsterSize) {
        case MonsterSize::Small: return 0.37f;
        case MonsterSize::Medium: return 0.6f;
        default: return 1;
    }
}

// Pays out an enemy that drops coins. Status Running holds back the end of the wave while the
// coins fly, and the fades last 1 s, as long as the wait before removal. The credit is added as a
// double because 2147483000 + 1000 would already overflow an int.
void MonsterLayer::collectCreditProgress(Monster* monster) {
    monster->captureStatus = CaptureStatus::Running;
    // A resumed battle's figures are only as sound as its file, so the sum saturates.
    data_->showingCredit =
        truncateToInt(static_cast<double>(data_->showingCredit) + monster->credit);
    game_->getWidgetLayer()->updateCreditLabel(1);

    GamePlayAnimation::playCaptureCoinAnimation(this, monster);
    monster->getMonsterBtn()->runAction(act::fadeOut(1));
    monster->fadeOutBars(1);
    runAction(act::after(1, [monster] {
        monster->captureStatus = CaptureStatus::Done;
        monster->removeFromParent();
    }));
}

// The enemy is recorded before the animation starts. It stays Running, and so keeps the wave from
// ending in onAllDebuffersExecuted, until onCaptureProgressFinished marks it Done.
void MonsterLayer::captureProgress(Monster* monster) {
    data_->addCapturedMonster(monster);
    monster->captureStatus = CaptureStatus::Running;
    GamePlayAnimation::monsterCaptureProgress1Animation(this, monster);
}

void MonsterLayer::onCaptureProgressFinished(Monster* monster) {
    monster->captureStatus = CaptureStatus::Done;
    monster->removeFromParent();
    game_->getWidgetLayer()->updateCaptureLabel();
}

Sprite* MonsterLayer::getTargetSprite() const {
    return getChildByTag<Sprite>(kTargetRing);
}

// Searched for in the outer ring, whose child it is.
Sprite* MonsterLayer::getTargetSpriteInner() const {
    return getTargetSprite()->getChildByTag<Sprite>(kTargetRingInner);
}

BufferToPlayerBoard* MonsterLayer::getBufferToPlayerBoard() const {
    return getChildByTag<BufferToPlayerBoard>(kBufferBoard);
}

// Null for a batch not yet added, which playTurnDelayEffectAtMonster relies on.
SpriteBatch* MonsterLayer::getBatchNode(Batch batch) const {
    return getChildByTag<SpriteBatch>(batch);
}

Node* MonsterLayer::getParticleBatchNode() const {
    return getChildByTag(kParticleBatch);
}

}  // namespace emberlyn

/*
 * Holds one enemy's battle values and the nodes that show them. init copies the traits and creates
 * no child nodes; setup then attaches the enemy to its layer and builds the picture, bars and
 * debuffs, which fading, shaking and the position helpers rely on. Setters for HP and cool-down
 * store the value first and pass it to the bar if there is one, so they work before setup too.
 * Death runs in two stages: setCurrentHP marks the enemy as being removed, and removeIfNoHP,
 * handed to the status bar as a callback, plays the ending and passes any drop to the layer.
 */
#include "battle/enemies/Monster.h"

#include <algorithm>

#include "app/SoundHelper.h"
#include "battle/CorvaneFormula.h"
#include "battle/GameData.h"
#include "battle/enemies/MonsterLayer.h"
#include "battle_scene/GamePlayAnimation.h"
#include "battle_scene/Scatter.h"
#include "battle_scene/enemies/GamePlayMonsterStatusBar.h"
#include "battle_scene/enemies/MonsterCoolDownBar.h"
#include "battle_scene/enemies/MonsterDebufferBoard.h"
#include "content/MonsterImageManager.h"
#include "data/TextHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"

namespace emberlyn {
namespace {

// The getters below find child nodes by these tags instead of keeping pointers, so a lookup before
// setup gives null.
enum ChildTag {
    kStatusBar = 1,
    kCoolDownBar = 2,
    kDebufferBoard = 3,
    kMenu = 4,
    kButton = 5,
    kHitBatch = 6,
    kOneHitKillIndicator = 7,
};

constexpr float kDeathSeconds = 1;

// Widths of 113, 114 and 190 give Small, Medium and Large.
MonsterSize sizeClassOf(float pictureWidth) {
    if (pictureWidth < 114) return MonsterSize::Small;
    return pictureWidth < 190 ? MonsterSize::Medium : MonsterSize::Large;
}

}  // namespace

Ref<Monster> Monster::create(const MonsterTraits& traits) {
    return createNode<Monster>(traits);
}

bool Monster::init(const MonsterTraits& traits) {
    monsterID = traits.monsterID;
    level = traits.level;
    hp = currentHP_ = traits.hp;
    attack = traits.attack;
    defend = currentDefend = traits.defend;
    initialCoolDownToAttack = traits.initialCoolDown;
    coolDownToAttack = traits.coolDown;
    setCoolDownToAttackLeft(traits.initialCoolDown);
    monsterAttribute = monsterOriginalAttribute = traits.attribute;

    captureMonsterID = traits.captureMonsterID;
    credit = traits.credit;
    // Either a monster to capture or a credit of at least 1 makes a drop. This also decides which
    // ending removeIfNoHP takes.
    canCapture = !captureMonsterID.empty() || credit >= 1;
    captureStatus = canCapture ? CaptureStatus::Pending : CaptureStatus::NothingToDrop;

    pSkillInfo_ = traits.pSkillInfo;
    eSkillInfo_ = traits.eSkillInfo;
    pSkillPackets_ = PSkillPacket::sToPSkillPacketList(pSkillInfo_);
    eSkillPackets_ = ESkillPacket::sToESkillPacketList(eSkillInfo_);
    // Restores the skills already used from a comma-separated list; suggestESkill consults them
    // for once-only skills.
    for (const auto name : splitText(traits.usedESkillInfo, ',')) usedESkillInfo.emplace(name);
    return true;
}

// Can be called again, since it clears the children before rebuilding them. The layer must be
// stored first because the bars are created with it, and the picture must come before the bars,
// which are placed by its size.
void Monster::setup(MonsterLayer& layer) {
    layer_ = &layer;
    removeAllChildren();
    buildPicture();
    buildBars();
    addChild(SpriteBatch::create("gamePlay_effect_hit1.png"), 1, kHitBatch);
    for (const auto& debuffer : debuffers) {
        // Debuffs live in the list as well as among the children, so those already held are tied
        // to this monster and added back after the clearing.
        debuffer->setMonster(*this);
        addChild(debuffer, 1);
    }
}

void Monster::buildPicture() {
    Menu* menu = addChild(Menu::create(), 1, kMenu);
    menu->setPosition(0, 0);
    const auto onClick = [this](MenuItem*) { layer_->onClickMonster(this); };
    const auto button =
        MenuItemSprite::create(MonsterImageManager::getMonsterImageWithID(monsterID), onClick);
    // Pictures up to 114 high are raised by 25.
    button->setPosition(0, button->getHeight() <= 114 ? 25 : 0);
    menu->addChild(button, 0, kButton);
    monsterSize = sizeClassOf(button->getWidth());
}

void Monster::buildBars() {
    // A picture 200 high puts the counter 130 above the button's centre; above 290 the offset is a
    // fixed 60.
    const float aboveCentre = getPictureHeight() > 290 ? 60 : getPictureHeight() / 2 + 30;
    const Point counter(getPictureWidth() / 2 - 35, getMonsterBtn()->getPositionY() + aboveCentre);
    addChild(MonsterCoolDownBar::create(coolDownToAttackLeft_, *layer_), 1, kCoolDownBar)
        ->setPosition(counter);
    addChild(GamePlayMonsterStatusBar::create(hp, currentHP_, getPictureWidth(), monsterAttribute,
                                              [this] { removeIfNoHP(); }),
             1, kStatusBar)
        ->setPosition(0, -getPictureHeight() / 2 - 10);
    addChild(MonsterDebufferBoard::create(*this), 1, kDebufferBoard)->setPosition(counter);
}

void Monster::setCurrentHP(int value) {
    currentHP_ = value;
    if (value <= 0) isBeingRemoved = true;
    if (auto* bar = getStatusBar()) bar->setCurrentHP(value);
}

// HP stops at 0: a hit of 50 on 30 HP leaves 0, not -20. An enemy without a drop keeps its
// NothingToDrop status.
void Monster::reduceHPBy(int amount) {
    setCurrentHP(std::max(0, currentHP_ - amount));
    // A hit on an enemy whose drop is already collected must not start another wait for it.
    if (currentHP_ == 0 && captureStatus == CaptureStatus::Pending) {
        captureStatus = CaptureStatus::Running;
    }
}

void Monster::updateHPBarShouldAnimate(bool animate) {
    if (auto* bar = getStatusBar()) bar->updateHPBarShouldAnimate(animate);
}

// Despite the name it does not test the HP, so it must be called only for an enemy that is dead.
void Monster::removeIfNoHP() {
    MonsterLayer* layer = layer_;
    SoundHelper::sharedInstance().playSoundEffect("sfx_quest_enemyKilled.m4a");
    layer->dropTarget(*this);

    // With nothing to drop, the picture and bars fade and the whole node then removes itself.
    // Otherwise the layer takes over after the same second: a drop without a monster ID is credit,
    // one with an ID is a capture, even if credit is set as well.
    if (!canCapture) {
        getMonsterBtn()->runAction(
            act::sequence(act::fadeOut(kDeathSeconds), act::call([this] { removeFromParent(); })));
        fadeOutBars(kDeathSeconds);
    } else if (captureMonsterID.empty()) {
        runAction(act::after(kDeathSeconds, [this, layer] { layer->collectCreditProgress(this); }));
    } else {
        runAction(act::after(kDeathSeconds, [this, layer] { layer->captureProgress(this); }));
    }
}

void Monster::setCoolDownToAttackLeft(int turns) {
    coolDownToAttackLeft_ = std::max(0, turns);
    if (auto* bar = getMonsterCoolDownBar()) bar->setCoolDownToAttack(coolDownToAttackLeft_);
}

void Monster::updateCoolDown() {
    // Decided before the counter goes down. With 1 turn left the enemy attacks and the counter
    // reaches 0; with 2 left it does not attack and 1 remains.
    willAttack = coolDownToAttackLeft_ <= 1;
    setCoolDownToAttackLeft(coolDownToAttackLeft_ - 1);
}

void Monster::newTurnStartMonsterCoolDownUpdate() {
    // Only a counter that has run out starts again from the full cool-down; any other value is set
    // unchanged, which refreshes the bar.
    setCoolDownToAttackLeft(coolDownToAttackLeft_ == 0 ? coolDownToAttack : coolDownToAttackLeft_);
}

// The monster takes its own copy, so the caller's object is neither attached nor altered.
void Monster::addDebuffer(const MonsterDebuffer& debuffer) {
    const auto copy = MonsterDebuffer::create();
    copy->debuffType = debuffer.debuffType;
    copy->skillID = debuffer.skillID;
    copy->factor = debuffer.factor;
    copy->attack = debuffer.attack;
    copy->maxTurn = debuffer.maxTurn;
    copy->turnLeft = debuffer.turnLeft;
    // Its place in the list, unless a debuff that outlived earlier ones holds that already: the
    // index tags its icon on the board.
    copy->index = static_cast<int>(debuffers.size());
    // If the debuff with index 0 has ended and 1 and 2 remain, the list size suggests 2, which is
    // taken, so the new one gets 3.
    while (std::ranges::any_of(debuffers,
                               [&](const auto& held) { return held->index == copy->index; })) {
        ++copy->index;
    }
    copy->setMonster(*this);
    addChild(copy, 1);
    debuffers.push_back(copy);
}

void Monster::removeDebuffer(MonsterDebuffer& debuffer) {
    removeChild(&debuffer);
    std::erase(debuffers, &debuffer);
}

bool Monster::haveDebufferWithType(MonsterDebufferType type) const {
    return std::ranges::any_of(debuffers,
                               [&](const auto& debuffer) { return debuffer->debuffType == type; });
}

bool Monster::checkShouldExecuteDebuffers() {
    const auto held = debuffers;  // One that ends takes itself off the list.
    for (const auto& debuffer : held) debuffer->executeDebuffer();
    // Tells whether there were debuffs to run at the start, even if all of them have ended by now.
    return !held.empty();
}

void Monster::refreshMonsterDebufferIcon(bool animateLast) {
    getMonsterDebufferBoard()->refresh(animateLast, layer_->getGameData());
}

GamePlayMonsterStatusBar* Monster::getStatusBar() const {
    return getChildByTag<GamePlayMonsterStatusBar>(kStatusBar);
}

MonsterCoolDownBar* Monster::getMonsterCoolDownBar() const {
    return getChildByTag<MonsterCoolDownBar>(kCoolDownBar);
}

MonsterDebufferBoard* Monster::getMonsterDebufferBoard() const {
    return getChildByTag<MonsterDebufferBoard>(kDebufferBoard);
}

// Needs two lookups, as the button is a child of the menu. The picture's width and height fall
// back to 0 when there is no button.
MenuItemSprite* Monster::getMonsterBtn() const {
    const Node* menu = getChildByTag(kMenu);
    return menu ? menu->getChildByTag<MenuItemSprite>(kButton) : nullptr;
}

SpriteBatch* Monster::getHitBatchNode() const {
    return getChildByTag<SpriteBatch>(kHitBatch);
}

Node* Monster::getOneHitKillIndicator() const {
    return getChildByTag(kOneHitKillIndicator);
}

float Monster::getPictureWidth() const {
    const Node* button = getMonsterBtn();
    return button ? button->getWidth() : 0;
}

float Monster::getPictureHeight() const {
    const Node* button = getMonsterBtn();
    return button ? button->getHeight() : 0;
}

Point Monster::getWorldCentre() const {
    return getMonsterBtn()->getWorldBoundingBox().center();
}

Point Monster::getRandomPosition() const {
    // The range passed is 80 per cent of half the picture, which keeps effects off its edges: a
    // width of 200 gives 80. The height is further limited to 100 either way.
    const int x = scatter(static_cast<int>(getPictureWidth() * 0.5 * 8 / 10));
    const int y = scatter(static_cast<int>(getPictureHeight() * 0.5 * 8 / 10));
    return getMonsterBtn()->getPosition() + Point(x, std::clamp(y, -100, 100));
}

// Call after setup, since it needs the layer's game data and the cool-down bar's position.
void Monster::checkShouldAddOneHitKillIndicator() {
    if (CorvaneFormula::willMonsterKillPlayerInOneHit(attack,
                                                      layer_->getGameData()->totalBufferHP)) {
        addChild(Sprite::create(), 1, kOneHitKillIndicator)
            ->setPosition(getMonsterCoolDownBar()->getPosition() - Point(5, 35));
    }
}

void Monster::fadeIn(std::function<void()> onFinished, float delay, float duration) {
    fadeInBars(delay, duration);
    fadeInOneHitKillIndicator(delay, duration);

    MenuItemSprite* button = getMonsterBtn();
    button->setOpacity(0);
    // Stays disabled until the fade has finished, so the enemy cannot be tapped while it is still
    // appearing. onFinished may be empty.
    button->setEnabled(false);
    button->runAction(act::sequence(act::delay(delay), act::fadeIn(duration),
                                    act::call([button, onFinished = std::move(onFinished)] {
                                        button->setEnabled(true);
                                        if (onFinished) onFinished();
                                    })));
}

void Monster::fadeInOneHitKillIndicator(float delay, float duration) {
    Node* warning = getOneHitKillIndicator();
    if (!warning) return;
    // Stretches the time the warning stays by one fade duration for each step between this node's
    // tag and the number alive. With 3 alive, tag 1 and a duration of 0.5, it begins to fade out 2
    // seconds after the delay.
    const auto stillToAppear = static_cast<float>(layer_->aliveMonstersCount() - getTag());
    warning->runAction(act::sequence(
        act::delay(delay),
        act::spawn(act::fadeIn(duration),
                   act::animate(GamePlayAnimation::preloadMonsterOneHitKillIndicator()),
                   act::sequence(act::delay(duration * stillToAppear + 1), act::fadeOut(0.5f))),
        act::removeSelf()));
}

void Monster::fadeInBars(float delay, float duration) {
    getMonsterCoolDownBar()->fadeIn(delay, duration);
    getStatusBar()->fadeIn(delay, duration);
}

void Monster::fadeOutBars(float duration) {
    getStatusBar()->fadeOut(duration);
    getMonsterCoolDownBar()->fadeOut(duration);
    getMonsterDebufferBoard()->fadeOut(duration);
}

void Monster::playShakeEffect(float delay) {
    if (Node* button = getMonsterBtn()) GamePlayAnimation::shakeUI(button, delay);
}

void Monster::shake() {
    playShakeEffect(0.1f);
    SpriteBatch* batch = getHitBatchNode();
    // The sparks start 0.15 seconds apart, the last at 0.6. Without a batch node the loop does not
    // run, though the picture still shakes.
    for (int i = 0; batch && i < 5; ++i) {
        Sprite* spark = batch->addSprite();
        spark->setPosition(getRandomPosition());
        spark->setScale(0);
        // Gives a scale from 1.5 to 2.85.
        const float size = (1 + Random::below(10) / 10.0f) * 1.5f;
        spark->runAction(
            act::sequence(act::delay(i * 0.15f),
                          act::spawn(act::scaleTo(0.25f, size),
                                     act::sequence(act::delay(0.1f), act::fadeOut(0.15f))),
                          act::removeSelf()));
    }
}

}  // namespace emberlyn

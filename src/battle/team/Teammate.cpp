/*
 * Sets up a team member from its profile, keeps its stats and skill charge, and ties them to its
 * portrait and its two skill managers. init() copies the profile first, because setup() reads
 * those fields to build the children. An empty slot gets just a disabled portrait, so calls to the
 * managers check for null. HP and recovery are stored without bonuses, and the leader and active
 * factors are multiplied in on each read. A tap on a charged portrait leads through
 * clickTeammate() to the alert for its active skill.
 */
#include "battle/team/Teammate.h"

#include <algorithm>

#include "battle/CorvaneFormula.h"
#include "battle/Game.h"
#include "battle/GameData.h"
#include "battle/board/Grid33.h"
#include "battle/board/JoinAttributePanelLayer.h"
#include "battle/enemies/MonsterLayer.h"
#include "battle/skills/TeammateSkillManager.h"
#include "battle/team/TeammateLightEffectNode.h"
#include "battle/team/TeammateSkillAttributeBar.h"
#include "battle_scene/GamePlayAnimation.h"
#include "battle_scene/WidgetLayer.h"
#include "battle_scene/team/TeammateMenuItemSprite.h"
#include "content/MonsterImageManager.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "tutorial/GamePlayTutorialManager.h"

namespace emberlyn {
namespace {

enum ChildTag { kMenu = 0, kLeaderSkillManager = 4, kActiveSkillManager = 5 };
enum MenuTag { kPortrait = 1 };
enum PortraitTag { kFrame = 0, kReadyLight = 3, kAttributeBar = 6, kReadyFlash = 7 };

// Both factors apply before the single cut to a whole number. For 101 with factors 1.5 and 1.5 the
// result is 227 (from 227.25); cutting after the first factor would give 226.
int withFactors(int value, float leaderFactor, float activeFactor) {
    return truncateToInt(static_cast<float>(value) * leaderFactor * activeFactor);
}

/// A picture that is missing, such as the frame of an unusual mix of attributes, is left out.
Sprite* addOverlay(Node& portrait, const Ref<Sprite>& sprite, PortraitTag tag) {
    if (!sprite) return nullptr;
    sprite->setScale(Teammate::kPortraitScale);
    sprite->setPosition(portrait.getContentSize().center());
    return portrait.addChild(sprite, 0, tag);
}

Ref<Sprite> frameFor(const std::vector<Attribute>& attributes) {
    std::vector<int> numbers;
    for (Attribute attribute : attributes) numbers.push_back(static_cast<int>(attribute));
    return MonsterImageManager::getMonsterFrameWithElementTypes(numbers);
}

/// A second finger can reach a portrait during a drag, or leave it after the controls were locked.
bool mayUseSkills(const Game& game) {
    return game.getGameData()->mayPlayerMove() && !game.getWidgetLayer()->isLocked() &&
           !game.getControlPanel()->getJoinAttributePanelLayer()->isFingerDown();
}

}  // namespace

Ref<Teammate> Teammate::create(const TeammateProfile& profile) {
    return createNode<Teammate>(profile);
}

bool Teammate::init(const TeammateProfile& profile) {
    level = profile.level;
    hp = profile.hp;
    baseAttack = profile.attack;
    defend = profile.defend;
    recoveryPower = profile.recovery;
    teammateAttributes = profile.attributes;
    teammateFactions = profile.factions;
    teammateID = profile.teammateID;
    playerTeammateID = profile.playerTeammateID;
    leaderSkillID = profile.leaderSkillID;
    activeSkillID = profile.activeSkillID;
    teammateName = profile.name;
    // The cool-down starts full. Without an active skill all three counts stay 0, which looks the
    // same as a finished cool-down, so hasActiveSkill() is what tells the two apart.
    if (!activeSkillID.empty()) {
        initialSkillCoolDown = skillCoolDown = currentSkillCoolDown = profile.coolDown;
    }
    setup();
    return true;
}

void Teammate::setup() {
    const Ref<Sprite> icon = MonsterImageManager::getMonsterIconWithID(teammateID);
    icon->setScale(kPortraitScale);
    auto* portrait =
        addChild(Menu::create(), 0, kMenu)
            ->addChild(TeammateMenuItemSprite::create(*this, icon, [this] { clickTeammate(); }), 0,
                       kPortrait);
    // addOverlay() centres its pictures by this size, so it has to be set before the first overlay
    // is added.
    portrait->setContentSize(icon->getContentSize() * kPortraitScale);

    if (isEmpty()) {
        addOverlay(*portrait, frameFor(teammateAttributes), kFrame);
        portrait->setEnabled(false);
        return;
    }
    // The managers start without a skill; each builds its own when first executed.
    addChild(TeammateSkillManager::create(this), 0, kLeaderSkillManager);
    addChild(TeammateSkillManager::create(this), 0, kActiveSkillManager);
    portrait->addChild(TeammateLightEffectNode::create(), 0, kReadyLight)->setPosition(18, 18);
    addOverlay(*portrait, frameFor(teammateAttributes), kFrame);
    Sprite* flash = addOverlay(*portrait, Sprite::create("monsterIcon_effect.png"), kReadyFlash);
    flash->setPositionY(flash->getPositionY() + 5);
    // The flash is in place from the start but stays invisible until its opacity is raised.
    flash->setOpacity(0);
    // This comes last because it can start an animation on this teammate, whose portrait, light
    // and flash should be in place by then.
    checkShouldEnableSkill();
}

bool Teammate::haveAttribute(Attribute attribute) const {
    return std::ranges::count(teammateAttributes, attribute) > 0;
}

bool Teammate::haveFaction(Faction faction) const {
    return std::ranges::count(teammateFactions, faction) > 0;
}

// One hit in either list is enough. An attribute list of {None} matches even a teammate without
// attributes, while two empty lists match nobody.
bool Teammate::matches(const std::vector<Attribute>& attributes,
                       const std::vector<Faction>& factions) const {
    const auto byAttribute = [this](Attribute a) {
        return a == Attribute::None || haveAttribute(a);
    };
    const auto byFaction = [this](Faction f) { return f == Faction::None || haveFaction(f); };
    return std::ranges::any_of(attributes, byAttribute) || std::ranges::any_of(factions, byFaction);
}

Attribute Teammate::getAttackAttribute() const {
    return teammateAttributes.empty() ? Attribute::None : teammateAttributes.back();
}

int Teammate::getBufferHP() const {
    return getBufferHPWithLeaderFactor(leaderSkillBufferHPFactor);
}

// Only the leader factor is swapped; the active skill's current factor still counts. With 1000 HP,
// a leader factor of 2 and an active factor of 1.5, the result is 3000.
int Teammate::getBufferHPWithLeaderFactor(float leaderFactor) const {
    return withFactors(hp, leaderFactor, activeSkillBufferHPFactor);
}

int Teammate::getBufferRecoveryPower() const {
    return withFactors(recoveryPower, leaderSkillBufferRecoveryFactor,
                       activeSkillBufferRecoveryFactor);
}

// The enabling animation plays only on a change from off to on, so repeated checks of a charged
// skill don't replay it. The flag is written last because the branch above compares with the old
// state.
void Teammate::setEnable(bool enable) {
    if (!enable) {
        GamePlayAnimation::teammateActiveSkillDisableAnimationWithTeammate(this);
    } else if (!isActiveSkillActive) {
        GamePlayAnimation::teammateActiveSkillEnableAnimationWithTeammate(this, 0, true);
    }
    isActiveSkillActive = enable;
}

// A skill that has just been used also stands at 0. Calling this before reduceSkillCoolDown() has
// restarted its count would charge it again at once.
void Teammate::checkShouldEnableSkill() {
    if (hasActiveSkill()) setEnable(currentSkillCoolDown == 0);
}

// Only the count changes here; checkShouldEnableSkill() has to follow for a count of 0 to charge
// the skill. With a cool-down of 3, a used skill goes 0, 3, 2, 1, 0 and is thus ready at the
// fourth count. A charged skill returns early, or its 0 would start the cool-down over.
void Teammate::reduceSkillCoolDown() {
    if (!hasActiveSkill() || isActiveSkillActive) return;
    // A used skill stands at 0, so its first count starts the whole cool-down.
    currentSkillCoolDown = currentSkillCoolDown > 0 ? currentSkillCoolDown - 1 : skillCoolDown;
}

void Teammate::resetTeammateAttack() {
    totalAttack = 0;
    attributeAttack = 0;
    shouldAttackAllMonsters = false;
}

void Teammate::resetActiveSkillExecuteCount() {
    activeTurnDelaySkillExecuteCount = 0;
    totalTurnHaveMonsterAttackWhenExecuteActiveTurnDelaySkill = 0;
}

TeammateSkillManager* Teammate::getLeaderSkillManager() const {
    return getChildByTag<TeammateSkillManager>(kLeaderSkillManager);
}

TeammateSkillManager* Teammate::getActiveSkillManager() const {
    return getChildByTag<TeammateSkillManager>(kActiveSkillManager);
}

void Teammate::executeLeaderSkill(bool hpFollowsMaximum) {
    if (auto* manager = getLeaderSkillManager()) manager->executeLeaderSkill(hpFollowsMaximum);
}

void Teammate::removeLeaderSkill() {
    if (auto* manager = getLeaderSkillManager()) manager->removeLeaderSkill();
}

void Teammate::executeActiveSkill() {
    if (auto* manager = getActiveSkillManager()) manager->executeActiveSkill();
}

// The old bar goes first, so repeated calls don't stack bars and a teammate whose leader skill was
// removed ends up without one. The subtype is None until the leader skill has run, so call this
// after executeLeaderSkill(). The quantity kind takes no list from the skill and passes a single
// None instead.
void Teammate::checkShouldAddSkillUI() {
    getTeammateBtn()->removeChildByTag(kAttributeBar);
    const TeammateSkillManager* manager = getLeaderSkillManager();
    if (!manager) return;
    const LeaderSkillSubType subType = manager->getLeaderSkillSubType();
    if (subType == LeaderSkillSubType::AttributeTypeQuantity) {
        addAttributeBarWithAttributes({Attribute::None});
    } else if (subType == LeaderSkillSubType::SpecificAttributeAttack) {
        addAttributeBarWithAttributes(manager->getLeaderSkillSpecificAttributes());
    }
}

// As a child of the portrait, the bar moves with it, and getSkillAttributeBar() looks for it
// there.
void Teammate::addAttributeBarWithAttributes(const std::vector<Attribute>& attributes) {
    Node* portrait = getTeammateBtn();
    portrait->addChild(TeammateSkillAttributeBar::create(attributes), 0, kAttributeBar)
        ->setPosition(portrait->getContentSize().center() - Point(0, 43));
}

void Teammate::refreshZOrderToZero() {
    setZOrder(0);
}

// The menu is used without a null check because setup() adds it for an empty slot too.
TeammateMenuItemSprite* Teammate::getTeammateBtn() const {
    return getChildByTag(kMenu)->getChildByTag<TeammateMenuItemSprite>(kPortrait);
}

TeammateLightEffectNode* Teammate::getTeammateLightEffectNode() const {
    return getTeammateBtn()->getChildByTag<TeammateLightEffectNode>(kReadyLight);
}

Node* Teammate::getReadyFlash() const {
    return getTeammateBtn()->getChildByTag(kReadyFlash);
}

TeammateSkillAttributeBar* Teammate::getSkillAttributeBar() const {
    return getTeammateBtn()->getChildByTag<TeammateSkillAttributeBar>(kAttributeBar);
}

bool Teammate::isInSkillLesson() const {
    return isLeader && GamePlayTutorialManager::sharedInstance().isRunningType(kSkillLessonType);
}

void Teammate::clickTeammate() {
    Game* game = getGame();
    // The game is null until joinBattle(), so its check must stay ahead of mayUseSkills(), which
    // takes a reference.
    if (!isActiveSkillActive || !game || !mayUseSkills(*game)) return;

    if (isInSkillLesson()) {
        auto& tutorial = GamePlayTutorialManager::sharedInstance();
        // The old tutorial layer is cleared and the state moved on before tutorialProgress(), so
        // that it works from the new state.
        tutorial.clearTutorialLayer();
        tutorial.currentStateIncrement();
        tutorial.tutorialProgress();
    }
    // The tap only opens the alert and leaves the charge as it is. With no monster alive, nothing
    // opens.
    if (game->getMonsterLayer()->aliveMonstersCount() > 0) {
        game->getWidgetLayer()->showActiveSkillAlert(this);
    }
}

}  // namespace emberlyn

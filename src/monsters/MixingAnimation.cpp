/*
 * Plays the show that follows a mix, as a chain of delayed calls: the materials fly into the
 * target, a word tells the grade, the bar fills level by level, the skill level rises step by
 * step, and the mixing screen returns. The target's record already holds the result, so the old
 * experience and cool-down are passed in and the panel is wound back to them. The bar's scale and
 * the panel's shown level carry the state of the growth, and the experience text is read off them.
 * Skipping jumps to the record's final experience and goes on with the skill.
 */
#include "monsters/MixingAnimation.h"

#include <algorithm>

#include "app/SoundHelper.h"
#include "battle_scene/ShakeAction.h"
#include "content/MonsterImageManager.h"
#include "data/Formulas.h"
#include "data/MonsterMasterList.h"
#include "data/UserGameData.h"
#include "monsters/GrowthPanel.h"
#include "monsters/MixingMonster.h"
#include "monsters/MonsterRules.h"
#include "monsters/ShowEffects.h"
#include "ui/Toolkit.h"

namespace emberlyn {
namespace {

enum ButtonTag { kSkipTag, kLeaveTag };
// The values start at 1, so a grade less kSuccess is an index into the tints of the light.
enum Grade { kSuccess = 1, kGreatSuccess = 2, kSuperSuccess = 3 };
constexpr char kExpTimer[] = "exp";

// The layer removes itself after delay + 2 * fade + stay seconds. With 0, 0.2 and 2.5 that is 2.9,
// just when the success show hands over to the growth.
void addDimming(Node* parent, float delay, float fade, float stay) {
    parent->addChild(LayerColor::create({0, 0, 0, 0}))
        ->runAction(act::sequence(act::delay(delay), act::fadeTo(fade, 140), act::delay(stay),
                                  act::fadeTo(fade, 0), act::removeSelf()));
}

/// How a word that has popped up stays, and then goes.
Ref<Action> lingerAndVanish(float seconds) {
    return act::sequence(act::delay(seconds), act::scaleTo(0.1f, 1.1f),
                         effect::scaleAndFadeOut(0.3f, 0));
}

}  // namespace

bool MixingAnimation::init(int targetId, const std::vector<int>& materialKinds, int grade,
                           int oldExp, int oldCoolDown) {
    if (!initMenuScreen()) return false;
    target_ = UserGameData::sharedInstance().getUserMonsterByPlayerMonsterId(targetId);
    oldExp_ = oldExp;
    shownCoolDown_ = oldCoolDown;

    panel_ = GrowthPanel::addTo(this, GrowthPanel::Kind::Mixing, target_);
    // The panel has just been filled from the grown record, so the cool-down and the experience
    // are set back before anything is seen.
    panel_->showSkillCoolDown(oldCoolDown);
    updateExp(oldExp);
    // Kind 0 stands for an empty slot. These icons go in first, so that the materials' icons are
    // added over them.
    for (int slot = 0; slot < kMaxMixMaterials; ++slot) addSlotIcon(0, slot);
    addStatusBar();
    blockTouches();
    skipButton_ = addHiddenButton(kSkipTag, handler(this, &MixingAnimation::skipGrowth));
    leaveButton_ = addHiddenButton(kLeaveTag, handler(this, &MixingAnimation::leave));

    // Any other grade plays as a plain success. Without this, a 0 would read the tints at index
    // -1.
    playAbsorption(materialKinds, grade < kSuccess || grade > kSuperSuccess ? kSuccess : grade);
    // The level-up and skill effects go into this node, so that a skip or the next skill step can
    // clear them all at once.
    effects_ = addChild(Node::create());
    effects_->setContentSize(getContentSize());
    return true;
}

Node* MixingAnimation::addSlotIcon(int monsterId, int slot) {
    const auto icon = MonsterImageManager::getMonsterIconAndFrame(
        monsterId, MonsterMasterList::sharedList().getMonsterInfoWithID(monsterId).element_main_id);
    icon->setScale(GrowthPanel::kSlotScale);
    // slotPlace counts from the middle, which is slot 2 here: slot 0 becomes -2 and slot 3 becomes
    // 1.
    return placeAt(panel_, icon, panel_->slotPlace(slot - 2, icon->getWidth()));
}

// The button covers the whole screen, so a touch anywhere counts once its phase makes it visible.
MenuItem* MixingAnimation::addHiddenButton(Tag tag, MenuCallback callback) {
    MenuItem* button = placeButton(this, MenuItem::create(getContentSize(), std::move(callback)));
    button->setTag(tag);
    button->setVisible(false);
    return button;
}

void MixingAnimation::playAbsorption(const std::vector<int>& materialKinds, int grade) {
    const Point goal = panel_->iconPlace();
    // Only filled slots count: kinds 5, 0, 7, 0, 0 give 5 - 3 = 2.
    const int count =
        static_cast<int>(std::ssize(materialKinds) - std::ranges::count(materialKinds, 0));
    // One gulp takes 0.1 seconds, the same as the lag between two materials. The first starts at
    // 3.1, when the first material arrives, so each arrival gets its own.
    const auto gulp = act::sequence(act::scaleTo(0.025f, 0.9f), act::scaleTo(0.05f, 1.1f),
                                    act::scaleTo(0.025f, 1), effect::sound("sfx_mon_mix_done.m4a"));
    placeAt(
        panel_,
        MonsterImageManager::getMonsterIconAndFrame(target_.monster_id, target_.element_main_id),
        goal)
        ->runAction(effect::delayed(3.1f, act::repeat(gulp, count)));

    // The slot gives the place in the row, gaps included, while the order counts only filled
    // slots. An empty slot therefore causes no pause in the flight.
    for (int slot = 0, order = 0; slot < std::ssize(materialKinds); ++slot) {
        if (materialKinds[slot] == 0) continue;
        absorbMaterial(addSlotIcon(materialKinds[slot], slot), order++, count);
    }

    // This is the moment the last material arrives. With five of them the last has order 4, lands
    // at 3.1 + 0.4 = 3.5, and 3 + 0.1 * 5 is 3.5 too. The loop below advances the value, so the
    // calls that need this moment stand before it.
    float delay = 3 + 0.1f * count;
    runAction(act::after(delay + 0.8f, [this, grade] { onPlaySuccessAnimation(grade); }));
    effect::play(panel_, "concentric_circle.png", goal, 12,
                 act::sequence(act::delay(delay), act::show(), effect::scaleAndFadeIn(0.6f, 0)),
                 {255, 255, 63})
        ->setVisible(false);
    for (const char* picture : {"round_white.png", "light_flower.png", "light_flower.png"}) {
        effect::play(panel_, picture, goal, 0,
                     effect::delayed(delay, act::easeOut(effect::scaleAndFadeOut(1, 6), 2)));
        delay += 0.15f;
    }
}

void MixingAnimation::absorbMaterial(Node* icon, int order, int count) {
    const Point goal = panel_->iconPlace();
    const float lag = 0.1f * order;
    // Closes the gaps by centring the filled slots: three materials go to -1, 0 and 1, two to -0.5
    // and 0.5.
    const float rowX = panel_->slotPlace(order - (count - 1) / 2.0f, icon->getWidth()).x;
    // These actions run side by side on one icon. The relative moves are over after 2 seconds,
    // before the jump to the fixed goal starts at 2.1 or later. The icon has shrunk to nothing at
    // 3 + lag, when the flash begins, and is removed 0.1 seconds after that.
    icon->runAction(act::elasticInOut(act::moveBy(1.8f, {0, icon->getHeight() / 4}), 1));
    icon->runAction(act::elasticInOut(act::moveBy(2, {rowX - icon->getPositionX(), 0}), 1));
    icon->runAction(act::easeInOut(act::scaleBy(1.8f, 0.93f), 2));
    icon->runAction(
        act::sequence(act::delay(2 + lag), effect::sound("sfx_mon_mixing.m4a"),
                      act::easeIn(act::spawn(act::rotateBy(1, 1800), act::scaleTo(1, 0)), 3)));
    icon->runAction(act::sequence(act::delay(2.1f + lag),
                                  act::easeIn(act::jumpTo(1, goal, icon->getHeight(), 1), 2),
                                  act::removeSelf()));

    const auto flash = act::spawn(act::scaleTo(0.5f, 4), act::fadeTo(0.5f, 0));
    effect::play(panel_, "round_white.png", goal, 0,
                 effect::delayed(3 + lag, act::easeOut(flash, 2)))
        ->setOpacity(127);
}

void MixingAnimation::onPlaySuccessAnimation(int grade) {
    static constexpr Color kLightTints[] = {kWhite, {127, 255, 255}, {255, 255, 0}};
    SoundHelper::sharedInstance().playSoundEffect("sfx_mon_mix_success.m4a");
    addDimming(this, 0, 0.2f, 2.5f);
    effect::play(this, "mixmonster_rotatebg.png", center(), 0,
                 act::sequence(act::delay(0.4f), act::scaleTo(0.2f, 1.1f), act::scaleTo(0.2f, 1),
                               act::delay(1.5f), effect::scaleAndFadeOut(0.2f, 1.5f)),
                 kLightTints[grade - kSuccess])
        ->runAction(AnimationHelper::createTurningForever(10));
    addGradeWord(grade);
    addRings(this, 0, 0.2f);
    runAction(act::after(2.9f, [this] { onPlayAddExpAnimation(); }));
}

void MixingAnimation::addGradeWord(int grade) {
    const auto addWord = [this](const char* picture, float delay, const Ref<Action>& entry) {
        return effect::play(
            this, picture, center(), 0,
            act::sequence(act::delay(delay), entry, act::scaleTo(0.2f, 1), lingerAndVanish(1.5f)));
    };
    // Each word reaches its largest size after 0.5 seconds, settles at 0.7 and is gone by 2.6,
    // before the growth begins at 2.9.
    if (grade == kSuccess) {
        addWord("word_success.png", 0.3f, act::scaleTo(0.2f, 1.2f));
    } else if (grade == kGreatSuccess) {
        addWord("word_bigsuccess.png", 0.2f, act::scaleTo(0.3f, 1.6f));
    } else {
        Sprite* word = addWord("word_supermesuccess.png", 0.3f, act::scaleTo(0.2f, 4));
        word->setOpacity(0);
        word->runAction(effect::delayed(0.3f, act::fadeIn(1.2f)));
        // The shake starts at 0.7, just as the word has shrunk from four times its size to its
        // normal one.
        runAction(effect::delayed(0.7f, ShakeAction::actionWithDuration(0.3f, 20)));
    }
}

void MixingAnimation::addRings(Node* parent, float delay, float interval) {
    for (int i = 0; i < 3; ++i) {
        effect::play(parent, "mixmonster_wordbg.png", center(), 0,
                     effect::delayed(delay + interval * i, effect::scaleAndFadeOut(0.3f, 2)),
                     {255, 255, 127});
    }
}

// Runs once for each level: playLevelUp calls it again until the shown level is that of the new
// experience. The last stretch then fills the bar only in part and goes on to the skill. A monster
// at its highest level or without a gain goes there at once.
void MixingAnimation::onPlayAddExpAnimation() {
    schedule(kExpTimer, 0.05f, [this] { onUpdateExpByAnimation(); });
    skipButton_->setVisible(true);

    const int level = panel_->shownLevel();
    if (level >= target_.max_lvl || oldExp_ >= target_.exp) return onPlaySkillLvUpAnimation();
    if (level < monExpToLv(target_.exp, target_.monster_exp_type_id)) return playLevelUp();

    const float fill = monGetLvBarScale(target_.exp, target_.monster_exp_type_id);
    // The time grows with the distance from an empty bar: a final fill of 0.5 takes 0.4 seconds.
    panel_->expBar()->runAction(
        act::sequence(effect::sound("sfx_quest_expGrow.m4a"),
                      act::easeInOut(act::scaleTo(0.8f * fill, fill, 1), 1.5f),
                      act::after(0.5f, [this] { onPlaySkillLvUpAnimation(); })));
}

void MixingAnimation::playLevelUp() {
    Node* bar = panel_->expBar();
    // A full bar takes half a second, so one that starts at 0.4 needs 0.3 seconds to the end.
    const float seconds = (1 - bar->getScaleX()) * 0.5f;
    bar->runAction(act::sequence(
        effect::sound("sfx_quest_expGrow.m4a"), act::easeIn(act::scaleTo(seconds, 1), 1.5f),
        act::call([this, bar] {
            // The bar must be emptied as the level rises, because the experience text combines the
            // two and the next round starts from this scale.
            bar->setScaleX(0);
            panel_->showLevel(panel_->shownLevel() + 1);
        }),
        effect::sound("sfx_mon_lvUp.m4a"), act::after(2, [this] { onPlayAddExpAnimation(); })));

    // The dimming ends 1.9 seconds after the bar is full, within the 2 seconds before the next
    // round.
    addDimming(effects_, seconds, 0.1f, 1.7f);
    addRings(effects_, seconds, 0.15f);
    effect::play(effects_, "win_txt_levelup_tc.png", center(), 0,
                 act::sequence(act::delay(seconds), act::scaleTo(0.2f, 2), act::scaleTo(0.15f, 1),
                               lingerAndVanish(1.2f)));
}

// Turns the bar's scale back into experience, so that the text follows the movement. If the level
// spans 100 to 200, a scale of 0.25 shows 125.
void MixingAnimation::onUpdateExpByAnimation() {
    const int from = monLvToExp(panel_->shownLevel(), target_.monster_exp_type_id);
    const int to = monLvToExp(panel_->shownLevel() + 1, target_.monster_exp_type_id);
    panel_->showExp(from + static_cast<int>((to - from) * panel_->expBar()->getScaleX()));
}

void MixingAnimation::updateExp(int exp) {
    panel_->showExp(exp);
    panel_->showLevel(monExpToLv(exp, target_.monster_exp_type_id));
    panel_->expBar()->setScaleX(monGetLvBarScale(exp, target_.monster_exp_type_id));
}

// Reached when the growth ends, by a skip, and again after each skill step. It therefore first
// sets the exact final experience, wherever the bar stopped.
void MixingAnimation::onPlaySkillLvUpAnimation() {
    unschedule(kExpTimer);
    updateExp(target_.exp);
    skipButton_->setVisible(false);
    leaveButton_->setVisible(true);

    // The count stops at the new cool-down, or at the kind's best one if that is longer. From 10
    // to a new 8 with a best of 6, the steps are 9 and 8, one for each call.
    const int shortest =
        std::max(target_.active_skill_cd, MonsterMasterList::sharedList()
                                              .getMonsterInfoWithID(target_.monster_id)
                                              .active_skill_max_cd);
    if (target_.active_skill_code.empty() || shownCoolDown_ <= shortest) return leave();

    SoundHelper::sharedInstance().playSoundEffect("sfx_mon_lvUp.m4a");
    effects_->removeAllChildren();
    panel_->showSkillCoolDown(--shownCoolDown_);
    addRings(effects_, 0.05f, 0.15f);
    Sprite* word = placePicture(effects_, "word_skilllvup.png");
    word->setOpacity(0);
    word->runAction(act::sequence(
        act::fadeIn(0.25f), act::delay(1),
        act::spawn(act::moveBy(0.5f, {0, 3 * word->getHeight()}), act::fadeOut(0.5f))));
    runAction(act::after(2.5f, [this] { onPlaySkillLvUpAnimation(); }));
}

// The level-ups are chained on the bar, so its actions must be stopped, or the growth would go on
// after the skip. All stopping comes before the last call, which starts new actions of its own.
void MixingAnimation::skipGrowth() {
    effects_->removeAllChildren();
    panel_->expBar()->stopAllActions();
    stopAllActions();
    onPlaySkillLvUpAnimation();
}

void MixingAnimation::leave() {
    Director::sharedInstance().replaceScene(MixingMonster::scene(target_.player_monster_id, {}));
}

}  // namespace emberlyn

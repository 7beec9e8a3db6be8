/*
 * Plays the animation that introduces an active skill, then carries out the skill itself.
 * runEffect() remembers the skill, hides the interface and starts the speed lines, the portraits
 * and a light. The light also keeps the time: its action ends in closeEffectAction(), which a tap
 * on the skip button reaches sooner. Closing shows the interface again and fades the pictures, and
 * the end of the light's fade calls onEffectDismissed(). Only there is the skill's logic executed,
 * so both ways out must pass through it.
 */
#include "battle/team/TeammateActiveSkillActivateEffectLayer.h"

#include <algorithm>
#include <utility>

#include "app/SoundHelper.h"
#include "battle/Game.h"
#include "battle/board/Grid33.h"
#include "battle/skills/TeammateActiveSkill.h"
#include "battle/team/Teammate.h"
#include "battle_scene/WidgetLayer.h"
#include "battle_scene/score/MonsterScoreNode.h"
#include "content/MonsterImageManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"

namespace emberlyn {
namespace {

enum ChildTag { kRearLines = 1, kFrontLines = 2, kMainMenu = 4, kLight = 7, kPortraits = 9 };

constexpr float kPortraitScale = 1.5f;
constexpr float kLead = 0.2f;
constexpr float kFadeTime = 0.2f;

/// A row of one picture that rushes to the left. Distances count in widths of the picture.
struct SpeedLines {
    const char* picture;
    ChildTag tag;
    int zOrder;
    int count;
    float scale;
    float spacing;
    float travel;
};

// The travel has to carry the last picture of a row past the centre. In the rear row it starts 9 ×
// 1.4 = 12.6 widths to the right and ends 5.4 to the left; in the front row it starts at 6 and
// ends 3 to the left.
constexpr SpeedLines kSpeedLines[]{
    {"gamePlay_activeSkill_effect_speed2.png", kRearLines, 0, 10, 2.0f, 1.4f, 18},
    {"gamePlay_activeSkill_effect_line.png", kFrontLines, 2, 7, 1.0f, 1.0f, 9},
};

/// Just off the left edge.
Point dashStart(Point centre, Size portrait) {
    // Portraits are drawn at 1.5 times their size, so 0.75 widths is half of what is seen. A
    // picture 200 wide is drawn 300 wide and starts at -150, with its right edge at 0.
    return {-0.75f * portrait.width, centre.y};
}

/// In from the left, a trembling halt near the centre, and out to the right.
Ref<Action> dash(float lead, Point centre, Size portrait) {
    std::vector<Ref<Action>> steps{act::delay(lead), act::easeIn(act::moveTo(0.2f, centre), 0.4f),
                                   act::moveBy(0.2f, {-120, 0}), act::moveBy(0.3f, {45, 0})};
    // Five of the nine steps go left and four go right, which leaves the portrait 7.5 to the left.
    // That doesn't carry over, because the exit is an absolute position. Without the lead, the
    // whole dash takes 0.2 + 0.2 + 0.3 + 0.72 + 0.3 = 1.72 seconds.
    for (int i = 0; i < 9; ++i) steps.push_back(act::moveBy(0.08f, {i % 2 ? 7.5f : -7.5f, 0}));
    const Point exit{winSize().width + 0.975f * portrait.width, centre.y};
    steps.push_back(act::easeOut(act::moveTo(0.3f, exit), 0.1f));
    return act::sequence(std::move(steps));
}

Sprite* addPortrait(SpriteBatch& batch, int zOrder, Point position, int opacity) {
    Sprite* sprite = batch.addSprite(zOrder);
    sprite->setPosition(position);
    sprite->setScale(kPortraitScale);
    sprite->setOpacity(opacity);
    return sprite;
}

void removeDamageNumbers(Node& parent) {
    // The loop runs over a copy of the list, because removeFromParent() changes the parent's own
    // list.
    for (const Ref<Node>& child : std::vector(parent.getChildren())) {
        if (dynamic_cast<MonsterScoreNode*>(child.get())) child->removeFromParent();
    }
}

}  // namespace

Ref<TeammateActiveSkillActivateEffectLayer> TeammateActiveSkillActivateEffectLayer::create(
    Game& game) {
    return createNode<TeammateActiveSkillActivateEffectLayer>(game);
}

bool TeammateActiveSkillActivateEffectLayer::init(Game& game) {
    if (!Layer::init()) return false;
    game_ = &game;
    return true;
}

void TeammateActiveSkillActivateEffectLayer::runEffect(Teammate* teammate,
                                                       TeammateActiveSkill* skill) {
    skill_ = skill;
    removeDamageNumbers(*game().getControlPanel());
    game().getWidgetLayer()->showUI(false);
    SoundHelper::sharedInstance().playSoundEffect("sfx_quest_ASkill.m4a");
    addSpeedLines();
    addSkipButton();
    addChild(Sprite::create("gamePlay_activeSkill_effect_light.png"), 1, kLight);
    // The portraits come first because their size sets the light's scale and path. The light must
    // already be a child, since startLight() fetches it by tag.
    startLight(addPortraits(*teammate));
}

// The middle of the area above the control panel. With a window 480 high and a panel of 300, y is
// 300 + 90 = 390.
Point TeammateActiveSkillActivateEffectLayer::getCenterPoint() const {
    const float panelTop = game().getControlPanel()->getViewHeight();
    return {winSize().width / 2, panelTop + (winSize().height - panelTop) / 2};
}

void TeammateActiveSkillActivateEffectLayer::addSpeedLines() {
    for (const SpeedLines& lines : kSpeedLines) {
        SpriteBatch* batch = addChild(SpriteBatch::create(lines.picture), lines.zOrder, lines.tag);
        for (int i = 0; i < lines.count; ++i) {
            Sprite* sprite = batch->addSprite();
            const float width = sprite->getWidth();
            sprite->setScale(lines.scale);
            sprite->setPosition(getCenterPoint() + Point(lines.spacing * i * width, 0));
            // The timed close comes after 0.2 + 1.72 + 0.4 = 2.32 seconds, so at 3.02 seconds the
            // lines are still moving when it does.
            sprite->runAction(act::moveBy(3.02f, {-lines.travel * width, 0}));
        }
    }
}

void TeammateActiveSkillActivateEffectLayer::addSkipButton() {
    // The item is as large as the window, so a tap anywhere skips the animation.
    const auto skip = MenuItem::create(winSize(), [this](MenuItem*) { closeEffectAction(); });
    skip->setPosition(winSize().center());
    // It must be asked before the lock of the heads-up display.
    addChild(Menu::create({skip}), 0, kMainMenu)->setTouchPriority(kMenuTouchPriority - 1);
}

Size TeammateActiveSkillActivateEffectLayer::addPortraits(const Teammate& teammate) {
    const auto batch = SpriteBatch::create(
        MonsterImageManager::getMonsterImageFilenameWithID(teammate.teammateID));
    // The skill must take effect even when the monster's picture was never downloaded.
    if (!batch) return {};
    addChild(batch, 1, kPortraits);
    const Size size = batch->getTexture()->getContentSize();
    const Point centre = getCenterPoint();
    const Point start = dashStart(centre, size);

    addPortrait(*batch, 1, start, 255)->runAction(dash(kLead, centre, size));
    // The ghosts start after 0.6, 0.4 and about 0.33 seconds with opacities 42, 85 and 127, so the
    // faintest trails furthest behind. The slowest one finishes at 2.32 seconds, just as the timed
    // close is due.
    for (int ghost = 1; ghost <= 3; ++ghost) {
        addPortrait(*batch, 0, start, static_cast<int>(ghost * 127.5 / 3))
            ->runAction(dash(0.4f / ghost + kLead, centre, size));
    }
    // Five after-images appear 0.16 seconds apart, from 0.98 to 1.62 seconds, while the portrait
    // trembles. Each grows as it fades, and the last is gone at 2.2 seconds, before the timed
    // close.
    for (int i = 0; i < 5; ++i) {
        Sprite* afterImage = addPortrait(*batch, 2, centre - Point(55, 0), 0);
        afterImage->runAction(
            act::sequence(act::delay(0.98f + 0.16f * i), act::fadeTo(0, 85),
                          act::spawn(act::fadeTo(0.58f, 0), act::scaleTo(0.58f, 3.0f))));
    }
    return size;
}

void TeammateActiveSkillActivateEffectLayer::startLight(Size portrait) {
    Node* light = getChildByTag(kLight);
    // The light is sized by the longer side of the portrait as drawn. For a portrait of 200 by 160
    // and a light 150 wide, the reach is 300 and the scale 2.8.
    const float reach = kPortraitScale * std::max(portrait.width, portrait.height);
    light->setScale(reach / light->getWidth() * 1.4f);
    light->setPosition(dashStart(getCenterPoint(), portrait));
    light->runAction(act::sequence(dash(kLead, getCenterPoint(), portrait),
                                   act::after(0.4f, [this] { closeEffectAction(); })));
}

void TeammateActiveSkillActivateEffectLayer::closeEffectAction() {
    game().getWidgetLayer()->showUI(true);
    // With the button gone, another tap can't start the close again during the fade.
    removeChildByTag(kMainMenu);
    for (ChildTag tag : {kRearLines, kFrontLines, kPortraits}) {
        const Node* batch = getChildByTag(tag);
        // The portraits' batch is absent when the monster has no picture.
        if (!batch) continue;
        for (const auto& sprite : batch->getChildren()) {
            sprite->stopAllActions();
            sprite->runAction(act::fadeTo(kFadeTime, 0));
        }
    }
    // Stopping the light also calls off the timed close.
    Node* light = getChildByTag(kLight);
    light->stopAllActions();
    light->runAction(
        act::sequence(act::fadeOut(kFadeTime), act::call([this] { onEffectDismissed(); })));
}

void TeammateActiveSkillActivateEffectLayer::onEffectDismissed() {
    removeAllChildren();
    // The member is emptied before the logic runs, so the layer no longer refers to the skill,
    // whatever that logic sets off.
    std::exchange(skill_, nullptr)->executeLogic();
}

}  // namespace emberlyn

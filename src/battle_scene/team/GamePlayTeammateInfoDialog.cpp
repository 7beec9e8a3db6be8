/*
 * Fills one reusable box with a teammate's texts and faction icons and fades it in and out. Each
 * popOut throws away the previous content and builds it anew, while dismiss only makes the box
 * transparent. The vertical places of texts and icons are all measured from top().
 */
#include "battle_scene/team/GamePlayTeammateInfoDialog.h"

#include "battle/skills/TeammateSkillManager.h"
#include "battle/team/Teammate.h"
#include "data/Localization.h"
#include "data/TextHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Label.h"
#include "ui/Style.h"

namespace emberlyn {
namespace {

constexpr Color kYellow{255, 255, 0};
constexpr float kFadeTime = 0.3f;
constexpr float kLineHeight = 40;
constexpr float kMargin = 20;

/// The number in the name of the faction's icon; 0 for none.
int iconNumber(Faction faction) {
    // A faction without a case gets 0, which addFactionIcons takes as nothing to draw.
    switch (faction) {
        case Faction::Evolve: return 23;
        case Faction::Mix: return 24;
        case Faction::Man: return 13;
        case Faction::Beast: return 14;
        case Faction::Elf: return 15;
        case Faction::God: return 16;
        case Faction::Demon: return 17;
        default: return 0;
    }
}

void runOnAll(Node& popup, const Ref<Action>& action) {
    // A new hold can begin while the last fade-out still runs; without this the two fades would
    // pull the opacity in opposite directions.
    popup.stopAllActions();
    popup.runAction(action);
    for (const auto& child : popup.getChildren()) runOnAll(*child, action);
}

}  // namespace

Ref<GamePlayTeammateInfoDialog> GamePlayTeammateInfoDialog::create() {
    return createNode<GamePlayTeammateInfoDialog>();
}

bool GamePlayTeammateInfoDialog::init() {
    popup_ = addChild(Sprite::create("gamePlay_popup.png"));
    return popup_ != nullptr;
}

void GamePlayTeammateInfoDialog::popOut(Teammate* teammate) {
    // The box itself stays, so without this the texts of the last teammate would lie under the new
    // ones.
    popup_->removeAllChildren();
    addTexts(*teammate);
    addFactionIcons(*teammate);

    // Box and children start from 0 together, since the newly built children would otherwise show
    // at once while the box fades in.
    popup_->setOpacity(0);
    for (const auto& child : popup_->getChildren()) child->setOpacity(0);
    runOnAll(*popup_, act::fadeIn(kFadeTime));
}

void GamePlayTeammateInfoDialog::dismiss() {
    // The time shrinks with the opacity, so the fade keeps its speed: from 255 it takes 0.3
    // seconds, from 85 it takes 0.1. A box that is already transparent gets a time of 0.
    runOnAll(*popup_, act::fadeTo(static_cast<float>(popup_->getOpacity()) * kFadeTime / 255, 0));
}

void GamePlayTeammateInfoDialog::addTexts(const Teammate& teammate) {
    Label* name = popup_->addChild(Label::create(teammate.teammateName, kSystemFontName, 35,
                                                 {popup_->getWidth(), kLineHeight}, HAlign::Center,
                                                 VAlign::Center));
    name->setPosition(popup_->getWidth() / 2, top() - 20);
    name->setColor(kYellow);

    addLine(getStringWithKey("Faction_x"), kSystemFontName, 60);
    addLine(getStringWithKey("Active_Skill_COLON"), kSystemFontName, 135);
    // An empty slot or a teammate without an active skill keeps the two captions but gets no skill
    // name and no cooldown.
    if (teammate.isEmpty() || teammate.activeSkillID.empty()) return;
    addLine(teammate.getActiveSkillManager()->getActiveSkillName(), kSystemFontName, 165);
    addLine(formatString(getStringWithKey("CD_COLON"), iToFS(teammate.currentSkillCoolDown)),
            style::kNumberFont, 195);
}

void GamePlayTeammateInfoDialog::addFactionIcons(const Teammate& teammate) {
    float x = kMargin;
    for (Faction faction : teammate.teammateFactions) {
        // Skipped factions leave no gap, because x moves on only after an icon has been placed.
        if (iconNumber(faction) == 0) continue;
        Sprite* icon = popup_->addChild(
            Sprite::create("gamePlay_icon_activeSkill" + iToS(iconNumber(faction)) + ".png"));
        if (!icon) continue;
        icon->setAnchorPoint({0, 0.5});
        icon->setPosition(x, top() - 95);
        x += icon->getWidth();
    }
}

void GamePlayTeammateInfoDialog::addLine(const std::string& text, const std::string& font,
                                         float belowTop) {
    Label* line = popup_->addChild(Label::create(text, font, 25, {popup_->getWidth(), kLineHeight},
                                                 HAlign::Left, VAlign::Center));
    line->setAnchorPoint({0, 0.5});
    line->setPosition(kMargin, top() - belowTop);
    line->setColor(kYellow);
}

// The centre of a line that touches the box's upper edge. In a box 300 high this is 280, so a line
// with belowTop 60 is centred at 220.
float GamePlayTeammateInfoDialog::top() const {
    return popup_->getHeight() - kLineHeight / 2;
}

}  // namespace emberlyn

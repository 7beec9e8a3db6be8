/*
 * Builds a picture box with a monster's stats, level, experience and skill level, and changes
 * those figures on request. The panel keeps its own copy of the record, from which the later calls
 * work out stats, ranks and bar lengths without changing it. The kind chosen at creation selects
 * one of two layouts and decides which extra lines exist. The experience lines share one
 * container, so that they vanish together at the highest level, while the level now shown is kept
 * apart from the record so that a caller can step through levels.
 */
#include "monsters/GrowthPanel.h"

#include <algorithm>

#include "content/MonsterImageManager.h"
#include "data/Formulas.h"
#include "data/MonsterMasterList.h"
#include "ui/CustomUtilities.h"
#include "ui/Toolkit.h"
#include "ui/lists/LongPressMenu.h"

namespace emberlyn {

/// In fractions of the panel.
struct GrowthPanel::Places {
    Point icon, hp, attack, recovery, cost, level, maxLevel, nextLevel, bar;
    // Unlike the points, this is a length and not a fraction: it goes with the bar's fixed width
    // of 244.
    float barHeight;
};

namespace {

constexpr Color kYellow = CustomUtilities::getYellowColor();

// The colour is set in both cases because the same label can go back from the highest rank to a
// lower one, as when the mixing show winds a fully grown monster back.
void showRank(ShadowLabelTTF* label, int rank, bool isHighest) {
    label->setString(isHighest ? getStringWithKey("Max") : iToS(rank));
    label->setTextColor(isHighest ? kYellow : kWhite);
}

/// A label whose left edge stays where it is when its text changes.
Ref<ShadowLabelTTF> leftAligned(const std::string& text, float fontSize) {
    return ShadowLabelTTF::create(text, style::kNumberFont, fontSize, {400, 36}, HAlign::Left);
}

}  // namespace

// The choice follows kind_, so kind_ must be set before anything is placed. Each table is built
// once, on first use, and shared by all panels.
const GrowthPanel::Places& GrowthPanel::places() const {
    static const Places mixing{.icon{0.12, 0.79},
                               .hp{0.38, 0.875},
                               .attack{0.38, 0.79},
                               .recovery{0.38, 0.705},
                               .cost{0.88, 0.92},
                               .level{0.562, 0.895},
                               .maxLevel{0.562, 0.815},
                               .nextLevel{0.562, 0.725},
                               .bar{0.765, 0.72},
                               .barHeight = 9};
    static const Places evolution{.icon{0.12, 0.46},
                                  .hp{0.395, 0.67},
                                  .attack{0.395, 0.46},
                                  .recovery{0.395, 0.25},
                                  .cost{0.87, 0.785},
                                  .level{0.56, 0.735},
                                  .maxLevel{0.56, 0.585},
                                  .nextLevel{0.56, 0.435},
                                  .bar{0.765, 0.39},
                                  .barHeight = 8};
    return kind_ == Kind::Mixing ? mixing : evolution;
}

// The evolution panel is centred on a fraction of the screen. The mixing panel hangs from its top
// edge, 245 below the top of the screen whatever the height.
GrowthPanel* GrowthPanel::addTo(Node* screen, Kind kind, const PlayerMonster& monster) {
    const auto panel = createNode<GrowthPanel>(kind, monster);
    if (kind == Kind::Evolution) return place(screen, panel, 0.5, 0.65);
    return placeAt(screen, panel, {screen->getWidth() / 2, screen->getHeight() - 245},
                   anchor::kTop);
}

bool GrowthPanel::init(Kind kind, const PlayerMonster& monster) {
    setPicture(kind == Kind::Mixing ? "mixmonster_box.png" : "evolution_box.png");
    // Both copies must be made before the add calls, which read them for places and texts. Those
    // calls in turn must come before the show calls, which write to the labels they create.
    kind_ = kind;
    monster_ = monster;
    addFigures();
    addExpLines();
    addSkill();
    showFigures(monster.lvl, monster.hp, monster.atk, monster.rp);
    showExp(monster.exp);
    showSkillCoolDown(monster.active_skill_cd);
    return true;
}

void GrowthPanel::addFigures() {
    const Places& at = places();
    const auto addStat = [this](Point stat) {
        return place(this, ShadowLabelTTF::create("", style::kNumberFont, 30, {400, 40}), stat.x,
                     stat.y, anchor::kBottom);
    };
    hp_ = addStat(at.hp);
    attack_ = addStat(at.attack);
    recovery_ = addStat(at.recovery);
    place(this, numberLabel("Cost: " + iToS(monster_.cost), 28), at.cost.x, at.cost.y);
    // The caption and the number are separate labels, so that only the number changes its text and
    // colour. The number starts at 0.62 in both layouts, to the right of the caption.
    addLine(this, at.level, "Lv.");
    level_ = addLine(this, {0.62, at.level.y});
}

void GrowthPanel::addExpLines() {
    const Places& at = places();
    const bool isMixing = kind_ == Kind::Mixing;
    // The container takes the panel's size so that the same fractions mean the same places in
    // both. On the mixing panel the highest level is added to the panel itself and stays visible
    // when the container is hidden; on the evolution panel it disappears with the rest.
    expLines_ = addChild(Node::create());
    expLines_->setContentSize(getContentSize());
    addLine(isMixing ? this : expLines_, at.maxLevel,
            getStringWithKey("Max_Lv") + ": " + iToS(monster_.max_lvl));
    nextLevel_ = addLine(expLines_, at.nextLevel);
    if (isMixing) totalExp_ = addLine(expLines_, {0.56, 0.61});

    expTrack_ =
        placePicture(expLines_, "monsterevolution_expbar_bg.png", at.bar.x, at.bar.y, anchor::kTop);
    expBar_ = addBar({kYellow, 255}, {255, 127, 0, 255});
    // Keeps this bar above the ones that previewExp adds later to the same track, so that a
    // preview shows only beyond the part already filled.
    expBar_->setZOrder(1);
    expBar_->setScaleX(monGetLvBarScale(monster_.exp, monster_.monster_exp_type_id));
}

void GrowthPanel::addSkill() {
    // Leaving here keeps skillLevel_ null, which showSkillCoolDown takes as the sign to do
    // nothing.
    if (monster_.active_skill_code.empty()) return;

    const auto caption = numberLabel(getStringWithKey("Active_Skill") + " Lv: ", 24);
    if (kind_ == Kind::Mixing) {
        place(this, caption, 0.345, 0.668, anchor::kTop);
        skillLevel_ = place(this, numberLabel("0", 24), 0.515, 0.668, anchor::kTop);
    } else {
        skillLevel_ = placeAfter(place(this, caption, 0.35, 0.14), leftAligned("", 24));
    }
}

// Every bar gets the same place and size on the track, so a preview lines up with the real one.
// The anchor at the left edge makes a horizontal scale fill the bar from left to right.
Node* GrowthPanel::addBar(Color4 middle, Color4 edge) {
    return place(expTrack_, NodeHelper::createColorBar(middle, edge, {244, places().barHeight}),
                 0.018, 0.278, anchor::kBottomLeft);
}

ShadowLabelTTF* GrowthPanel::addLine(Node* parent, Point at, const std::string& text) {
    return place(parent, leftAligned(text, 22), at.x, at.y, anchor::kBottomLeft);
}

Point GrowthPanel::iconPlace() const {
    return getContentSize().at(places().icon.x, places().icon.y);
}

void GrowthPanel::addIconButton(Tag tag, MenuCallback callback) {
    LongPressMenu* menu = addChild(LongPressMenu::create());
    menu->longPressEnabled = true;
    const auto icon =
        MonsterImageManager::getMonsterIconAndFrame(monster_.monster_id, monster_.element_main_id);
    placeAt(menu, CustomMenuItemSprite::create(icon, std::move(callback), tag), iconPlace());
}

Point GrowthPanel::slotPlace(float slotsFromMiddle, float iconWidth) const {
    // Neighbouring slots are 0.72 of an icon's width apart. With a width of 100, slot -2 lies 144
    // to the left of the middle, and a fraction such as 0.5 lies 36 to the right.
    return getContentSize().at(0.5, 0.29) + Point(slotsFromMiddle * 0.72f * iconWidth, 0);
}

void GrowthPanel::showLevel(int level) {
    // Experience can stand for a level above the monster's limit. With a limit of 50, level 53 is
    // shown as 50, with the stats of 50.
    level = std::min(level, monster_.max_lvl);
    const auto stat = [this, level](int lowest, int highest) {
        return monLvToStat(lowest, highest, level, monster_.max_lvl, monster_.mature_type_code);
    };
    showFigures(level, stat(monster_.min_hp, monster_.max_hp),
                stat(monster_.min_atk, monster_.max_atk), stat(monster_.min_rp, monster_.max_rp));
}

// Takes the stats as given: init passes those of the record, showLevel those it has computed. The
// container is switched on as well as off, so the experience lines return when the level is wound
// back.
void GrowthPanel::showFigures(int level, int hp, int attack, int recovery) {
    shownLevel_ = level;
    showRank(level_, level, level >= monster_.max_lvl);
    hp_->setString(iToFS(hp));
    attack_->setString(iToFS(attack));
    recovery_->setString(iToFS(recovery));
    expLines_->setVisible(level < monster_.max_lvl);
}

void GrowthPanel::showExp(int exp) {
    nextLevel_->setString(getStringWithKey("Next_Lv_Required_Exp") + ": " +
                          iToFS(monGetNextLvRequiredExp(exp, monster_.monster_exp_type_id)));
    if (totalExp_) totalExp_->setString(getStringWithKey("Total_Exp") + ": " + iToFS(exp));
}

void GrowthPanel::showSkillCoolDown(int coolDown) {
    if (!skillLevel_) return;
    const MonsterBasicInfo kind =
        MonsterMasterList::sharedList().getMonsterInfoWithID(monster_.monster_id);
    // A shorter cool-down is a higher skill level. With an initial cool-down of 10 and a best one
    // of 6, a cool-down of 10 shows 1, 8 shows 3, and 6 or less shows the word for the maximum.
    showRank(skillLevel_, kind.active_skill_initial_cd - coolDown + 1,
             coolDown <= kind.active_skill_max_cd);
}

void GrowthPanel::previewExp(int gain) {
    const int growth = monster_.monster_exp_type_id;
    const int exp = monster_.exp + gain;
    Node* bar = addBar({127, 255, 255, 255}, {0, 255, 255, 255});
    // The scale covers one level only, so a gain that reaches a further level fills the whole
    // track instead of showing the fraction within the new level.
    bar->setScaleX(monExpToLv(exp, growth) > monExpToLv(monster_.exp, growth)
                       ? 1
                       : monGetLvBarScale(exp, growth));
    for (const auto& part : bar->getChildren()) {
        part->runAction(AnimationHelper::createBrighteningForever(127, 255, 0.5f));
    }
}

}  // namespace emberlyn

/*
 * Shows a card with one monster's picture, figures and skills. The factories reduce an owned
 * monster, a monster kind or a MonsterInfo to one Subject, and the card is drawn from that
 * together with the master data in info_. Black layers hide the changes: init has the card built
 * when the screen is black, and closing goes from onBeforeDismiss, which blacks out and removes
 * the children, through onDismiss to onAfterDismiss. info_ must be loaded before the parts are
 * added, as nearly all of them read it.
 */
#include "monsters/MonsterDetailPopup.h"

#include "battle/skills/TeammateSkillData.h"
#include "content/MonsterImageManager.h"
#include "data/Attribute.h"
#include "data/Formulas.h"
#include "data/MonsterMasterList.h"
#include "data/RandomHelpers.h"
#include "data/UserGameData.h"
#include "ui/Toolkit.h"
#include "ui/UIConstant.h"

namespace emberlyn {
namespace {

constexpr float kBlinkSeconds = 0.05f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kCloseSeconds = 0.1f;
constexpr Point kFromAbove{0, 1}, kFromBelow{0, -1}, kFromLeft{-1, 0}, kFromRight{1, 0};

constexpr char kSmallBox[] = "monsterdetail_box_small.png";
constexpr double kLeftColumn = 0.15;
constexpr double kRightColumn = 0.85;
/// Between a stat's caption and its figure.
constexpr float kStatGap = 6;
/// Where the monster's feet are.
constexpr float kStageY = 560;
constexpr int kHighestPlainRarity = 4;

// Guards the picture names and the frame arithmetic below, which make sense only for ids from Fire
// to Dark.
bool isElement(int id) {
    const auto attribute = static_cast<Attribute>(id);
    return attribute >= Attribute::Fire && attribute <= Attribute::Dark;
}

// Asks the player's data each time instead of keeping a copy, so a change made by toggleLock shows
// at once. A monster that is not found counts as unlocked.
bool isLocked(int playerMonsterId) {
    const PlayerMonster* monster = UserGameData::sharedInstance().findUserMonster(playerMonsterId);
    return monster && monster->isLocked;
}

/// A caption, followed by the level or by a golden "Max".
Ref<Node> levelNode(const std::string& caption, int level, bool isMax, float valueSize) {
    return NodeHelper::createCombinedNode(
        numberLabel(caption, 28),
        isMax ? numberLabel(getStringWithKey("Max"), valueSize, style::kGold)
              : numberLabel(iToFS(level), valueSize));
}

void addSkillText(Node* box, const Value* skill, double nameY, double descriptionY) {
    place(box, plainLabel(TeammateSkillData::nameOf(skill), 30), 0.185, nameY, anchor::kBottomLeft);
    place(box, paragraphLabel(TeammateSkillData::descriptionOf(skill), 26, {580, 80}), 0.5,
          descriptionY);
}

void addNoSkill(Node* box, double x, double y) {
    place(box, plainLabel(getStringWithKey("Do_not_have"), 30), x, y, anchor::kBottomLeft);
}

}  // namespace

Ref<MonsterDetailPopup> MonsterDetailPopup::create(BasePopupDelegate* delegate, int kind,
                                                   int playerMonsterId, bool showsExp,
                                                   int monsterId, int exp, int skillCoolDown,
                                                   int level, int hp, int attack, int recovery) {
    return createNode<MonsterDetailPopup>(
        delegate, Subject{kind, playerMonsterId, showsExp, monsterId, exp, skillCoolDown, level, hp,
                          attack, recovery});
}

Ref<MonsterDetailPopup> MonsterDetailPopup::createForOwned(BasePopupDelegate* delegate,
                                                           const PlayerMonster& monster,
                                                           Kind kind) {
    // The only factory that passes on a player monster id, which the lock toggle needs.
    return create(delegate, kind, monster.player_monster_id, true, monster.monster_id, monster.exp,
                  monster.active_skill_cd, monster.lvl, monster.hp, monster.atk, monster.rp);
}

Ref<MonsterDetailPopup> MonsterDetailPopup::createForKind(BasePopupDelegate* delegate,
                                                          int monsterId, bool showsExp) {
    const MonsterBasicInfo info = MonsterMasterList::sharedList().getMonsterInfoWithID(monsterId);
    // Describes the kind as a fresh monster: level 1, no experience, its lowest figures and its
    // initial cool down, which addSkills turns into skill level 1.
    return create(delegate, kPlain, 0, showsExp, monsterId, 0, info.active_skill_initial_cd, 1,
                  info.min_hp, info.min_atk, info.min_rp);
}

Ref<MonsterDetailPopup> MonsterDetailPopup::createForOther(BasePopupDelegate* delegate,
                                                           const MonsterInfo& monster) {
    // The id is 0 and the kind plain, so this card never offers a lock.
    return create(delegate, kPlain, 0, true, monster.monster_id, monster.exp,
                  monster.active_skill_cd, monster.lvl, monster.hp, monster.atk, monster.rp);
}

bool MonsterDetailPopup::init(BasePopupDelegate* popupDelegate, const Subject& subject) {
    if (!BasePopup::init(popupDelegate, false)) return false;
    subject_ = subject;
    addBlackout(act::sequence(act::fadeIn(kBlinkSeconds), act::fadeOut(kBlinkSeconds)));
    // Fires when the fade in ends and the layer is opaque, so the card appears behind black and is
    // uncovered by the fade out.
    runAction(act::after(kBlinkSeconds, [this] { onAfterInitAnimation(); }));
    return true;
}

// The layer starts transparent and lies above the card's parts. A caller that only fades out has
// to set its opacity first.
Node* MonsterDetailPopup::addBlackout(const Ref<Action>& fade) {
    Node* black = addChild(LayerColor::create({kBlack, 0}), 1);
    black->runAction(fade);
    return black;
}

void MonsterDetailPopup::onAfterInitAnimation() {
    info_ = MonsterMasterList::sharedList().getMonsterInfoWithID(subject_.monsterId);
    placePicture(this, "bg_monsterdetail.png", 0, 0, anchor::kBottomLeft);
    addStage();
    addTopBar();
    addFaction();
    addLevel();
    addStats();
    addSkills();
    // The button is as large as the card, so a touch anywhere closes it. The lock toggle is added
    // afterwards to lie above it.
    placeButton(this, MenuItem::create(getContentSize(),
                                       handler(this, &MonsterDetailPopup::onBeforeDismiss)));
    if (subject_.kind == kLockable) addLockToggle();
    // Lasts as long as the slide, so the card cannot be closed or locked while its parts are still
    // moving.
    blockTouchesFor(kSlideSeconds);
}

// The node must already stand at its final place. It is moved away by half the screen and brought
// back by the same amount: at a width of 640, kFromLeft starts it 320 to the left and moves it 320
// to the right.
void MonsterDetailPopup::slideIn(Node* node, Point direction) {
    const Point way = getContentSize().at(direction.x / 2, direction.y / 2);
    node->setPosition(node->getPosition() + way);
    node->runAction(act::easeOut(act::moveBy(kSlideSeconds, -way), 2));
}

void MonsterDetailPopup::addStage() {
    const auto element = static_cast<Attribute>(info_.element_main_id);
    const std::string name = attributeName(element);
    const bool hasElement = isElement(info_.element_main_id);
    const bool hasFlares = hasElement && info_.rarity > kHighestPlainRarity;
    // Called once before the stage is added and once after, which puts one layer behind the
    // monster and one in front. It adds nothing for a plain rarity or a monster without an
    // element.
    const auto addFlareLayer = [&] {
        if (!hasFlares) return;
        // The fire picture is filed under its colour, unlike the others, which use the attribute's
        // name.
        const std::string colour = element == Attribute::Fire ? "orange" : name;
        if (auto* layer = addChild(SpriteBatch::create("draw_result_effect_" + colour + ".png"))) {
            flareLayers_.push_back(layer);
        }
    };

    addFlareLayer();
    Node* stage = placeAt(
        this, hasElement ? spriteOrBlank("monsterdetail_mage_" + name + ".png") : Sprite::create(),
        {getWidth() / 2, kStageY});
    const auto picture = MonsterImageManager::getMonsterImageWithID(iToS(subject_.monsterId));
    // The picture is scaled only if it could be placed, so a monster without one gets an empty
    // stage.
    if (place(stage, picture, 0.5, 0.5, anchor::kBottom)) picture->setScale(1.25f);
    addFlareLayer();

    // Without this return the timers would start, and emitFlare would take the front of an empty
    // list.
    if (flareLayers_.empty()) return;
    // At least 1 here, since layers exist only above the highest plain rarity. Rarity 5 gives 1
    // and intervals of 0.4 and 0.5 seconds; rarity 6 gives 2 and intervals of 0.2 and 0.25.
    const auto density = static_cast<float>(info_.rarity - kHighestPlainRarity);
    schedule("float", 0.4f / density, [this] { floatFlareEffect(); });
    schedule("rise", 0.5f / density, [this] { riseFlareEffect(); });
}

void MonsterDetailPopup::addTopBar() {
    Node* bar = placePicture(this, "monsterdetail_topbar.png", 1, 1, anchor::kTopRight);
    if (isElement(info_.element_main_id)) {
        constexpr int kFramesInStrip = 6;
        Sprite* circle = placePicture(bar, "gamePlay_magicCircle.png", 0.097, 0.63);
        const Size frame(circle->getWidth() / kFramesInStrip, circle->getHeight());
        // Cuts one frame out of the strip. Ids count from 1, so id 3 starts two frame widths from
        // the left.
        circle->setTextureRect({frame.at(info_.element_main_id - 1, 0), frame});
        circle->setScale(0.7f);
        circle->runAction(AnimationHelper::createTurningForever(10));
    }
    place(bar, numberLabel("No." + iToFS(subject_.monsterId), 24), 0.23, 0.82, anchor::kLeft);
    place(bar, plainLabel(info_.name, 24), 0.49, 0.82, anchor::kLeft);
    place(bar, NodeHelper::createStarNode(info_.rarity), 0.23, 0.46, anchor::kBottomLeft);
    slideIn(bar, kFromAbove);
}

void MonsterDetailPopup::addFaction() {
    const auto badge = UIConstant::getFactionById(info_.faction_main_id);
    // Without a badge the faction's name is left out as well.
    if (!badge) return;
    const auto name = plainLabel(getStringWithKey(factionIdToString(info_.faction_main_id)), 30);
    slideIn(placeAt(this, badge, {33, getHeight() - 200}), kFromLeft);
    slideIn(placeAt(this, name, {68, getHeight() - 220}, anchor::kBottomLeft), kFromLeft);
}

// x is a share of the width, while y is a plain position. The box slides in from the side it
// stands on: 0.15 comes from the left and 0.85 from the right.
Node* MonsterDetailPopup::addFigureBox(const std::string& picture, double x, float y) {
    Node* box = placeAt(this, spriteOrBlank(picture), {getWidth() * x, y});
    slideIn(box, x < 0.5 ? kFromLeft : kFromRight);
    return box;
}

void MonsterDetailPopup::addLevel() {
    // Any one of the three signs is enough, so a monster below its top level still shows as
    // \"Max\" if its experience is negative or already reaches the amount for that level.
    const bool isMax = subject_.level >= info_.max_lvl || subject_.exp < 0 ||
                       subject_.exp >= monLvToExp(info_.max_lvl, info_.monster_exp_type_id);
    const auto addRow = [this](float belowTop, const Ref<Node>& content) {
        Node* box = addFigureBox(kSmallBox, kLeftColumn, getHeight() - belowTop);
        placeAt(box, content, {10, box->getHeight() / 2}, anchor::kLeft);
    };
    addRow(260, levelNode("Lv: ", subject_.level, isMax, 28));
    addRow(320, numberLabel(getStringWithKey("Max_Lv") + ": " + iToFS(info_.max_lvl), 28));
    // A monster at its maximum has no next level to count towards, and a card opened for a kind
    // may ask for no experience at all.
    if (!isMax && subject_.showsExp) addExpBox();
}

void MonsterDetailPopup::addExpBox() {
    const int growth = info_.monster_exp_type_id;
    Node* box = addFigureBox("monsterdetail_box_large.png", kLeftColumn, getHeight() - 410);
    placeAt(box, plainLabel(getStringWithKey("Next_Lv_Required_Exp"), 26),
            {10, box->getHeight() * 0.76}, anchor::kLeft);
    placeAt(box, plainLabel(iToFS(monGetNextLvRequiredExp(subject_.exp, growth)), 28),
            {10, box->getHeight() * 0.46}, anchor::kLeft);

    Node* groove = placePicture(box, "monsterdetail_expbar_bg.png", 0.5, 0.21);
    // The bar is anchored on its left, so scaling it shortens the right end: a scale of 0.4 fills
    // 58 of the 145.
    place(groove, NodeHelper::createColorBar({255, 255, 0, 255}, {255, 127, 0, 255}, {145, 8}),
          0.0295, 0.5, anchor::kLeft)
        ->setScaleX(monGetLvBarScale(subject_.exp, growth));
}

void MonsterDetailPopup::addStats() {
    const auto addStat = [this](float y, const char* icon, int value) {
        Node* box = addFigureBox(kSmallBox, kLeftColumn, y);
        const Node* caption = placePicture(box, icon, 0.26, 0.5);
        Node* figure = place(box, numberLabel(iToFS(value), 28), 0.95, 0.5, anchor::kRight);
        // A figure of five digits or more is narrowed rather than run into its caption.
        const float room = figure->getPositionX() - caption->getBoundingBox().maxX() - kStatGap;
        // The figure is anchored on its right, so its x is also its right end and the room is
        // measured from there back to the caption. With room for 70, a figure 100 wide is scaled
        // by 0.7.
        if (figure->getWidth() > room) figure->setScale(room / figure->getWidth());
    };
    addStat(460, "popup_addFriend_hp.png", subject_.hp);
    addStat(400, "popup_addFriend_atk.png", subject_.attack);
    addStat(340, "popup_addFriend_rcv.png", subject_.recovery);
    place(addFigureBox(kSmallBox, kRightColumn, 340),
          numberLabel("Cost: " + iToFS(info_.cost), 28));
}

void MonsterDetailPopup::addSkills() {
    const TeammateSkillData& skills = TeammateSkillData::sharedInstance();
    Node* box = placePicture(this, "monsterdetail_infobox.png", 0, 0, anchor::kBottomLeft);

    const int coolDown = subject_.skillCoolDown;
    // Both are needed: a skill code with a cool down of zero or less is shown as no skill.
    if (!info_.active_skill_code.empty() && coolDown > 0) {
        const Node* turns =
            place(box, numberLabel("CD: " + iToFS(coolDown), 28), 0.95, 0.78, anchor::kRight);
        // Each turn taken off the cool down is one skill level: from an initial 12, a cool down of
        // 9 gives 12 - 9 + 1 = level 4. active_skill_max_cd is the cool down at the top level, so
        // reaching it or going below it shows \"Max\".
        placeAt(box,
                levelNode("Lv ", info_.active_skill_initial_cd - coolDown + 1,
                          coolDown <= info_.active_skill_max_cd, 29),
                turns->getPosition() - Point(turns->getWidth() + 30, 0), anchor::kRight);
        addSkillText(box, skills.getActiveSkillDataWithSkillID(info_.active_skill_code), 0.728,
                     0.565);
    } else {
        addNoSkill(box, 0.19, 0.728);
    }

    // A leader skill has no cool down here, so its code alone decides.
    if (!info_.leader_skill_code.empty()) {
        addSkillText(box, skills.getLeaderSkillDataWithSkillID(info_.leader_skill_code), 0.32,
                     0.165);
    } else {
        addNoSkill(box, 0.185, 0.32);
    }
    slideIn(box, kFromBelow);
}

void MonsterDetailPopup::addLockToggle() {
    const auto state = [](const char* picture) -> Ref<MenuItem> {
        auto button = pictureButton(picture, kNoTag, {});
        button->clickSoundName = "sfx_btn_locked.m4a";
        return button;
    };
    // The order matters, as the selected index is 0 for unlocked and 1 for locked.
    const auto toggle = MenuItemToggle::create({state("icon_unlock.png"), state("icon_lock.png")},
                                               handler(this, &MonsterDetailPopup::toggleLock));
    toggle->setSelectedIndex(isLocked(subject_.playerMonsterId) ? 1 : 0);
    placeButtonAt(this, toggle, {getWidth() * 0.91, getHeight() - 110});
    // The parent slides rather than the toggle itself, so the stopAllActions in toggleLock cannot
    // halt the slide halfway.
    slideIn(toggle->getParent(), kFromRight);
}

void MonsterDetailPopup::toggleLock(MenuItem* toggle) {
    const int id = subject_.playerMonsterId;
    UserGameData& player = UserGameData::sharedInstance();
    // Inverts the stored state, not the one on the button, and saves it at once.
    player.updateUserMonsterIsLockedStatus({id}, !isLocked(id));
    player.saveLockedIds();

    // Read back from the player's data, so the picture agrees with the stored lock whatever the
    // toggle did by itself.
    static_cast<MenuItemToggle*>(toggle)->setSelectedIndex(isLocked(id) ? 1 : 0);
    // A second tap may come during the bounce. Stopping it and restoring the scale lets the new
    // one start from the normal size.
    toggle->stopAllActions();
    toggle->setScale(1);
    toggle->runAction(act::sequence(act::scaleTo(0.025f, 0.6f), act::scaleTo(0.05f, 1.4f),
                                    act::scaleTo(0.025f, 1)));
}

void MonsterDetailPopup::floatFlareEffect() {
    const auto nearby = [] { return Point{randRange(-60, 60), randRange(-60, 60)}; };
    const float y = kStageY + randRange(0, 450);
    const float seconds = randRange(1.5f, 2);
    // Drawn in statements of their own, because C++ does not fix the order in which the arguments
    // of a call are evaluated.
    const Point control1 = nearby();
    const Point control2 = nearby();
    emitFlare(y, seconds, control1, control2, nearby());
}

// Starts at the monster's feet and bows to one side on its way up. Both control points share the
// same bend, at one and two thirds of the height: an end at 450 puts them at 150 and 300.
void MonsterDetailPopup::riseFlareEffect() {
    const Point end{randRange(-100, 100), randRange(380, 480)};
    const float bend = 80.f * static_cast<float>(randSign());
    emitFlare(kStageY, randRange(3, 4), {bend, end.y / 3}, {bend, end.y * 2 / 3}, end);
}

/// The curve's points count from where the flare starts.
void MonsterDetailPopup::emitFlare(float y, float seconds, Point control1, Point control2,
                                   Point end) {
    // The front of the list is the layer behind the monster and the back is the one before it, so
    // flares pass on both sides. With a single layer both are the same.
    Sprite* flare = (randSign() > 0 ? flareLayers_.front() : flareLayers_.back())->addSprite();
    const Point start(randRange(40, 600), y);
    flare->setPosition(start);
    flare->setScale(randRange(0.2f, 0.8f));
    flare->setOpacity(0);
    flare->runAction(act::bezierTo(seconds, start + control1, start + control2, start + end));
    // The parts add up to the whole flight: 2 seconds split into 0.4, 0.8 and 0.8. The flare has
    // faded by the end of its curve and is then removed, so the layers do not fill up.
    flare->runAction(act::sequence(act::fadeIn(seconds * 0.2f), act::delay(seconds * 0.4f),
                                   act::fadeOut(seconds * 0.4f), act::removeSelf()));
}

void MonsterDetailPopup::onBeforeDismiss(Node* button) {
    blockTouches();
    addBlackout(act::fadeIn(kCloseSeconds));
    // The reference keeps the button alive, since removeAllChildren would otherwise drop it before
    // onDismiss gets it.
    runAction(act::after(kCloseSeconds, [this, held = Ref<Node>(button)] {
        removeAllChildren();
        onDismiss(held);
    }));
}

void MonsterDetailPopup::onDismiss(Node* button) {
    // The flare timers have to stop before the list is emptied, because emitFlare reads its front
    // and back.
    unscheduleAll();
    flareLayers_.clear();
    blockTouches();
    // Takes over from the black layer that went with the children. It must start opaque, or there
    // would be nothing to fade out.
    addBlackout(act::fadeOut(kCloseSeconds))->setOpacity(255);
    runAction(
        act::after(kCloseSeconds, [this, held = Ref<Node>(button)] { onAfterDismiss(held); }));
}

}  // namespace emberlyn

/*
 * Builds the mixing screen from a target id and a list of material ids, then carries the mix
 * through to its animation. The target and the material lists are filled before the panel is
 * built, because the cost, the experience preview and the choice of callbacks are read from them
 * once. A press on the mix button passes the price check, then the warning about rare materials,
 * and only then sends the request. An accepted answer is settled before the animation scene takes
 * over.
 */
#include "monsters/MixingMonster.h"

#include <algorithm>

#include "content/MonsterImageManager.h"
#include "data/Formulas.h"
#include "data/UserGameData.h"
#include "monsters/GrowthPanel.h"
#include "monsters/MixingAnimation.h"
#include "monsters/MonsterRules.h"
#include "monsters/SelectMixTarget.h"
#include "monsters/SelectMultipleMaterial.h"
#include "monsters/SelectOneMaterial.h"
#include "net/actions/MonsterActions.h"
#include "tutorial/MenuLesson.h"
#include "ui/CustomUtilities.h"
#include "ui/Toolkit.h"
#include "ui/lists/LongPressMenu.h"

namespace emberlyn {
namespace {

enum ButtonTag { kResetTag = 1, kSelectTag, kTargetTag, kSlotTag, kMixTag };
constexpr int kRareWarningTag = 0;
constexpr Color kYellow = CustomUtilities::getYellowColor();

UserGameData& player() {
    return UserGameData::sharedInstance();
}

}  // namespace

bool MixingMonster::init(int targetId, const std::vector<int>& materialIds) {
    if (!initMenuScreen()) return false;
    target_ = player().getUserMonsterByPlayerMonsterId(targetId);
    // Needs target_ to be set already, since each id is compared with targetId().
    takeMaterials(materialIds);

    // With no material the button gets no callback, so it cannot send an empty mix.
    MenuItem* mixButton =
        addMainButton("Mix_Now", kMixTag,
                      materialCount() ? handler(this, &MixingMonster::onMixPressed) : nullptr);
    MenuItem* firstSlot = addPanel();
    Node* titleBar = addTitleBar(getStringWithKey("Mix_Power_Up"), [this](MenuItem*) {
        replaceSceneWithAnimation(SelectMixTarget::scene());
    });
    addStatusBar();
    if (player().tutorialStep == kMixLessonStep) startLesson(titleBar, firstSlot, mixButton);
    return true;
}

// Keeps one entry a slot in both lists, in the same order. It appends to materialKinds_ without
// clearing it, so it must run once per screen.
void MixingMonster::takeMaterials(const std::vector<int>& materialIds) {
    materialIds_ = materialIds;
    // Pads a short list with zeros and cuts a long one: with five slots, {7, 9} becomes {7, 9, 0,
    // 0, 0}. The slots are later read by index, which relies on this length.
    materialIds_.resize(kMaxMixMaterials);
    for (int& id : materialIds_) {
        // Only the device knows the locks, so this is the last place that can honour them.
        const PlayerMonster* material = player().findUserMonster(id);
        // The null test has to come first, as isSpare takes a reference. A refused id becomes 0
        // rather than being erased, so the other materials keep their slots.
        if (!material || !isSpare(*material) || id == targetId()) id = 0;
        materialKinds_.push_back(id == 0 ? 0 : material->monster_id);
    }
}

// Holds only while the list has exactly kMaxMixMaterials entries: {7, 0, 9, 0, 0} has three zeros,
// so the count is 5 - 3 = 2.
int MixingMonster::materialCount() const {
    return kMaxMixMaterials - static_cast<int>(std::ranges::count(materialIds_, 0));
}

int MixingMonster::cost() const {
    return materialCount() * mixPricePerMaterial(target_);
}

// Adds up what each material is worth, taking its level from its experience. With multiplier 1,
// rarity 3 and level 10 it gives 1 * 3 * 150 * 10 = 4500, or 4500 + 2250 = 6750 when it shares the
// target's main element. The answer's mix_exp_factor is not known yet and plays no part.
int MixingMonster::givenExp() const {
    int total = 0;
    for (const int id : materialIds_) {
        const PlayerMonster* material = player().findUserMonster(id);
        if (!material) continue;
        const int exp = material->mix_exp_multiplier * material->rarity * 150 *
                        monExpToLv(material->exp, material->monster_exp_type_id);
        total += material->element_main_id == target_.element_main_id ? exp + exp / 2 : exp;
    }
    return total;
}

MenuItem* MixingMonster::addPanel() {
    GrowthPanel* panel =
        slideFromBottom(GrowthPanel::addTo(this, GrowthPanel::Kind::Mixing, target_));
    panel->addIconButton(kTargetTag, [this](MenuItem*) { showCardOf(targetId()); });
    panel->previewExp(givenExp());
    // Made outside the loop because the tutorial needs this button to point at.
    MenuItem* firstSlot = addSlot(panel, 0);
    for (int slot = 1; slot < kMaxMixMaterials; ++slot) addSlot(panel, slot);

    const Node* caption = place(panel, numberLabel(getStringWithKey("mix_cost") + ": ", 30), 0.03,
                                0.47, anchor::kBottomLeft);
    placeAfter(placeAfter(caption, spriteOrBlank("icon_coin_text.png")),
               numberLabel(iToFS(cost()), 30, kYellow));
    place(panel, numberLabel(getStringWithKey("Given_Exp") + ": " + iToFS(givenExp()), 30, kYellow),
          0.965, 0.08, anchor::kRight);

    const MenuCallback select = [this](MenuItem*) {
        replaceSceneWithAnimation(SelectMultipleMaterial::scene(targetId(), materialIds_));
    };
    // The empty list is padded by takeMaterials in the new scene, so all its slots are empty.
    const MenuCallback reset = [this](MenuItem*) {
        replaceSceneWithAnimation(scene(targetId(), {}));
    };
    const Size size = panel->getContentSize();
    addGoldButton(panel, style::kShortButton, "Select", 40, size.at(0.25, -0.1), kSelectTag,
                  select);
    addGoldButton(panel, style::kShortButton, "Reset", 40, size.at(0.75, -0.1), kResetTag,
                  materialCount() ? reset : nullptr);
    return firstSlot;
}

MenuItem* MixingMonster::addSlot(GrowthPanel* panel, int slot) {
    const PlayerMonster material = player().getUserMonsterByPlayerMonsterId(materialIds_[slot]);
    const auto button = CustomMenuItemSprite::create(
        MonsterImageManager::getMonsterIconAndFrame(material.monster_id, material.element_main_id),
        [this, slot](MenuItem* pressed) { onSlotPressed(slot, pressed); }, kSlotTag);
    button->setScale(GrowthPanel::kSlotScale);
    LongPressMenu* menu = panel->addChild(LongPressMenu::create(), 0, slot);
    // Only a filled slot has a card to show, so an empty one does not take long presses.
    if (materialIds_[slot] != 0) {
        menu->longPressEnabled = true;
        // A monster at its highest level is passed as -1 instead of a number: 29 of 30 gives 29,
        // and 30 of 30 gives -1.
        place(button, NodeHelper::createLvNode(material.lvl < material.max_lvl ? material.lvl : -1),
              0.5, 0.17);
    }
    // Counts places from the middle: slots 0 to 4 become -2 to 2.
    return placeAt(menu, button, panel->slotPlace(slot - 2, button->getWidth()));
}

// Runs again on each rebuilt screen while the step lasts, so the pointer follows the choice: first
// to a slot, then to the mix button, and to the back button once the mix lesson is no longer due.
void MixingMonster::startLesson(Node* titleBar, MenuItem* firstSlot, MenuItem* mixButton) {
    player().updateTutorialProgress(kMixLessonStep);
    MenuLesson lesson(this);
    if (!player().shouldShowMixTutorial) {
        if (lesson.pointAtBackButton(titleBar)) lesson.say("Tutorial_4_After_Mix");
    } else if (materialCount() > 0) {
        if (player().gold >= cost()) lesson.pointAtButton(mixButton, {0.7, 0.6});
    } else if (player().gold >= mixPricePerMaterial(target_) &&
               std::ranges::any_of(player().monsters, [this](const PlayerMonster& monster) {
                   return isSpare(monster) && monster.player_monster_id != targetId();
               })) {
        lesson.pointAtButton(firstSlot, {0.55, 0.4}, LongPressMenu::create());
    }
}

void MixingMonster::onSlotPressed(int slot, const Node* button) {
    // Both kinds of press arrive in this one callback.
    if (LongPressMenu::wasLongPressed(button)) {
        showCardOf(materialIds_[slot]);
    } else {
        replaceSceneWithAnimation(SelectOneMaterial::scene(targetId(), materialIds_, slot));
    }
}

void MixingMonster::onMixPressed() {
    if (player().gold < cost()) {
        showMessage("Notice", "Out_of_corvane_coin");
    } else if (const auto rareIds = rareAmong(materialIds_); !rareIds.empty()) {
        showPopup(IndividualPopup::createSelectRareMaterialPopup(this, rareIds), kRareWarningTag);
    } else {
        sendMix();
    }
}

void MixingMonster::didDismissWithButtonIndex(Node* popup, Node* button) {
    // Any other button on the warning leaves the materials as they were chosen.
    if (tagOf(popup) == kRareWarningTag && tagOf(button) == kRareWarningAccepted) sendMix();
    onNextPopup();
}

void MixingMonster::sendMix() {
    sendRequest(MixMonster::getAPI(player().playerIdText, targetId(), materialIds_),
                &MixingMonster::onAPIMixMonsterResponse);
}

void MixingMonster::onAPIMixMonsterResponse(const JSONRequestData& request,
                                            const std::string& error, const std::string& body) {
    auto answer = acceptAnswer<MixMonster>(request, error, body);
    if (!answer) return;

    settle(std::move(answer->playerMonsterList), cost());
    // target_ is a copy made in init, so it still has the experience and cool down from before the
    // mix.
    replaceSceneWithAnimation(MixingAnimation::scene(
        targetId(), materialKinds_, answer->mix_exp_factor, target_.exp, target_.active_skill_cd));
}

}  // namespace emberlyn

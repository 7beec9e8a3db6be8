/*
 * Takes one owned monster through its evolution, from checking the conditions to the reveal. The
 * monster is copied and judged once at the start, and the panel, the ring and the start button are
 * built from that copy and verdict. A press on start either names the obstacle or sends the
 * request. An accepted answer sets off a timed chain in which each step clears the screen of the
 * one before: the flash, the flight of the materials, the reveal popup and at last the result
 * scene. The chain keeps reading the copy, which still describes the monster as it was.
 */
#include "monsters/MonsterEvolution.h"

#include <algorithm>
#include <array>

#include "app/SoundHelper.h"
#include "content/MonsterImageManager.h"
#include "data/Formulas.h"
#include "data/MonsterMasterList.h"
#include "data/UserGameData.h"
#include "engine/base/Random.h"
#include "monsters/GrowthPanel.h"
#include "monsters/MonsterDetailPopup.h"
#include "monsters/MonsterRules.h"
#include "monsters/NewMonsterAnimationPopup.h"
#include "monsters/SelectEvolution.h"
#include "monsters/ShowEffects.h"
#include "net/actions/MonsterActions.h"
#include "shop/DrawResult.h"
#include "ui/Toolkit.h"
#include "ui/lists/LongPressMenu.h"

namespace emberlyn {
namespace {

// One tag belongs to a button and the other to a popup, so the two values are not compared with
// each other.
constexpr int kStartTag = 1;
constexpr int kRevealTag = 0;
/// Further materials are consumed, but not shown.
constexpr int kShownMaterials = 5;

MonsterBasicInfo kindOf(int monsterId) {
    return MonsterMasterList::sharedList().getMonsterInfoWithID(monsterId);
}

// Kind 0 is passed for the free places of the ring and for a result that the player has not met.
Ref<Sprite> iconOf(int monsterId) {
    return MonsterImageManager::getMonsterIconAndFrame(monsterId,
                                                       kindOf(monsterId).element_main_id);
}

}  // namespace

bool MonsterEvolution::init(int playerMonsterId) {
    if (!initMenuScreen("bg_monsterteam.png")) return false;
    // A copy and not a pointer, so the old name, kind and materials stay available whatever the
    // server's answer does to the player's list.
    base_ = UserGameData::sharedInstance().getUserMonsterByPlayerMonsterId(playerMonsterId);
    price_ = getEvolutionPrice(base_.rarity);
    // Reads base_ and price_, so it has to come after both, and before the button and the ring are
    // built.
    state_ = judge();

    // A missing material leaves the button without a handler, which is why onStartPressed has no
    // message for that state. The other obstacles keep the handler, so that a press can explain
    // them.
    addMainButton("Start_Evolve", kStartTag,
                  state_ == State::MaterialMissing
                      ? nullptr
                      : handler(this, &MonsterEvolution::onStartPressed));
    addPanel();
    addTitleBar(getStringWithKey("Evolve"),
                [this](MenuItem*) { replaceSceneWithAnimation(SelectEvolution::scene()); });
    addRing();
    addStatusBar();
    return true;
}

// Each check overwrites the result of the one before, so the gravest obstacle wins. With 500 coins
// against a price of 1000, level 40 of 50 and one material that is not spare, the state goes from
// TooFewCoins to NotMaxLevel and ends as MaterialInUse.
MonsterEvolution::State MonsterEvolution::judge() const {
    const UserGameData& player = UserGameData::sharedInstance();
    State state = player.gold < price_ ? State::TooFewCoins : State::Ready;
    if (base_.lvl < base_.max_lvl) state = State::NotMaxLevel;
    for (const auto& [kind, id] : base_.evolutionMaterials) {
        const PlayerMonster* material = player.findUserMonster(id);
        // Nothing outweighs a missing material, so the search ends here. One in use does not end
        // it, because a later one may still be missing.
        if (!material) return State::MaterialMissing;
        if (!isSpare(*material)) state = State::MaterialInUse;
    }
    return state;
}

void MonsterEvolution::addPanel() {
    GrowthPanel* panel =
        slideFromBottom(GrowthPanel::addTo(this, GrowthPanel::Kind::Evolution, base_));
    panel->addIconButton(base_.player_monster_id,
                         [this](MenuItem*) { showCardOf(base_.player_monster_id); });
    place(panel, numberLabel(iToFS(price_), 28), 0.96, 0.3, anchor::kTopRight);
    placePicture(panel, "icon_coin_text.png", 0.59, 0.185)->setScale(0.75f);
}

void MonsterEvolution::addRing() {
    static constexpr std::array<Point, kShownMaterials> kPlaces{
        {{0.5, 0.17}, {0.81, 0.44}, {0.19, 0.44}, {0.69, 0.79}, {0.3, 0.79}}};
    Sprite* ring = slideFromBottom(placePicture(this, "evolution_light.png", 0.5, 0.36));
    ring->runAction(AnimationHelper::createBrighteningForever(127, 255, 1));
    LongPressMenu* menu = ring->addChild(LongPressMenu::create(), 1);
    menu->longPressEnabled = true;

    const auto& materials = base_.evolutionMaterials;
    // All five places are filled. With three materials, places 0 to 2 get buttons in the menu,
    // while 3 and 4 get blank icons on the ring itself, outside the menu, so they do not react to
    // a tap.
    for (int i = 0; i < kShownMaterials; ++i) {
        const Point position = ring->getContentSize().at(kPlaces[i].x, kPlaces[i].y);
        Node* icon =
            i < std::ssize(materials)
                ? placeAt(menu, createMaterialIcon(materials[i].first, materials[i].second),
                          position)
                : placeAt(ring, iconOf(0), position);
        icon->setScale(0.82f);
    }
    addResult(ring, menu);
}

Ref<Node> MonsterEvolution::createMaterialIcon(int kind, int playerMonsterId) {
    const auto icon = iconOf(kind);
    const auto button = CustomMenuItemSprite::create(
        icon,
        [this, kind](MenuItem*) {
            // The card describes the kind and not the owned monster, so it can open for a missing
            // material as well.
            showPopup(MonsterDetailPopup::createForKind(this, kind, false));
        },
        kind);
    // A material that is both in a team and locked gets both marks. Grey stands for one that is
    // not owned, the case in which judge returns MaterialMissing.
    if (const auto* owned = UserGameData::sharedInstance().findUserMonster(playerMonsterId)) {
        if (owned->isInTeam) placePicture(button, localizedPicture("word_using_"));
        if (owned->isLocked) placePicture(button, "icon_lock.png", 0.8, 0.25);
    } else {
        constexpr Color kGrey{95, 95, 95};
        button->setOriginalColor(kGrey);
        for (const auto& frame : icon->getChildren()) frame->setColor(kGrey);
    }
    return button;
}

void MonsterEvolution::addResult(Node* ring, Menu* menu) {
    const Point position = ring->getContentSize().at(0.495, 0.5);
    const CollectionStatus status = kindOf(base_.evolution_monster_id).collectionStatus;
    // An unmet result stays hidden: its blank icon goes on the ring and not into the menu, so no
    // card can be opened from it.
    if (status == CollectionStatus::NotMet) {
        placePicture(placeAt(ring, iconOf(0), position), "monsterIcon_none_icon.png");
        return;
    }
    // Full opacity means that the kind is owned, and half that it has been met but is not owned.
    const auto icon = MonsterImageManager::getMonsterIconAndFrame(
        base_.evolution_monster_id, base_.element_main_id,
        status == CollectionStatus::Owned ? 255 : 127);
    placeAt(menu,
            CustomMenuItemSprite::create(
                icon, handler(this, &MonsterEvolution::onResultIconButtonPressed)),
            position);
}

void MonsterEvolution::onResultIconButtonPressed() {
    const MonsterBasicInfo result = kindOf(base_.evolution_monster_id);
    // The cooldown reached so far carries over only if the skill stays the same. With a cooldown
    // of 7 now and an initial 12 for the result, the card shows 7 for the same skill code and 12
    // for another.
    const bool keepsSkill =
        base_.active_skill_cd != 0 && base_.active_skill_code == result.active_skill_code;
    showPopup(MonsterDetailPopup::create(
        this, MonsterDetailPopup::kPlain, 0, true, result.monster_id, 0,
        keepsSkill ? base_.active_skill_cd : result.active_skill_initial_cd, 1, result.min_hp,
        result.min_atk, result.min_rp));
}

void MonsterEvolution::onStartPressed() {
    if (state_ == State::TooFewCoins) {
        showMessage("Notice", "Out_of_corvane_coin");
    } else if (state_ == State::NotMaxLevel) {
        showMessage("Notice", "Evolution_monster_not_max_lv");
    } else if (state_ == State::MaterialInUse) {
        showMessage("Notice", "Evolution_material_using");
    } else {
        std::vector<int> materialIds;
        // Sends the id of every material, also of those beyond the five that the ring shows.
        for (const auto& [kind, id] : base_.evolutionMaterials) materialIds.push_back(id);
        sendRequest(EvolveMonster::getAPI(UserGameData::sharedInstance().playerIdText,
                                          base_.player_monster_id, materialIds),
                    &MonsterEvolution::onAPIEvolveMonsterResponse);
    }
}

void MonsterEvolution::onAPIEvolveMonsterResponse(const JSONRequestData& request,
                                                  const std::string& error,
                                                  const std::string& body) {
    auto answer = acceptAnswer<EvolveMonster>(request, error, body);
    // Without an accepted answer nothing is settled and no animation starts.
    if (!answer) return;

    // The kinds are kept in a member because the reveal popup needs them only after both
    // animations.
    newKinds_ = settle(std::move(answer->playerMonsterList), price_);
    // The evolved monster keeps its player monster id, so this replaces the list of new ones with
    // that id, and the grid then puts the "new" badge on it.
    UserGameData::sharedInstance().newMonsterIds = {base_.player_monster_id};
    playFlash();
}

void MonsterEvolution::playFlash() {
    blockTouches();
    const Point heart = getContentSize().at(0.5, 0.35);
    effect::play(this, "concentric_circle.png", heart, 16, act::scaleTo(1.25f, 0), {255, 255, 191});
    effect::play(this, "round_white.png", heart, 0,
                 effect::delayed(1.5f, act::easeOut(act::scaleTo(1.5f, 16), 2)));
    addChild(LayerColor::create({kWhite, 0}))
        ->runAction(effect::delayed(1.5f, act::easeOut(act::fadeIn(1.5f), 2)));
    // The white layer would need until second 3 to fade in fully, but this step clears the screen
    // at 2.5. The timer runs on the screen itself and not on a child.
    runAction(act::after(2.5f, [this] { onPlayEvolutionAnimation(); }));
}

void MonsterEvolution::onPlayEvolutionAnimation() {
    removeAllChildren();
    SoundHelper::sharedInstance().playSoundEffect("sfx_mon_evolving.m4a");
    const Point center = placePicture(this, "bg_questmap.png")->getPosition();
    place(place(this, iconOf(base_.monster_id)), numberLabel(base_.name, 30), 0.5, -0.1);

    // Z order 1 keeps the shrinking disc in front of the materials, which are added after it.
    effect::play(this, "round_white.png", center, 12, act::easeIn(act::scaleTo(1.1f, 0), 1.5f))
        ->setZOrder(1);
    effect::play(this, "concentric_circle.png", center, 12,
                 effect::delayed(0.7f, act::scaleTo(1.1f, 0)), {255, 191, 63});
    flyInMaterials();

    // Invisible at scale 0 during the delay. Two seconds of waiting and one of growth end at
    // second 3, just when the timer below clears the screen, so these times have to change
    // together.
    Sprite* burst = placePicture(this, "round_white.png");
    burst->setZOrder(1);
    burst->setScale(0);
    burst->runAction(act::sequence(act::delay(2), effect::sound("sfx_mon_evolve_done.m4a"),
                                   act::easeOut(act::scaleTo(1, 12), 2)));
    runAction(act::after(3, [this] { onPlayAfterEvolutionAnimation(); }));
}

void MonsterEvolution::flyInMaterials() {
    std::array<int, kShownMaterials> angles{15, 200, 330, 260, 110};
    const int turn = Random::below(360);
    // Swaps only reorder the angles, so no two arms share a direction. The common turn then
    // rotates the whole pattern: 330 with a turn of 90 makes 420, which points the same way as 60.
    for (int& angle : angles) std::swap(angle, angles[Random::below(kShownMaterials)]);

    const std::vector<int>& kinds = base_.evolutionMonsterMixInfo;
    for (int i = 0; i < kShownMaterials && i < std::ssize(kinds); ++i) {
        // An arm from the middle of the screen, which draws the icon in as it shrinks.
        Node* arm = place(this, Node::create());
        arm->setContentSize(getContentSize() * 0.5f);
        arm->setRotation(angles[i] + turn);
        // The arms start a tenth of a second apart. The fifth starts at 0.7 and is gone at 1.9,
        // just before the burst begins to grow at 2.
        arm->runAction(effect::delayed(
            0.3f + 0.1f * i,
            act::easeIn(act::spawn(act::scaleTo(1.2f, 0), act::rotateBy(1.2f, 15)), 1.25f)));
        Sprite* icon = place(arm, iconOf(kinds[i]), 1, 1);
        // Multiplied by the scale of the arm, so the icon appears at 2 when the arm is at one
        // half, and vanishes with it.
        icon->setScale(4);
        icon->runAction(AnimationHelper::createTurningForever(2));
    }
}

void MonsterEvolution::onPlayAfterEvolutionAnimation() {
    removeAllChildren();
    showPopup(NewMonsterAnimationPopup::create(this, {base_.evolution_monster_id}, newKinds_),
              kRevealTag);
}

void MonsterEvolution::didDismissWithButtonIndex(Node* popup, Node*) {
    // Only the reveal leads on to the result scene; closing a card or a message leaves the player
    // on this screen.
    if (tagOf(popup) == kRevealTag) {
        Director::sharedInstance().replaceScene(DrawResult::scene({base_.player_monster_id}));
    }
    onNextPopup();
}

}  // namespace emberlyn

/*
 * Plays one round for each monster, timed by delayed actions. A white cover fades out and starts
 * the first round; each round lights the stage, raises the front monster of monsterIds_, removes
 * it from the list and schedules the next round, until an empty list leads to end(). A tap
 * anywhere leads there sooner. Rarity sets the colours, the banner and the length of a round, so
 * the durations in the helpers and the pause between rounds depend on one another.
 */
#include "monsters/NewMonsterAnimationPopup.h"

#include <algorithm>
#include <utility>

#include "app/SoundHelper.h"
#include "battle_scene/ShakeAction.h"
#include "content/MonsterImageManager.h"
#include "data/MonsterMasterList.h"
#include "data/RandomHelpers.h"
#include "monsters/ShowEffects.h"
#include "ui/Toolkit.h"

namespace emberlyn {
namespace {

constexpr int kRare = 3;
constexpr int kUltraRare = 5;
constexpr float kSecondsPerStar = 0.15f;

/// Two sparkles a burst, anywhere on the node.
void addSparkles(Node* node, int bursts, float delay) {
    // Neighbouring sparkles share a burst, and bursts start 0.05 seconds apart: numbers 4 and 5
    // form burst 2 and wait 0.1 seconds longer than the first pair.
    for (int i = 0; i < 2 * bursts; ++i) {
        const float x = randRange(0, 1);
        const float y = randRange(0, 1);
        const int burst = i / 2;
        effect::play(node, "star_shiny.png", node->getContentSize().at(x, y), 2,
                     act::sequence(act::delay(delay + 0.05f * burst),
                                   effect::scaleAndFadeIn(0.1f, 1), act::fadeOut(0.1f)))
            ->setOpacity(0);
    }
}

/// The node comes down out of nowhere, from that scale, with a sound.
void stamp(Node* node, float scale, float delay, float seconds, const char* sound) {
    // Size and opacity are set at once, so the node stays unseen through the delay and then
    // shrinks or grows to its normal size while fading in.
    node->setScale(scale);
    node->setOpacity(0);
    node->runAction(
        act::sequence(act::delay(delay), effect::sound(sound),
                      act::spawn(act::easeIn(act::scaleTo(seconds, 1), 3), act::fadeIn(seconds))));
}

}  // namespace

bool NewMonsterAnimationPopup::init(BasePopupDelegate* popupDelegate,
                                    const std::vector<int>& monsterIds,
                                    const std::vector<int>& newMonsterIds) {
    if (!BasePopup::init(popupDelegate)) return false;
    monsterIds_ = monsterIds;
    newMonsterIds_ = newMonsterIds;

    upper_ = placePicture(this, "bg_drawresult_upper.png", 0.5, 1, anchor::kTop);
    lower_ = placeAt(this, spriteOrBlank("bg_drawresult_lower.png"),
                     upper_->getPosition() - Point(0, upper_->getHeight()), anchor::kTop);
    circle_ = placePicture(lower_, "mage_light.png", 0.5, 1);
    circle_->setZOrder(1);
    circle_->setOpacity(0);

    addChild(LayerColor::create({kWhite, 255}))
        ->runAction(act::sequence(act::fadeOut(0.4f),
                                  act::call([this] { onPlayMonsterOutAnimation(); }),
                                  act::removeSelf()));
    // The item has no picture and is as large as the popup, so a tap at any point ends the show.
    placeButton(this, MenuItem::create(getContentSize(),
                                       handler(this, &NewMonsterAnimationPopup::onButtonPressed)));
    blockTouchesFor(0.2f);
    return true;
}

void NewMonsterAnimationPopup::onPlayMonsterOutAnimation() {
    // A round scheduled before a tap can still come due during the closing fade and must not put
    // up another monster.
    if (isEnding_) return;
    if (monsterIds_.empty()) return end(0.15f, nullptr);

    const int monsterId = monsterIds_.front();
    const int rarity = MonsterMasterList::sharedList().getMonsterInfoWithID(monsterId).rarity;
    SoundHelper::sharedInstance().playSoundEffect("sfx_mon_summonResult.m4a");
    addLights(rarity);
    if (rarity >= kUltraRare) {
        // The shaking lasts longer with more stars: 0.9 + 5 * 0.15 = 1.65 seconds at rarity 5.
        runAction(ShakeAction::actionWithDuration(0.9f + kSecondsPerStar * rarity, 10));
    }
    if (rarity >= kRare) place(this, createRareBanner(rarity, 0.4f), 0.5, 0.3);
    if (const auto entry = std::ranges::find(newMonsterIds_, monsterId);
        entry != newMonsterIds_.end()) {
        newMonsterIds_.erase(entry);
        addNewMark();
    }
    // Has to run before the erase below, because it counts the monster being shown as part of
    // monsterIds_.
    raiseMonster(monsterId, rarity);
    monsterIds_.erase(monsterIds_.begin());

    // At rarity 4 the next round starts after 1.7 + 0.2 + 0.6 = 2.5 seconds, or 2.2 after the last
    // monster. That final round finds the list empty and closes the popup.
    float pause = monsterIds_.empty() ? 1.4f : 1.7f;
    if (rarity >= kRare) pause += 0.2f + kSecondsPerStar * rarity;
    runAction(act::after(pause, [this] { onPlayMonsterOutAnimation(); }));
}

void NewMonsterAnimationPopup::addLights(int rarity) {
    circle_->runAction(act::sequence(act::fadeIn(0.3f), act::delay(0.4f), act::fadeOut(0.3f)));

    Sprite* glow =
        effect::play(lower_, rarity >= kRare ? "mage_bright_magenta.png" : "mage_bright_white.png",
                     lower_->getContentSize().at(0.5, 1) - Point(0, circle_->getHeight() / 4), 1,
                     act::sequence(act::delay(0.15f), effect::scaleAndFadeIn(0.5f, 1),
                                   act::delay(0.1f), act::fadeOut(0.25f)));
    glow->setAnchorPoint(anchor::kBottom);
    glow->setScaleY(0);
    glow->setOpacity(0);

    // Rarity 2 gets the yellow spot and anything above 3 the orange one; 1 and 3 get none.
    if (rarity < 2 || rarity == kRare) return;
    Sprite* spot =
        placePicture(upper_, rarity > kRare ? "mage_spot_orange.png" : "mage_spot_yellow.png", 0.5,
                     0, anchor::kTop);
    // The spot starts with its top on the lower edge of upper_ and climbs by its own height,
    // fading on the way.
    spot->setZOrder(1);
    spot->runAction(act::sequence(act::spawn(act::moveBy(1, {0, spot->getHeight()}),
                                             effect::delayed(0.4f, act::fadeOut(0.5f))),
                                  act::removeSelf()));
}

void NewMonsterAnimationPopup::raiseMonster(int monsterId, int rarity) {
    const auto monster = MonsterImageManager::getMonsterImageWithID(iToS(monsterId));
    if (!monster) return;

    const float height = monster->getHeight();
    // The monster starts one image height below the edge of upper_ and rises by the same amount,
    // so it ends standing on that edge.
    placeAt(upper_, monster, {upper_->getWidth() / 2, -height}, anchor::kBottom)->setScale(1.25f);
    Ref<Action> leave;
    // The current monster is still in the list, so a size of 1 means the last one, which gets no
    // exit and stays in view.
    if (monsterIds_.size() > 1) {
        // Exits alternate: with four left the monster goes right, with three left it goes left.
        // Its exit ends 0.2 seconds before the next round, at 1.5 of 1.7 seconds for a common one,
        // so a longer delay here needs a longer pause there.
        const float way = monsterIds_.size() % 2 ? -upper_->getWidth() : upper_->getWidth();
        leave =
            act::sequence(act::delay(rarity >= kRare ? 0.7f + kSecondsPerStar * rarity : 0.5f),
                          act::elasticIn(act::moveBy(0.35f, {way, 0}), 1.5f), act::removeSelf());
    }
    monster->runAction(
        act::sequence(act::delay(0.1f), act::easeOut(act::moveBy(0.55f, {0, height}), 3), leave));
}

Ref<Node> NewMonsterAnimationPopup::createRareBanner(int rarity, float delay) const {
    const auto banner = spriteOrBlank("banner_brown.png");
    banner->setScaleY(0);
    banner->runAction(effect::delayed(delay, act::scaleTo(0.1f, 1)));
    banner->runAction(act::sequence(act::delay(delay + kSecondsPerStar * rarity + 0.7f),
                                    act::easeIn(act::moveBy(0.3f, {0, getHeight()}), 2),
                                    act::removeSelf()));

    Sprite* word = placePicture(banner, style::rarityWord(rarity));
    stamp(word, 2.5f, delay + 0.1f, 0.2f, "sfx_mon_summon_rare.m4a");
    addSparkles(word, static_cast<int>(rarity * 0.15 / 0.05), delay + 0.1f);

    // Taken before the loop lifts the word, so that all stars line up on the original position.
    const Point middle = word->getPosition();
    for (int i = 0; i < rarity; ++i) {
        Sprite* star = placePicture(banner, "star_rate.png");
        // Centres the row for any count: three stars stand at -1, 0 and 1 star widths, four at
        // -1.5, -0.5, 0.5 and 1.5.
        star->setPosition(
            middle + Point((i + (1 - rarity) * 0.5f) * star->getWidth(), -word->getHeight() / 2));
        // The stars land one after another, kSecondsPerStar apart, which is why the banner's stay
        // and the pause between rounds grow by the same amount for each star.
        stamp(star, 3, delay + 0.3f + kSecondsPerStar * i, 0.1f, "sfx_mon_summon_rareStar.m4a");
        word->setPositionY(middle.y + 0.625f * star->getHeight());
    }
    return banner;
}

void NewMonsterAnimationPopup::addNewMark() {
    Node* mark = place(this, Node::create(), 0.5, 0.8, anchor::kCenter);
    for (int i = 0; i < 4; ++i) {
        // The mark's width so far is where the next letter begins: letters 30 and 20 wide put the
        // third at 50. The size therefore has to be updated at the end of each pass, and the
        // sparkles have to come after the loop to cover the whole word.
        const Point position(static_cast<int>(mark->getWidth()), 0);
        const float delay = 0.1f + 0.1f * i;
        Sprite* letter = effect::play(mark, "drawresult_new_" + iToS(i) + ".png", position, 1,
                                      act::sequence(act::delay(delay), act::scaleTo(0.2f, 1),
                                                    act::delay(0.45f), act::fadeOut(0.4f)));
        letter->setAnchorPoint(anchor::kBottomLeft);
        letter->setScaleY(0);
        letter->runAction(
            effect::delayed(delay, act::jumpTo(0.35f, position, letter->getHeight() / 2, 1)));
        mark->setContentSize({position.x + letter->getWidth(), letter->getHeight()});
    }
    addSparkles(mark, 13, 0.4f);
}

void NewMonsterAnimationPopup::end(float seconds, Node* button) {
    // Only the first call gets through, so a tap during the closing fade cannot dismiss the popup
    // twice. The button is null when the show ran to its end.
    if (std::exchange(isEnding_, true)) return;
    fadeThen([this, button] { onDismiss(button); }, seconds, {0, 0, 0});
}

}  // namespace emberlyn

/*
 * Plays timed overlays around a banner whose length sets that of the whole effect. `playGems` and
 * `playRareDrop` start the banner next to pictures that run on their own clocks, so their delays
 * have to be changed together. At its end `playBanner` removes all children, including those of
 * another effect still running, and then calls the continuation.
 */
#include "battle_scene/result/ResultEffects.h"

#include "app/SoundHelper.h"
#include "battle_scene/result/ResultBoard.h"
#include "ui/CustomUtilities.h"
#include "ui/Toolkit.h"

namespace emberlyn {

using namespace act;

namespace {

// The action keeps the pointer and reads it when it runs, so the name must live that long, as a
// literal does.
Ref<Action> sound(const char* name) {
    return call([name] { SoundHelper::sharedInstance().playSoundEffect(name); });
}

}  // namespace

Node* ResultEffects::addPicture(const char* picture, Point fromCentre, float scale, int opacity) {
    Sprite* sprite = placeAt(this, spriteOrBlank(picture), getContentSize().center() + fromCentre);
    sprite->setScale(scale);
    sprite->setOpacity(opacity);
    return sprite;
}

void ResultEffects::playBanner(float wait, float hold, std::function<void()> onFinished) {
    Node* banner = addPicture("banner_brown.png", {}, 1);
    // Flat at first, so the banner opens vertically.
    banner->setScaleY(0);
    banner->runAction(sequence(delay(wait), scaleTo(0.2f, 1), delay(hold),
                               spawn(scaleTo(0.2f, 1.5f), fadeOut(0.2f)),
                               call([this, onFinished = std::move(onFinished)] {
                                   // Removing the children can destroy the banner's action, and
                                   // with it this lambda and its captures; the local copy survives
                                   // that. The call comes last, so pictures that it adds are not
                                   // removed.
                                   const auto next = onFinished;
                                   removeAllChildren();
                                   next();
                               })));
}

void ResultEffects::playGems(int gems, std::function<void()> onFinished) {
    // Lasts 0.2 + 2 + 0.2 = 2.4 seconds. The light, the gem and the text each add up to the same
    // 2.4.
    playBanner(0, 2, std::move(onFinished));

    Node* light = addPicture("bonusDaily_treasueBox_light.png", {0, 30}, 0);
    // Turns apart from the timed sequence, and ends when the light is removed.
    light->runAction(repeatForever(rotateBy(5, 360)));
    light->runAction(sequence(scaleTo(0.3f, 1), delay(2), fadeOut(0.1f)));

    addPicture("gem_likerate.png", {0, 30}, 0)
        ->runAction(sequence(delay(0.2f), sound("sfx_quest_earnGems.m4a"), scaleTo(0.2f, 1.2f),
                             scaleTo(0.1f, 0.8f), scaleTo(0.2f, 1), delay(1.6f), fadeOut(0.1f)));

    const auto text = numberLabel(formatString(getStringWithKey("WIN_REWARD_GEM"), iToFS(gems)), 30,
                                  CustomUtilities::getYellowColor());
    placeAt(this, text, getContentSize().center() - Point(0, 45))->setOpacity(0);
    text->runAction(sequence(delay(0.2f), fadeIn(0.2f), delay(1.9f), fadeOut(0.1f)));
}

void ResultEffects::playRareDrop(Point iconPosition, float iconScale, int rarity,
                                 std::function<void()> onFinished) {
    highlightIcon(iconPosition, iconScale);
    // The wait of 1 second lets `highlightIcon` finish. The hold grows by 0.1 for each star: with
    // 5 stars it is 1.8, and the banner begins to fade at 3.0, just after the stamps have gone at
    // 2.9.
    playBanner(1, (rarity - 1) * 0.1f + 1.4f, std::move(onFinished));
    stampRarity(rarity);
}

void ResultEffects::highlightIcon(Point position, float scale) {
    // `addPicture` takes offsets from the centre, while the icon's position is counted from this
    // node's origin.
    const Point offset = position - getContentSize().center();
    addPicture("monsterIcon_effect.png", offset, scale, 0)
        ->runAction(repeat(sequence(fadeIn(0.2f), fadeOut(0.2f)), 2));
    for (const float wait : {0.4f, 0.6f}) {
        addPicture("gamePlay_magicCircle_effect2.png", offset, 0)
            ->runAction(sequence(delay(wait), spawn(scaleTo(0.4f, 1.5f), fadeOut(0.4f))));
    }
}

void ResultEffects::stampRarity(int rarity) {
    const auto starTime = [](int star) { return 1.4f + 0.1f * star; };
    // One fade time, 1 second after the last star starts, makes the word and the stars vanish
    // together: 2.8 for 5 stars.
    const auto stamp = [fadeTime = starTime(rarity - 1) + 1](Node* node, float time,
                                                             const char* soundName) {
        node->runAction(
            sequence(delay(time), sound(soundName), spawn(scaleTo(0.2f, 1), fadeIn(0.1f))));
        node->runAction(sequence(delay(fadeTime), fadeOut(0.1f)));
    };
    stamp(addPicture(style::rarityWord(rarity), {0, 30}, 3, 0), 1.2f, "sfx_mon_summon_rare.m4a");
    for (int i = 0; i < rarity; ++i) {
        Node* star = addPicture("star_rate.png", {0, -45}, 4, 0);
        // Centres the row: 4 stars stand at -1.5, -0.5, 0.5 and 1.5 widths from the middle.
        star->setPositionX(getWidth() / 2 + (i - (rarity - 1) / 2.f) * star->getWidth());
        stamp(star, starTime(i), "sfx_mon_summon_rareStar.m4a");
    }
}

}  // namespace emberlyn

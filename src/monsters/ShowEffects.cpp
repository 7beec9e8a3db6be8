/*
 * Builds small actions for animated shows, and plays them on throwaway sprites. The builders only
 * return an action; it starts when a node runs it, as play does with the sprite it creates.
 */
#include "monsters/ShowEffects.h"

#include "app/SoundHelper.h"
#include "engine/actions/Actions.h"
#include "ui/Layout.h"

namespace emberlyn::effect {

Ref<Action> sound(std::string name) {
    // The closure owns the name, because it runs after this function has returned.
    return act::call(
        [name = std::move(name)] { SoundHelper::sharedInstance().playSoundEffect(name); });
}

Ref<Action> delayed(float seconds, Ref<Action> action) {
    return act::sequence(act::delay(seconds), std::move(action));
}

Ref<Action> scaleAndFadeIn(float seconds, float scale) {
    return act::spawn(act::scaleTo(seconds, scale), act::fadeIn(seconds));
}

Ref<Action> scaleAndFadeOut(float seconds, float scale) {
    return act::spawn(act::scaleTo(seconds, scale), act::fadeOut(seconds));
}

Sprite* play(Node* parent, const std::string& picture, Point position, float scale,
             Ref<Action> action, Color tint) {
    Sprite* sprite = placeAt(parent, spriteOrBlank(picture), position);
    sprite->setScale(scale);
    sprite->setColor(tint);
    // The removal waits for the action's end, so an endless action would keep the sprite in its
    // parent.
    sprite->runAction(act::sequence(std::move(action), act::removeSelf()));
    return sprite;
}

}  // namespace emberlyn::effect

#pragma once

#include <string>

#include "engine/scene/Sprite.h"

/// The small pieces that the reveal, the mixing show and the evolution show are made of.
namespace emberlyn::effect {

/// Plays the sound effect when its turn comes.
Ref<Action> sound(std::string name);
/// Waits, and then runs the action.
Ref<Action> delayed(float seconds, Ref<Action> action);
Ref<Action> scaleAndFadeIn(float seconds, float scale);
Ref<Action> scaleAndFadeOut(float seconds, float scale);

/// Adds a picture at that point and scale. It runs the action and then removes itself.
Sprite* play(Node* parent, const std::string& picture, Point position, float scale,
             Ref<Action> action, Color tint = kWhite);

}  // namespace emberlyn::effect

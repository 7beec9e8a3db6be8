#pragma once

#include "engine/base/Tag.h"

namespace emberlyn {

class BaseUI;

/// The way from a screen to the summon scene, which the home page and the monsters hub share.
namespace SummonRoad {

inline constexpr int kGemPrice = 5;
inline constexpr int kFriendPointPrice = 200;

enum class Summon { Gem, FriendPoints, TenFriendPoints };

/// Shows the full-box popup when the box holds more than it may, and tells whether it did.
bool warnIfBoxOverfull(BaseUI* screen, Tag tag);
/// Leaves for the screen that the full-box popup's button names, if any.
void followFullBoxChoice(BaseUI* screen, int button);

/// Asks whether to summon for gems: with the announcement's popup while there is one.
void offerGemSummon(BaseUI* screen, Tag plainTag, Tag specialTag);
/// Sends the request; a good answer is paid for and leads to the summon scene.
void request(BaseUI* screen, Summon summon);

}  // namespace SummonRoad
}  // namespace emberlyn

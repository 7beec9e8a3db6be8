#pragma once

#include "ui/CustomMenuItemSprite.h"

namespace emberlyn {

class BaseLayer;
struct MonsterInfo;

/// A monster's framed icon with its level badge, which reads "max" from `maxLevel` on.
Ref<CustomMenuItemSprite> monsterButton(int monsterId, int element, int level, int maxLevel,
                                        MenuCallback callback);
/// The same for another player's leader.
Ref<CustomMenuItemSprite> leaderButton(const MonsterInfo& leader, MenuCallback callback);
/// Lays the badge of the leader's faction, if it has one, over its icon.
void markFaction(Node* icon, const MonsterInfo& leader);
/// Lays the blinking red frame of a monster that may not take part over its icon.
void markBarred(Node* icon);

/// Shows the monster card of another player's leader on that screen or popup.
void showLeaderCard(BaseLayer* owner, const MonsterInfo& leader);

}  // namespace emberlyn

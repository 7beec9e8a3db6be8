/*
 * Opens a lockable card for an owned monster and refreshes the grid after any popup but the sort
 * menu, before the base class handles the dismissal.
 */
#include "monsters/MonsterBox.h"

#include "monsters/MonsterDetailPopup.h"
#include "ui/Layout.h"

namespace emberlyn {

void MonsterBox::showCard(const PlayerMonster& monster) {
    showPopup(MonsterDetailPopup::createForOwned(this, monster, MonsterDetailPopup::kLockable));
}

void MonsterBox::didDismissWithButtonIndex(Node* popup, Node* button) {
    // The card may have changed a lock.
    if (tagOf(popup) != kSortMenuTag) updateTable();
    MonsterGridScreen::didDismissWithButtonIndex(popup, button);
}

}  // namespace emberlyn

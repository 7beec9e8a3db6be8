#pragma once

#include <vector>

#include "net/records/MonsterRecords.h"
#include "ui/BaseUI.h"

namespace emberlyn {

/// The base of the two screens on which a monster grows by consuming others, for coins.
class GrowthScreen : public BaseUI {
protected:
    /// A gold button; without a callback, a dimmed picture of one that takes no touch.
    static Node* addGoldButton(Node* parent, const std::string& picture, const char* captionKey,
                               float fontSize, Point position, Tag tag, MenuCallback callback);
    /// The large one at the foot of the screen. Returns null when it is dimmed.
    MenuItem* addMainButton(const char* captionKey, Tag tag, MenuCallback callback);

    void showCardOf(int playerMonsterId);
    /// Takes the server's new box and pays for it. Returns the kinds owned for the first time.
    static std::vector<int> settle(std::vector<PlayerMonster> box, int price);
};

}  // namespace emberlyn

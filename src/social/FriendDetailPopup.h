#pragma once

#include "net/records/FriendRecords.h"
#include "ui/BasePopup.h"

namespace emberlyn {

class ShadowLabelTTF;

/// Another player's card: name, level, game id and leader monster. The variants differ in their
/// buttons. The card opens the leader's monster card and confirms a deletion by itself; what any
/// other button means is up to its delegate.
class FriendDetailPopup final : public BasePopup {
public:
    /// The buttons that the delegate hears of: Cancel or OK, and the variant's own action.
    enum Button { kClose = 0, kAct = 1 };

    /// The helper of a won quest, with the points earned. A stranger can be added as a friend.
    static Ref<FriendDetailPopup> createFriendDetailWinQuestPopup(
        BasePopupDelegate* delegate, const std::string& name, int playerLevel, int gameId,
        int monsterId, int monsterExp, int skillCoolDown, int monsterLevel, int hp, int attack,
        int recovery, bool isFriend, int friendPoints);
    /// Has no action.
    static Ref<FriendDetailPopup> createFriendDetailFriendRequestPopup(
        BasePopupDelegate* delegate, const FriendAccepted& player);
    /// The action is a deletion that the player has confirmed.
    static Ref<FriendDetailPopup> createFriendDetailFriendDetailPopup(BasePopupDelegate* delegate,
                                                                      const FriendAccepted& player);
    /// The action chooses the player as helper.
    static Ref<FriendDetailPopup> createFriendDetailSelectFriendPopup(BasePopupDelegate* delegate,
                                                                      const FriendAccepted& player);
    /// The action adds the player as a friend.
    static Ref<FriendDetailPopup> createFriendDetailSearchResultPopup(BasePopupDelegate* delegate,
                                                                      const FriendAccepted& player);

    /// The card without its buttons.
    bool init(BasePopupDelegate* popupDelegate, const FriendAccepted& player,
              const std::string& title = "");

    void didDismissWithButtonIndex(Node* popup, Node* button) override;

private:
    enum Popup { kDeleteQuestion = 0 };

    void addPlayerBox(const FriendAccepted& player);
    void addLeaderBox();
    void addFriendPointLines(const Ref<ShadowLabelTTF>& lines);
    void addCardButton(const char* picture, double x, const char* captionKey, Tag tag,
                       MenuCallback callback = {});
    void addCancelAnd(const char* captionKey, Tag tag, MenuCallback callback = {});
    MenuCallback leaderCardOpener();

    MonsterInfo leader_;
};

}  // namespace emberlyn

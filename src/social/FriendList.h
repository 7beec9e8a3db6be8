#pragma once

#include "data/SortConditions.h"
#include "social/PlayerListScreen.h"

namespace emberlyn {

/// The player's friends with their leaders, in an order that the device remembers. A friend is
/// removed from the friend's card.
class FriendList final : public PlayerListScreen {
public:
    static Ref<Scene> scene() { return sceneOf<FriendList>(); }
    bool init();

    void didDismissWithButtonIndex(Node* popup, Node* button) override;

private:
    enum Popup { kSortMenu = 0, kFriendCard = 1 };

    const std::vector<FriendAccepted>& players() const override;
    void fillCell(TableView* list, TableViewCell* cell, int index) override;
    void showCard(const FriendAccepted& player) override;
    void forget(int fdPlayerId) override;
    void refresh() override;
    void changeSort(UserFriendListSort condition);

    CornerButton sort_;
    ShadowLabelTTF* countLabel_ = nullptr;
};

}  // namespace emberlyn

/*
 * Declares the request screen, which supplies the pending players, their rows and the local
 * removal to the shared player list.
 */
#pragma once

#include "social/PlayerListScreen.h"

namespace emberlyn {

/// The players who have asked to be friends, each to be accepted or rejected.
class FriendRequest final : public PlayerListScreen {
public:
    static Ref<Scene> scene() { return sceneOf<FriendRequest>(); }
    bool init();

    void didDismissWithButtonIndex(Node* popup, Node* button) override;
    // Leaves room for the two answer buttons beneath the player's details.
    Size cellSizeForTable(TableView*) override { return {640, 250}; }

private:
    // Tags the question so that its dismissal can be told from that of a player's card.
    enum Popup { kRejectQuestion = 0 };

    const std::vector<FriendAccepted>& players() const override;
    void fillCell(TableView* list, TableViewCell* cell, int index) override;
    void showCard(const FriendAccepted& player) override;
    void forget(int fdPlayerId) override;
    void onAPIAcceptFriendResponse(const JSONRequestData& request, const std::string& error,
                                   const std::string& body);
};

}  // namespace emberlyn

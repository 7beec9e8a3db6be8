#pragma once

#include "net/records/FriendRecords.h"
#include "ui/lists/ListScreen.h"

namespace emberlyn {

/// What the friend list and the list of requests have in common: rows of other players behind the
/// pub, and the request that takes one of them off the list.
class PlayerListScreen : public ListScreen {
protected:
    /// Where a row's pieces lie, as fractions of its height.
    struct RowHeights {
        double name;
        double lastLogin;
        double leader;
    };

    bool initList(const char* titleKey, const char* emptyKey, ScrollMemory& memory,
                  float tailSpace = 0);
    /// After the players have changed.
    virtual void refresh() { reloadTable(); }

    virtual const std::vector<FriendAccepted>& players() const = 0;
    /// Opens the card of a touched row.
    virtual void showCard(const FriendAccepted& player) = 0;
    /// Takes a player whom the server has removed out of `players`.
    virtual void forget(int fdPlayerId) = 0;

    /// Returns the leader's icon.
    Node* addPlayer(TableView* list, Node* cell, const FriendAccepted& player, RowHeights heights);

    /// Notes whom the question that is about to be shown concerns.
    void choose(int fdPlayerId) { chosenId_ = fdPlayerId; }
    /// Does nothing when that player has left the list since.
    void removeChosen();

private:
    int numberOfCellsInTableView(TableView*) final { return static_cast<int>(players().size()); }
    void tableCellTouched(TableView* list, TableViewCell* cell) final;
    void onAPIRemoveFriendResponse(const JSONRequestData& request, const std::string& error,
                                   const std::string& body);

    int chosenId_ = 0;
};

}  // namespace emberlyn

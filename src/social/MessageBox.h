#pragma once

#include "ui/lists/ListScreen.h"

namespace emberlyn {

/// The messages that the server holds for the player, each with something to claim. The home page
/// fetches them before it opens this screen.
class MessageBox final : public ListScreen {
public:
    static Ref<Scene> scene() { return sceneOf<MessageBox>(); }
    bool init();

    void didDismissWithButtonIndex(Node* popup, Node* button) override;
    Size cellSizeForTable(TableView*) override { return {640, 153}; }

private:
    enum Popup { kMessageDetail = 0 };

    int numberOfCellsInTableView(TableView*) override;
    void fillCell(TableView* list, TableViewCell* cell, int index) override;
    void tableCellTouched(TableView* list, TableViewCell* cell) override;
    void onAPIReadPublicMessageResponse(const JSONRequestData& request, const std::string& error,
                                        const std::string& body);

    int openedMessageId_ = 0;
};

}  // namespace emberlyn

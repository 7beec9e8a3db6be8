/*
 * Declares the screen that searches for a player and then asks for friendship, in two requests
 * with a popup between them.
 */
#pragma once

#include "ui/BaseUI.h"

namespace emberlyn {

class EditBox;

/// Finds another player by game id and asks to be friends.
class AddFriend final : public BaseUI {
public:
    static Ref<Scene> scene() { return sceneOf<AddFriend>(); }
    bool init();

    void didDismissWithButtonIndex(Node* popup, Node* button) override;

private:
    enum Popup { kFoundCard = 0 };

    void addIdBox();
    void addSearchButton();
    void search();
    void onAPISearchFriendResponse(const JSONRequestData& request, const std::string& error,
                                   const std::string& body);
    void onAPIRequestFriendResponse(const JSONRequestData& request, const std::string& error,
                                    const std::string& body);

    // Set by addIdBox during init, and read by search.
    EditBox* entry_ = nullptr;
    // Holds the last search's result; it means nothing until a search has found somebody.
    int foundPlayerId_ = 0;
};

}  // namespace emberlyn

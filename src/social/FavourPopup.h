#pragma once

#include "ui/BasePopup.h"

namespace emberlyn {

/// The base of the popups that ask for a favour worth one gem. The popup tells the server, credits
/// the gem, thanks the player and opens the page; it closes when the thanks have been read.
class FavourPopup : public BasePopup {
public:
    enum Button { kClose = 0, kAccept = 1 };

    void didDismissWithButtonIndex(Node* popup, Node* button) override;

protected:
    struct Wording {
        const char* questionKey;
        const char* buttonPicture;
        const char* buttonKey;
        const char* thanksKey;
    };

    bool initFavour(BasePopupDelegate* popupDelegate, const Wording& wording);
    virtual std::string favourRequest(const std::string& playerId) const = 0;
    virtual void openPage() const = 0;

private:
    void onAcceptPressed(Node* button);
    void onAPIResponse(const JSONRequestData& request, const std::string& error,
                       const std::string& body);

    std::string thanksKey_;
    Node* acceptButton_ = nullptr;
};

}  // namespace emberlyn

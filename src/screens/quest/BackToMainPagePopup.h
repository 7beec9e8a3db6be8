#pragma once

#include "ui/BasePopup.h"

namespace emberlyn {

class BaseUI;

/// A message whose one button leads to the home page. It never closes: it leaves with its screen.
class BackToMainPagePopup final : public BasePopup {
public:
    static Ref<BackToMainPagePopup> create(BasePopupDelegate* delegate, BaseUI* screen,
                                           const std::string& title, const std::string& message) {
        return createNode<BackToMainPagePopup>(delegate, screen, title, message);
    }
    bool init(BasePopupDelegate* popupDelegate, BaseUI* screen, const std::string& title,
              const std::string& message);

    /// Tells the player that the chosen mission is over.
    static void showExpired(BaseUI* screen);
};

}  // namespace emberlyn

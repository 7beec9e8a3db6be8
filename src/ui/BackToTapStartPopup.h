#pragma once

#include "ui/BasePopup.h"

namespace emberlyn {

/// Tells the player why the game must start over. It never closes: its one button leads to the
/// title screen.
class BackToTapStartPopup final : public BasePopup {
public:
    static Ref<BackToTapStartPopup> create(BasePopupDelegate* delegate, const std::string& title,
                                           const std::string& message) {
        return createNode<BackToTapStartPopup>(delegate, title, message);
    }
    bool init(BasePopupDelegate* popupDelegate, const std::string& title,
              const std::string& message);

private:
    void onButtonPressed();
};

}  // namespace emberlyn

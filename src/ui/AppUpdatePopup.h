#pragma once

#include "ui/BasePopup.h"

namespace emberlyn {

/// Holds up an outdated app for good. Its one button opens the store page.
class AppUpdatePopup final : public BasePopup {
public:
    static Ref<AppUpdatePopup> create(BasePopupDelegate* delegate,
                                      const std::string& downloadLink) {
        return createNode<AppUpdatePopup>(delegate, downloadLink);
    }
    bool init(BasePopupDelegate* popupDelegate, const std::string& downloadLink);

private:
    void onButtonPressed();

    std::string downloadLink_;
};

}  // namespace emberlyn

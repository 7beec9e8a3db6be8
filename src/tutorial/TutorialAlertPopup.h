#pragma once

#include "tutorial/TutorialPopup.h"

namespace emberlyn {

/// A tutorial message with an OK button, whose tag is 0.
class TutorialAlertPopup final : public TutorialPopup {
public:
    /// `y` is the height of the box's middle; the text is already localised.
    static Ref<TutorialAlertPopup> create(BasePopupDelegate* delegate, float y,
                                          const std::string& text) {
        return createNode<TutorialAlertPopup>(delegate, y, text);
    }
    bool init(BasePopupDelegate* popupDelegate, float y, const std::string& text);
};

}  // namespace emberlyn

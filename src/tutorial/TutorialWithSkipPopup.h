#pragma once

#include "tutorial/TutorialPopup.h"

namespace emberlyn {

/// The tutorial's opening message. Next closes it at once; Skip closes it only when the server has
/// agreed, and the delegate then switches the tutorial off.
class TutorialWithSkipPopup final : public TutorialPopup {
public:
    enum Button { kNext = 0, kSkip = 1 };

    /// `y` is the height of the box's middle; the text is already localised.
    static Ref<TutorialWithSkipPopup> create(BasePopupDelegate* delegate, float y,
                                             const std::string& text) {
        return createNode<TutorialWithSkipPopup>(delegate, y, text);
    }
    bool init(BasePopupDelegate* popupDelegate, float y, const std::string& text);

private:
    void onButtonPressed(Node* button);
    void onAPIIgnorePlayerTutorialResponse(const JSONRequestData& request, const std::string& error,
                                           const std::string& body);

    Node* pressedButton_ = nullptr;
};

}  // namespace emberlyn

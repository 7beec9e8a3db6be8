#pragma once

#include "ui/BasePopup.h"

namespace emberlyn {

/// The base of the tutorial's popups on the menu screens: a message box that dims nothing, and
/// fades where other popups slide.
class TutorialPopup : public BasePopup {
public:
    /// The box's middle is at height `y`.
    bool init(BasePopupDelegate* popupDelegate, float y, const std::string& text);
    void onEnterTransitionDidFinish() override;
    void onDismiss(Node* button) override;

protected:
    /// At that fraction of the box's width. Only the picture is narrowed, not the caption.
    CustomMenuItemSprite* addBoxButton(const std::string& picture, double x, float scaleX,
                                       const std::string& captionKey, Tag tag,
                                       MenuCallback callback);

private:
    void runOnContent(const Ref<Action>& action);

    Sprite* box_ = nullptr;
    Menu* menu_ = nullptr;
    std::vector<Node*> fadingNodes_;
};

}  // namespace emberlyn

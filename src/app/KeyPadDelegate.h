#pragma once

#include "ui/BaseLayer.h"

namespace emberlyn {

/// The back key. On the home page it asks whether to quit; anywhere else it does nothing.
class KeyPadDelegate final : public RefCounted, public BasePopupDelegate {
public:
    static constexpr int kQuitPopupTag = 20000;

    void keyBackClicked();
    void didDismissWithButtonIndex(Node* popup, Node* button) override;
};

}  // namespace emberlyn

#pragma once

#include "engine/scene/Layer.h"

namespace emberlyn {

/// Pages side by side, of which each swipe turns one. An arrow and a shade mark each side that has
/// more. Buttons on the pages go into a PageScrollMenu.
class PageScrollLayer final : public Layer {
public:
    static Ref<PageScrollLayer> create(Size pageSize, float arrowHeight, float arrowInset,
                                       int pageCount) {
        return createNode<PageScrollLayer>(pageSize, arrowHeight, arrowInset, pageCount);
    }
    bool init(Size pageSize, float arrowHeight, float arrowInset, int pageCount);

    /// The node's position counts from that page's corner.
    void addChildAtPage(const Ref<Node>& node, int page);
    /// Changes as soon as a turn begins.
    int getCurrentPage() const { return currentPage_; }
    /// Jumps there.
    void setCurrentPage(int page);

    void onTouchesBegan(std::span<const Touch> touches) override;
    void onTouchesMoved(std::span<const Touch> touches) override;

private:
    struct Side {
        Node* shade = nullptr;
        Node* arrow = nullptr;
    };

    Node* addArrow(Point position, int direction);
    bool isTurning() const { return pages_->numberOfRunningActions() > 0; }
    void turn(int direction);
    /// Shows or hides the marks of the sides where that has changed.
    void updateSides();

    int pageCount_ = 0;
    int currentPage_ = 0;
    Node* pages_ = nullptr;
    Side previous_;
    Side next_;
    bool mayTurn_ = false;
    float startX_ = 0;
};

}  // namespace emberlyn

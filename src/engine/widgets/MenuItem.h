#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"

namespace emberlyn {

class MenuItem;

/// Called with the item that was activated. It may be empty.
using MenuCallback = std::function<void(MenuItem*)>;

/// A button in a Menu, anchored at its centre and hit by its content size. By itself it has no
/// picture.
class MenuItem : public Node {
public:
    static Ref<MenuItem> create(Size size, MenuCallback callback = {}) {
        return createNode<MenuItem>(size, std::move(callback));
    }
    MenuItem();
    bool init(Size size, MenuCallback callback);

    void setCallback(MenuCallback callback) { callback_ = std::move(callback); }
    bool hasCallback() const { return static_cast<bool>(callback_); }
    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isSelected() const { return selected_; }

    /// The finger came onto the item, or left it.
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    /// Calls back, when enabled.
    virtual void activate();

private:
    MenuCallback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

/// A button that shows a node and has its size. The node is its child, at (0, 0) by its corner, and
/// follows its colour and opacity.
class MenuItemSprite : public MenuItem {
public:
    static Ref<MenuItemSprite> create(const Ref<Node>& normal, MenuCallback callback = {}) {
        return createNode<MenuItemSprite>(normal, std::move(callback));
    }
    /// Without a picture the item has size 0.
    bool init(const Ref<Node>& normal, MenuCallback callback);

    Node* getNormalImage() const { return normal_.get(); }
    void setNormalImage(const Ref<Node>& image);

    void setColor(Color color) override;
    void setOpacity(int opacity) override;

private:
    Ref<Node> normal_;
};

/// A button that shows one of several items, and steps to the next before it calls back.
class MenuItemToggle final : public MenuItem {
public:
    static Ref<MenuItemToggle> create(std::vector<Ref<MenuItem>> states, MenuCallback callback) {
        return createNode<MenuItemToggle>(std::move(states), std::move(callback));
    }
    bool init(std::vector<Ref<MenuItem>> states, MenuCallback callback);

    void setSelectedIndex(int index);
    MenuItem* getSelectedItem() const { return states_[index_].get(); }

    void selected() override;
    void unselected() override;
    void activate() override;

private:
    std::vector<Ref<MenuItem>> states_;
    int index_ = 0;
};

}  // namespace emberlyn

#pragma once

#include <string>
#include <vector>

#include "engine/widgets/MenuItem.h"
#include "ui/BaseLayer.h"
#include "ui/Style.h"

namespace emberlyn {

class CustomMenuItemSprite;
class ShadowLabelTTF;
class Sprite;
class StatusBar;

/// The base of every full screen: a background, and three groups of children that slide in when
/// the screen appears and out when it leaves. A menu screen's init reads:
///
///     initMenuScreen();
///     addDecoration();
///     slideFromBottom(place(this, buildPanel()));
///     addTitleBar(getStringWithKey("Settings"), [this](MenuItem*) { goHome(); });
///     addStatusBar();
class BaseUI : public BaseLayer {
public:
    /// The picture hangs from the top-right corner, behind everything; "" for none.
    bool init(const std::string& background = "");
    /// init, and what every screen after the login does: play music and observe "onHomeResume".
    bool initMenuScreen(const std::string& background = "bg_questmap.png",
                        const std::string& music = style::kVillageMusic);
    void onEnterTransitionDidFinish() override;

    /// Blocks touches, slides the groups out and then shows the scene.
    virtual void replaceSceneWithAnimation(const Ref<Scene>& scene);
    /// The same, to the home page.
    void goHome();
    /// The clan badge leads home, and the plus to the gem store.
    virtual void onStatBarButtonPressed(Node* button);

    // Each adds a node, which is already in the screen, to a group and returns it.

    template <class T>
    T* slideFromBottom(T* node) {
        return join(bottomSlideNodes, node);
    }
    template <class T>
    T* slideFromLeft(T* node) {
        return join(leftSlideNodes, node);
    }
    template <class T>
    T* slideFromRight(T* node) {
        return join(rightSlideNodes, node);
    }

    // The furniture of a menu screen, each piece in its usual place and group.

    /// The back button has tag 0.
    Node* addTitleBar(const std::string& title, MenuCallback onBack,
                      Color tint = style::kTitleBarTint);
    Node* addLongTitleBar(const std::string& title, MenuCallback onBack, Color tint);
    StatusBar* addStatusBar();
    /// The shield, sword and papers.
    Node* addDecoration();
    /// The gold button to the right of the title bar; its position is where a sort menu hangs.
    struct CornerButton {
        CustomMenuItemSprite* button = nullptr;
        ShadowLabelTTF* caption = nullptr;
    };
    CornerButton addCornerButton(const std::string& caption, Tag tag, MenuCallback callback);

    std::vector<Ref<Node>> bottomSlideNodes;
    std::vector<Ref<Node>> leftSlideNodes;
    std::vector<Ref<Node>> rightSlideNodes;
    Sprite* bgSprite = nullptr;

private:
    template <class T>
    static T* join(std::vector<Ref<Node>>& group, T* node) {
        if (node) group.emplace_back(node);
        return node;
    }
    Node* placeTitleBar(const Ref<Node>& bar);
    /// Calls back for every sliding node with its way off the screen; false when there is none.
    bool forEachSlidingNode(const std::function<void(Node*, Point)>& visit);
};

}  // namespace emberlyn

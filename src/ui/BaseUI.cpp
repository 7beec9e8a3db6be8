/*
 * Builds the common parts of a full screen and moves them in and out. Nodes registered in the
 * three groups are pushed off the screen when it appears and slide back to their layout positions;
 * on leaving they take the same way out before the scene is replaced. forEachSlidingNode is the
 * single source of those directions, so entry and exit stay mirror images.
 */
#include "ui/BaseUI.h"

#include "screens/home/MainPage.h"
#include "shop/GemsShop.h"
#include "ui/StatusBar.h"
#include "ui/Toolkit.h"

namespace emberlyn {
namespace {

constexpr float kSlideSeconds = 0.2f;

}  // namespace

bool BaseUI::init(const std::string& background) {
    if (!BaseLayer::init()) return false;
    if (!background.empty()) {
        bgSprite = place(this, Sprite::create(background), 1, 1, anchor::kTopRight);
        if (bgSprite) bgSprite->setZOrder(-1);
    }
    return true;
}

bool BaseUI::initMenuScreen(const std::string& background, const std::string& music) {
    if (!init(background)) return false;
    setBgMusic(music);
    observeHomeResume();
    return true;
}

// A node registered in two groups is visited twice and gets both moves.
bool BaseUI::forEachSlidingNode(const std::function<void(Node*, Point)>& visit) {
    for (const auto& node : bottomSlideNodes) visit(node, {0, -getHeight()});
    for (const auto& node : rightSlideNodes) visit(node, {getWidth(), 0});
    for (const auto& node : leftSlideNodes) visit(node, {-getWidth(), 0});
    return !bottomSlideNodes.empty() || !rightSlideNodes.empty() || !leftSlideNodes.empty();
}

void BaseUI::onEnterTransitionDidFinish() {
    BaseLayer::onEnterTransitionDidFinish();
    const bool slides = forEachSlidingNode([](Node* node, Point wayOut) {
        // With a height of 960, a bottom node at y = 200 jumps to -760 and rises by 960 to 200
        // again.
        node->setPosition(node->getPosition() + wayOut);
        node->runAction(act::easeOut(act::moveBy(kSlideSeconds, -wayOut), 2));
    });
    if (slides) blockTouchesFor(kSlideSeconds);
}

void BaseUI::replaceSceneWithAnimation(const Ref<Scene>& scene) {
    blockTouches();
    const bool slides = forEachSlidingNode([](Node* node, Point wayOut) {
        node->runAction(act::easeIn(act::moveBy(kSlideSeconds, wayOut), 2));
    });
    // The lambda copies the Ref, which keeps the new scene alive through the slide.
    const auto replace = [scene] { Director::sharedInstance().replaceScene(scene); };
    if (slides) {
        runAction(act::after(kSlideSeconds, replace));
    } else {
        replace();
    }
}

void BaseUI::goHome() {
    // The home scene is built at once, before this screen starts to slide out.
    replaceSceneWithAnimation(MainPage::scene(MainPageMode::Plain));
}

void BaseUI::onStatBarButtonPressed(Node* button) {
    // Other tags are ignored here.
    if (tagOf(button) == StatusBar::kClanBadge) {
        goHome();
    } else if (tagOf(button) == StatusBar::kAddGems) {
        replaceSceneWithAnimation(GemsShop::scene());
    }
}

Node* BaseUI::placeTitleBar(const Ref<Node>& bar) {
    return slideFromLeft(
        placeAt(this, bar, {0, getHeight() - style::kTitleBarTop}, anchor::kTopLeft));
}

Node* BaseUI::addTitleBar(const std::string& title, MenuCallback onBack, Color tint) {
    return placeTitleBar(NodeHelper::createTitleBarNode(tint, title, std::move(onBack)));
}

Node* BaseUI::addLongTitleBar(const std::string& title, MenuCallback onBack, Color tint) {
    return placeTitleBar(NodeHelper::createLongTitleBarNode(tint, title, std::move(onBack)));
}

StatusBar* BaseUI::addStatusBar() {
    const auto bar = StatusBar::create(handler(this, &BaseUI::onStatBarButtonPressed));
    // Half the bar's size is taken off the corner: a 200 by 60 bar on a 640 by 960 screen gets
    // (540, 930). It joins no group, so it stays still while the others slide.
    return placeAt(this, bar, getContentSize().at(1, 1) - bar->getContentSize().center());
}

Node* BaseUI::addDecoration() {
    return addChild(NodeHelper::createBgDecoration(getContentSize(), 140));
}

BaseUI::CornerButton BaseUI::addCornerButton(const std::string& caption, Tag tag,
                                             MenuCallback callback) {
    const auto button = pictureButton("btn_gold_steep_small.png", tag, std::move(callback));
    placeButtonAt(this, button, {getWidth() - 109, getHeight() - 200});
    // The menu around the button slides, not the button, so the button's own position keeps its
    // final value even during the slide. The parent exists only once placeButtonAt has run.
    slideFromRight(button->getParent());
    return {button, place(button, captionLabel(caption), 0.55, 0.5)};
}

}  // namespace emberlyn

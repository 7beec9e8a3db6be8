/*
 * Assembles small node trees from pictures, labels and layers, and returns the root for the caller
 * to place. Composite pieces usually start from centeredNode(), whose size is what the fractions
 * given to place() are measured against. Pictures that must be measured or configured mostly come
 * from spriteOrBlank(); where Sprite::create() is used directly, a null result is checked or
 * passed to a helper that accepts it.
 */
#include "ui/NodeHelper.h"

#include <algorithm>
#include <cmath>

#include "ui/Toolkit.h"

namespace emberlyn {
namespace {

Ref<Node> centeredNode(Size size) {
    auto node = Node::create();
    node->setContentSize(size);
    node->setAnchorPoint(anchor::kCenter);
    return node;
}

struct TitleStrip {
    const char* picture;
    float fontSize;
    double textX;
};

Ref<Node> titleBar(const TitleStrip& look, Color tint, const std::string& title,
                   MenuCallback onBack, Tag tag) {
    const auto back = pictureButton("btn_titlebar.png", tag, std::move(onBack));
    back->clickSoundName = style::kCancelSound;
    back->setAnchorPoint(anchor::kLeft);

    // The back button sets the bar's height, so it has to exist before the bar.
    auto bar = centeredNode({winSize().width, back->getHeight()});
    // Goes in before the back button's menu; added after it, the blocker would take the touches
    // meant for the button.
    bar->addChild(NodeHelper::createBlockTouch(bar->getContentSize()));
    placeButton(bar, back, 0, 0.5);
    Sprite* strip = placePicture(bar, look.picture, 0, 0.5, anchor::kLeft);
    strip->setColor(tint);
    place(strip, titleLabel(title, look.fontSize), look.textX, 0.53, anchor::kLeft);
    return bar;
}

/// The hole, with enough dark tiles around it to cover the screen wherever the hole is.
Ref<Sprite> tutorialMask() {
    constexpr int kOpacity = 127;
    auto mask = Sprite::create("tutorial_mask.png");
    if (!mask) return nullptr;
    mask->setOpacity(kOpacity);

    const Size tile = mask->getContentSize();
    // Twice the number of tiles that span the window, on each side of the hole. A window 640 wide
    // with tiles of 200 gives ceil(3.2) = 4, so columns run from -8 to 8.
    const int reachX = 2 * static_cast<int>(std::ceil(double{winSize().width} / tile.width));
    const int reachY = 2 * static_cast<int>(std::ceil(double{winSize().height} / tile.height));
    for (int column = -reachX; column <= reachX; ++column) {
        for (int row = -reachY; row <= reachY; ++row) {
            if (column == 0 && row == 0) continue;
            // Whole numbers work as fractions of the mask's size here: column 2 lies two mask
            // widths to the right. Tile (0, 0) is left out above because the mask picture itself
            // fills that place.
            place(mask, LayerColor::create({kBlack, kOpacity}, tile), column, row);
        }
    }
    return mask;
}

}  // namespace

Ref<Menu> NodeHelper::createBlockTouch(Size size, bool dimmed) {
    auto menu = Menu::create();
    menu->setContentSize(size);
    // The item has no callback; it fills the menu just to be hit, which is enough to use up the
    // touch.
    MenuItem* item = place(menu, MenuItem::create(size));
    if (dimmed) item->addChild(LayerColor::create({kBlack, 140}, size));
    return menu;
}

Ref<Sprite> NodeHelper::createPopupBg(const std::string& picture, const std::string& title,
                                      const std::string& boxPicture, Point boxPlace) {
    auto board = spriteOrBlank(picture);
    addBoardTitle(board, title);
    if (!boxPicture.empty()) placePicture(board, boxPicture, boxPlace.x, boxPlace.y);
    return board;
}

void NodeHelper::addBoardTitle(Node* board, const std::string& title, float fontSize) {
    if (title.empty()) return;
    placePicture(board, style::kTitleBand, 0.5, 0.9);
    place(board, captionLabel(title, fontSize), 0.5, 0.9);
}

Ref<Node> NodeHelper::createTitleBarNode(Color tint, const std::string& title, MenuCallback onBack,
                                         Tag tag) {
    return titleBar({"titlebar_gray.png", 40, 0.22}, tint, title, std::move(onBack), tag);
}

Ref<Node> NodeHelper::createLongTitleBarNode(Color tint, const std::string& title,
                                             MenuCallback onBack, Tag tag) {
    return titleBar({"titlebar_long_gray.png", 36, 0.17}, tint, title, std::move(onBack), tag);
}

Ref<Node> NodeHelper::createLvNode(int level) {
    const auto word = Sprite::create("word_lv.png");
    // Negative levels must leave here, because the digit atlas below starts at '0' and a minus
    // sign comes before that. If either picture is missing, createCombinedNode() gives an empty
    // node instead of half a badge.
    if (level < 0) return createCombinedNode(word, Sprite::create(localizedPicture("word_max_")));
    return createCombinedNode(word,
                              LabelAtlas::create(iToS(level), "labelatlas_lv.png", {25, 32}, '0'));
}

Ref<Node> NodeHelper::createStarNode(int count) {
    // With no size, the centre anchor shifts nothing, so the node's position is the lower left
    // corner of the first star. Stars 30 wide stand at 0, 30 and 60.
    auto row = centeredNode({});
    for (int i = 0; i < count; ++i) {
        const auto star = spriteOrBlank("star_info.png");
        placeAt(row, star, {i * star->getWidth(), 0}, anchor::kBottomLeft);
    }
    return row;
}

Ref<Node> NodeHelper::createColorBar(Color4 middle, Color4 edge, Size size) {
    auto bar = centeredNode(size);
    const Size half(size.width, size.height / 2);
    // The lower half has `middle` at its top and the upper half has it at its bottom, so the two
    // meet in the same colour. In a bar 40 high they cover 0 to 20 and 20 to 40.
    place(bar, LayerGradient::create(middle, edge, half), 0, 0);
    place(bar, LayerGradient::create(edge, middle, half), 0, 0.5);
    return bar;
}

Ref<Node> NodeHelper::createCombinedNode(const Ref<Node>& left, const Ref<Node>& right) {
    if (!left || !right) return Node::create();
    const float height = std::max(left->getHeight(), right->getHeight());
    auto pair = centeredNode({left->getWidth() + right->getWidth(), height});
    // Both nodes are placed by their centres, which keeps them level when their heights differ.
    // Widths of 40 and 100 give a pair 140 wide, with centres at 20 and 90.
    placeAt(pair, left, {left->getWidth() / 2, height / 2}, anchor::kCenter);
    placeAt(pair, right, {left->getWidth() + right->getWidth() / 2, height / 2}, anchor::kCenter);
    return pair;
}

Ref<Node> NodeHelper::createEmptyTableBg(Size size, float topOffset, const std::string& text) {
    auto node = Node::create();
    placePicture(node, "messagebox_empty.png", 0, 0, anchor::kBottomLeft);
    // The top anchor makes `topOffset` the distance to the dialog's upper edge: in a 640 by 800
    // area with an offset of 120, that edge is centred at (320, 680).
    Sprite* dialog = placeAt(node, spriteOrBlank("dialogbox_small.png"),
                             {size.width / 2, size.height - topOffset}, anchor::kTop);
    place(dialog, paragraphLabel(text, 30, dialog->getContentSize() * 0.85f, HAlign::Center,
                                 VAlign::Center));
    return node;
}

Ref<Node> NodeHelper::createBgDecoration(Size size, float topOffset) {
    auto node = Node::create();
    const float top = size.height - topOffset;
    placeAt(node, Sprite::create("questmap_shield.png"), {0.05 * size.width, top},
            anchor::kTopLeft);
    placeAt(node, Sprite::create("questmap_sword.png"), {size.width, top}, anchor::kTopRight);
    placeAt(node, Sprite::create("questmap_paper.png"), size.at(0.2, 0), anchor::kBottomLeft);
    return node;
}

Ref<Sprite> NodeHelper::createFrameSprite(const std::string& strip, int frameCount, float delay) {
    auto sprite = Sprite::create(strip);
    // A count below 1 leaves the strip whole and still; a missing picture returns null to the
    // caller.
    if (!sprite || frameCount < 1) return sprite;
    const auto animation =
        AnimationHelper::createFrameAnimation(sprite->getTexture(), frameCount, 1, delay);
    // Without this the whole strip would show until the action's first step.
    sprite->setFrame(animation->frames.front());
    sprite->runAction(act::repeatForever(act::animate(animation)));
    return sprite;
}

Ref<Node> NodeHelper::createTutorialNode(bool withMask) {
    auto node = Node::create();
    if (withMask) node->addChild(tutorialMask());
    // Added after the mask so that the finger is drawn over it. Its top-left corner, the
    // fingertip, sits on the node's origin.
    placeAt(node, createFrameSprite("tutorial_finger.png", 2, 0.25f), {}, anchor::kTopLeft);
    return node;
}

Ref<Node> NodeHelper::createESkillDialog(const std::string& text) {
    const auto label = titleLabel(text, 44, {255, 255, 0});
    const auto middle = spriteOrBlank("gamePlay_enemySkillDialog_middle.png");
    const auto left = spriteOrBlank("gamePlay_enemySkillDialog_side.png");
    const auto right = spriteOrBlank("gamePlay_enemySkillDialog_side.png");
    right->setFlipX(true);
    // An empty text would scale the middle to nothing, and a blank sprite has no width to divide
    // by. Otherwise a text 300 wide over a middle 20 wide gives a scale of 15.
    if (label->getWidth() > 0 && middle->getHeight() > 0) {
        middle->setScaleX(label->getWidth() / middle->getWidth());
    }

    // The bounding box takes in the scale just set. With sides of 40 and a stretched middle of 300
    // the dialog is 380 wide, and the sides touch the middle exactly.
    const float width = left->getWidth() + middle->getBoundingBox().size.width + right->getWidth();
    auto dialog = centeredNode({width, middle->getHeight()});
    place(dialog, middle);
    place(dialog, left, 0, 0.5, anchor::kLeft);
    place(dialog, right, 1, 0.5, anchor::kRight);
    place(dialog, label);
    return dialog;
}

}  // namespace emberlyn

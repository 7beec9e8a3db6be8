/*
 * Keeps one line of typed text, shows it through a child label and a blinking caret, and tracks
 * which box the keyboard types into. Changes to the text, colour, masking, composition or focus
 * end in refresh(), which rebuilds the label and places the caret. Focus is one reference shared
 * by all boxes, so at most one box has it. A tap sets it; the return key, disabling the box or
 * leaving the scene clears it.
 */
#include "engine/widgets/EditBox.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/base/Utf8.h"
#include "engine/widgets/Label.h"

namespace emberlyn {
namespace {

constexpr float kMargin = 8;
constexpr float kFontShare = 0.62f;
// Weak, so that having focus does not keep a box alive.
WeakRef<EditBox> focusedBox;

}  // namespace

bool EditBox::init(Size size) {
    setContentSize(size);
    setIgnoreAnchorForPosition(false);
    setClipsChildren(true);
    setTouchEnabled(true);

    // Without an area the label neither wraps nor cuts the text, so its width is that of the whole
    // line. refresh() relies on this to place the caret.
    label_ = addChild(Label::create("", "", std::round(size.height * kFontShare)));
    label_->setAnchorPoint({0, 0.5});
    caret_ = addChild(LayerColor::create({kWhite, 255}, {2, size.height * 0.7}));
    caret_->runAction(act::repeatForever(
        act::sequence(act::fadeIn(0), act::delay(0.5f), act::fadeOut(0), act::delay(0.5f))));
    refresh();
    return true;
}

void EditBox::setText(const std::string& text) {
    text_ = text;
    refresh();
}

void EditBox::setFontColor(Color color) {
    fontColor_ = color;
    refresh();
}

void EditBox::setMasked(bool masked) {
    masked_ = masked;
    refresh();
}

void EditBox::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled && focused() == this) clearFocus();
}

const std::string& EditBox::getShownText() const {
    return label_->getString();
}

EditBox* EditBox::focused() {
    return focusedBox.get();
}

void EditBox::clearFocus() {
    EditBox* box = focused();
    focusedBox.reset();
    // The reference is reset first, so the refresh() inside setComposition() already finds the box
    // without focus and hides the caret. An unfinished composition is dropped, not added to the
    // text.
    if (box) box->setComposition("");
}

void EditBox::insertText(std::string_view text) {
    if (!enabled_) return;
    auto characters = Utf8::decode(text_);
    for (const char32_t character : Utf8::decode(text)) {
        // Unwanted characters are skipped one by one and the rest still goes in: a numeric box
        // takes "12" from "1a2". Otherwise everything from the blank up passes, which keeps out
        // line breaks and tabs.
        const bool allowed = numeric_ ? character >= U'0' && character <= U'9' : character >= U' ';
        if (allowed && (maxLength_ <= 0 || std::ssize(characters) < maxLength_))
            characters += character;
    }
    // The inserted text takes the composition's place. Clearing it before setText() keeps
    // refresh() from showing both.
    composition_.clear();
    setText(Utf8::encode(characters));
}

void EditBox::setComposition(const std::string& text) {
    composition_ = text;
    refresh();
}

void EditBox::deleteBackward() {
    // While the input method is composing, the key is its own.
    if (enabled_ && !text_.empty() && composition_.empty())
        setText(Utf8::cutToBytes(text_, text_.size() - 1));
}

void EditBox::pressReturn() {
    clearFocus();
    if (onReturn) onReturn(this);
}

bool EditBox::onTouchBegan(const Touch& touch) {
    if (!enabled_ || !isShown() || !getWorldBoundingBox().contains(touch.location) ||
        isClippedAt(touch.location)) {
        return false;
    }
    // The former box must lose its caret and composition before the reference changes. refresh()
    // comes last because it reads focused().
    clearFocus();
    focusedBox = this;
    refresh();
    return true;
}

void EditBox::onExit() {
    if (focused() == this) clearFocus();
    Layer::onExit();
}

void EditBox::refresh() {
    const std::string typed = text_ + composition_;
    const bool hasFocus = focused() == this;
    label_->setString(masked_ ? Utf8::encode(std::u32string(Utf8::length(typed), U'•')) : typed);
    label_->setColor(fontColor_);

    // A long text slides left while it is typed, so that its end stays in sight.
    const float width = typed.empty() ? 0 : label_->getWidth();
    // In a box 200 wide, a text of 100 starts at min(8, 92) = 8. One of 300 starts at 200 - 8 -
    // 300 = -108 and so ends 8 before the right edge. Without focus the beginning is shown again.
    const float left = hasFocus ? std::min(kMargin, getWidth() - kMargin - width) : kMargin;
    label_->setPosition(left, getHeight() / 2);
    caret_->setPosition(left + width, (getHeight() - caret_->getHeight()) / 2);
    caret_->setColor(fontColor_);
    caret_->setVisible(hasFocus);
}

}  // namespace emberlyn

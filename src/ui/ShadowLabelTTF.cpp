#include "ui/ShadowLabelTTF.h"

#include <cmath>

#include "ui/Layout.h"
#include "ui/Style.h"

namespace emberlyn {
namespace {

void paint(Label* label, Color4 color) {
    label->setColor(color.rgb());
    label->setOpacity(color.a);
}

Ref<ShadowLabelTTF> lineLabel(const std::string& text, const char* font, float size, Color color) {
    auto label = ShadowLabelTTF::create(text, font, size);
    label->setTextColor(color);
    return label;
}

}  // namespace

bool ShadowLabelTTF::init(const std::string& text, const std::string& font, float fontSize,
                          Size area, HAlign horizontal, VAlign vertical) {
    shadowLabel_ = addChild(Label::create(text, font, fontSize, area, horizontal, vertical));
    textLabel_ = addChild(Label::create(text, font, fontSize, area, horizontal, vertical));
    if (!shadowLabel_ || !textLabel_) return false;

    isTitleFont_ = font == style::kTitleFont;
    trimHeight(shadowLabel_);
    trimHeight(textLabel_);
    setContentSize(shadowLabel_->getContentSize());
    setAnchorPoint(anchor::kCenter);

    const auto distance = static_cast<float>(0.15 * std::sqrt(double{fontSize}));
    const Point offset(distance, -distance);
    shadowLabel_->setPosition(getContentSize().center() + offset);
    textLabel_->setPosition(getContentSize().center() - offset);
    paint(shadowLabel_, {kBlack, 127});
    return true;
}

void ShadowLabelTTF::trimHeight(Label* label) const {
    if (isTitleFont_) label->setContentSize({label->getWidth(), label->getHeight() * 0.9});
}

void ShadowLabelTTF::setString(const std::string& text) {
    if (text == getString()) return;
    for (Label* label : {shadowLabel_, textLabel_}) {
        label->setString(text);
        trimHeight(label);
    }
}

void ShadowLabelTTF::setTextColor2(Color4 color) {
    paint(textLabel_, color);
}

void ShadowLabelTTF::setBothColor(Color4 text, Color4 shadow) {
    paint(textLabel_, text);
    paint(shadowLabel_, shadow);
}

void ShadowLabelTTF::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    textLabel_->setOpacity(opacity);
    shadowLabel_->setOpacity(opacity);
}

void ShadowLabelTTF::runTextAction(const Ref<Action>& action) {
    textLabel_->runAction(action);
    shadowLabel_->runAction(action);
}

void ShadowLabelTTF::stopAllTextActions() {
    textLabel_->stopAllActions();
    shadowLabel_->stopAllActions();
}

Ref<ShadowLabelTTF> plainLabel(const std::string& text, float size, Color color) {
    return lineLabel(text, style::kSystemFont, size, color);
}

Ref<ShadowLabelTTF> numberLabel(const std::string& text, float size, Color color) {
    return lineLabel(text, style::kNumberFont, size, color);
}

Ref<ShadowLabelTTF> titleLabel(const std::string& text, float size, Color color) {
    return lineLabel(text, style::kTitleFont, size, color);
}

Ref<ShadowLabelTTF> captionLabel(const std::string& text, float size) {
    auto label = titleLabel(text, size);
    label->setBothColor(style::kCaptionColor, style::kCaptionShadow);
    return label;
}

Ref<ShadowLabelTTF> paragraphLabel(const std::string& text, float size, Size area,
                                   HAlign horizontal, VAlign vertical) {
    return ShadowLabelTTF::create(text, style::kSystemFont, size, area, horizontal, vertical);
}

}  // namespace emberlyn

#pragma once

#include <string>

#include "engine/widgets/Label.h"

namespace emberlyn {

/// White text over a half-transparent black copy, anchored at its centre. The functions below the
/// class make the usual kinds.
class ShadowLabelTTF final : public Node {
public:
    /// An empty font is the system's; an area of 0 fits the text.
    static Ref<ShadowLabelTTF> create(const std::string& text, const std::string& font,
                                      float fontSize, Size area = {},
                                      HAlign horizontal = HAlign::Center,
                                      VAlign vertical = VAlign::Center) {
        return createNode<ShadowLabelTTF>(text, font, fontSize, area, horizontal, vertical);
    }
    bool init(const std::string& text, const std::string& font, float fontSize, Size area,
              HAlign horizontal, VAlign vertical);

    const std::string& getString() const { return textLabel_->getString(); }
    /// The node keeps the size that it was made with, and the text stays centred on it.
    void setString(const std::string& text);

    void setTextColor(Color color) { textLabel_->setColor(color); }
    void setTextColor2(Color4 color);
    void setShadowColor(Color color) { shadowLabel_->setColor(color); }
    void setBothColor(Color4 text, Color4 shadow);
    /// Gives the text and its shadow the same opacity.
    void setOpacity(int opacity) override;

    /// Runs the action on the text and on its shadow.
    void runTextAction(const Ref<Action>& action);
    void stopAllTextActions();

    Label* textLabel() const { return textLabel_; }
    Label* shadowLabel() const { return shadowLabel_; }

private:
    void trimHeight(Label* label) const;

    Label* textLabel_ = nullptr;
    Label* shadowLabel_ = nullptr;
    bool isTitleFont_ = false;
};

// One line that fits its text: in the system font, the number font and the title font.
Ref<ShadowLabelTTF> plainLabel(const std::string& text, float size, Color color = kWhite);
Ref<ShadowLabelTTF> numberLabel(const std::string& text, float size, Color color = kWhite);
Ref<ShadowLabelTTF> titleLabel(const std::string& text, float size, Color color = kWhite);
/// The title font in dark brown with a light shadow, for buttons and title bands.
Ref<ShadowLabelTTF> captionLabel(const std::string& text, float size = 34);
/// The system font, wrapped in an area.
Ref<ShadowLabelTTF> paragraphLabel(const std::string& text, float size, Size area,
                                   HAlign horizontal = HAlign::Left, VAlign vertical = VAlign::Top);

}  // namespace emberlyn

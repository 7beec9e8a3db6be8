#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace emberlyn {

enum class HAlign { Left = 0, Center = 1, Right = 2 };
enum class VAlign { Top = 0, Center = 1, Bottom = 2 };

/// Whether a line may end between these two characters: after a blank or around a Chinese
/// character, but never before closing punctuation or after an opening bracket.
bool mayBreakBetween(char32_t before, char32_t after);

/// White text, anchored at its centre; its colour tints it. A line is 1.2 font sizes high.
class Label final : public Node {
public:
    /// `font` is a font file or a system font's name ("" for the default). Text wraps at the area's
    /// width, and lines that its height cannot hold are left out. A side of 0 fits the text.
    static Ref<Label> create(const std::string& text, const std::string& font, float fontSize,
                             Size area = {}, HAlign horizontal = HAlign::Center,
                             VAlign vertical = VAlign::Top) {
        return createNode<Label>(text, font, fontSize, area, horizontal, vertical);
    }
    bool init(const std::string& text, const std::string& font, float fontSize, Size area,
              HAlign horizontal, VAlign vertical);

    const std::string& getString() const { return text_; }
    /// A different text also renews the content size.
    void setString(const std::string& text);

    /// The text as it is broken into lines.
    const std::vector<std::string>& getLines() const { return lines_; }
    /// Whether some lines did not fit the area.
    bool isCutOff() const { return cutOff_; }

private:
    void layOut();
    void draw(Canvas& canvas, const Transform& toWorld) override;

    std::string text_;
    std::string font_;
    float fontSize_ = 0;
    Size area_;
    HAlign horizontal_ = HAlign::Center;
    VAlign vertical_ = VAlign::Top;
    std::vector<std::string> lines_;
    Size textSize_;
    Size boxSize_;
    bool cutOff_ = false;
    // Rendered when first drawn, one for each line.
    std::vector<Ref<Texture>> rendered_;
};

/// Text cut from a picture of equal cells that holds consecutive characters. Anchored at (0, 0).
class LabelAtlas final : public Node {
public:
    /// Empty when the picture is missing.
    static Ref<LabelAtlas> create(const std::string& text, const std::string& picture,
                                  Size cellSize, char firstCharacter) {
        return createNode<LabelAtlas>(text, picture, cellSize, firstCharacter);
    }
    bool init(const std::string& text, const std::string& picture, Size cellSize,
              char firstCharacter);

    const std::string& getString() const { return text_; }
    void setString(const std::string& text);

private:
    void draw(Canvas& canvas, const Transform& toWorld) override;

    std::string text_;
    Ref<Texture> texture_;
    Size cellSize_;
    char firstCharacter_ = '0';
};

}  // namespace emberlyn

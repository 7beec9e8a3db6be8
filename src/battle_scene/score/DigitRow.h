#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace emberlyn {

/// One tick of a counter: a step up that never passes the target.
constexpr int countUp(int shown, int step, int target) {
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{shown} + step, target));
}

/// The step with which a counter covers the distance in about `ticks` ticks; at least 1.
constexpr int countingStep(int from, int to, int ticks) {
    const std::int64_t distance = std::int64_t{std::max(from, to)} - std::min(from, to);
    return static_cast<int>(std::max<std::int64_t>(distance / ticks, 1));
}

/// A number as a row of sprites cut from one picture, centred on the node's position.
class DigitRow final : public Node {
public:
    /// `glyphs` names the cells, which are equal slices of the picture.
    static Ref<DigitRow> create(const std::string& picture, std::string_view glyphs) {
        return createNode<DigitRow>(picture, glyphs);
    }
    bool init(const std::string& picture, std::string_view glyphs);

    /// For a picture whose cells do not fill it: the first one, which the others follow.
    void setFirstCell(const Rect& cell) { firstCell_ = cell; }
    float getCellWidth() const { return firstCell_.size.width; }

    const std::string& getText() const { return text_; }
    /// Also stops the row's actions and makes it opaque.
    void setText(const std::string& text);
    /// Reaches the digits, so that the row fades as one.
    void setOpacity(int opacity) override;

private:
    Ref<Texture> texture_;
    std::string glyphs_;
    Rect firstCell_;
    std::string text_;
};

}  // namespace emberlyn

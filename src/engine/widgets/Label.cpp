/*
 * Breaks a text into lines, renders each as a texture and draws them aligned in a box; the atlas
 * variant draws cells of one picture instead. A label is measured at once, since init() and
 * setString() both run layOut(), which fills the lines and sizes. Rendering waits for draw(),
 * which makes the textures when their number differs from that of the lines. The atlas keeps no
 * layout and finds each cell while drawing.
 */
#include "engine/widgets/Label.h"

#include <algorithm>

#include "engine/base/Utf8.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/TextureCache.h"

namespace emberlyn {
namespace {

// A single threshold: every character from here up counts, emoji included, so a line can break
// beside it without a blank.
bool isIdeographic(char32_t character) {
    return character >= 0x2E80;
}

std::string withoutTrailingBlanks(std::u32string_view text) {
    // For a text of blanks alone the search gives npos, and npos + 1 wraps round to 0, so the
    // result is empty.
    return Utf8::encode(text.substr(0, text.find_last_not_of(U' ') + 1));
}

// Cuts lines off the front until the rest fits, then adds the rest. An empty paragraph therefore
// still yields one empty line, and a width of 0 turns wrapping off.
void wrap(std::u32string_view text, const Font& font, float width,
          std::vector<std::string>& lines) {
    const auto fits = [&](std::size_t count) {
        return font.measure(withoutTrailingBlanks(text.substr(0, count))) <= width;
    };
    while (width > 0 && text.size() > 1 && !fits(text.size())) {
        // Bisects for the longest beginning that fits; `tooMany` is always a count that does not.
        // If 6 of 10 characters fit, it tries 5, 7 and 6 and ends at 6. One character counts as
        // fitting untested, so that each pass shortens the text even in a very narrow area.
        std::size_t fitting = 1, tooMany = text.size();
        while (tooMany - fitting > 1) {
            const std::size_t middle = (fitting + tooMany) / 2;
            (fits(middle) ? fitting : tooMany) = middle;
        }
        // Steps back to the last place where a line may end. With "hello world" and 8 characters
        // fitting, the cut goes from 8 to 6, which gives "hello" and leaves "world".
        std::size_t cut = fitting;
        while (cut > 0 && !mayBreakBetween(text[cut - 1], text[cut])) --cut;
        // A word longer than the line has no such place and is split where the width ends.
        if (cut == 0) cut = fitting;
        lines.push_back(withoutTrailingBlanks(text.substr(0, cut)));
        text.remove_prefix(cut);
    }
    lines.push_back(Utf8::encode(text));
}

}  // namespace

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U" ,.!?:;)%，。、！？：；）」』】》…％";
    constexpr std::u32string_view kNeverLast = U"(（「『【《";
    // The prohibitions come first, so they also win next to ideographic characters. A blank may
    // not begin a line either, so a run of blanks stays at the end of the line before, where it is
    // trimmed.
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos)
        return false;
    return before == U' ' || isIdeographic(before) || isIdeographic(after);
}

bool Label::init(const std::string& text, const std::string& font, float fontSize, Size area,
                 HAlign horizontal, VAlign vertical) {
    text_ = text;
    font_ = font;
    fontSize_ = fontSize;
    area_ = area;
    horizontal_ = horizontal;
    vertical_ = vertical;
    setAnchorPoint({0.5, 0.5});
    layOut();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Label::layOut() {
    const Font font(font_, fontSize_);
    auto characters = Utf8::decode(text_);
    std::erase_if(characters, [](char32_t c) { return c == U'\r' || c == 0; });
    lines_.clear();
    // Running up to and including the size lets a final line break count: "a\n" gives two lines,
    // the second empty. A text without characters gives no line.
    for (std::size_t start = 0; !characters.empty() && start <= characters.size();) {
        const std::size_t end = std::min(characters.find(U'\n', start), characters.size());
        wrap(std::u32string_view(characters).substr(start, end - start), font, area_.width, lines_);
        start = end + 1;
    }

    const float lineHeight = Font::lineHeight(fontSize_);
    // A line may lack up to 0.3 of its height and still be kept: room for 1.8 lines holds 2, room
    // for 1.6 holds 1. At least one line stays, however low the area is.
    const auto room = static_cast<std::size_t>(std::max(1.0f, area_.height / lineHeight + 0.3f));
    cutOff_ = area_.height > 0 && lines_.size() > room;
    if (cutOff_) lines_.resize(room);

    textSize_ = {0, lineHeight * lines_.size()};
    for (const auto& line : lines_) textSize_.width = std::max(textSize_.width, font.measure(line));
    boxSize_ = {area_.width > 0 ? area_.width : textSize_.width,
                area_.height > 0 ? area_.height : textSize_.height};
    setContentSize(boxSize_);
    // draw() compares only the number of lines, so a new text with as many lines as the old one
    // would keep the old textures without this.
    rendered_.clear();
}

void Label::draw(Canvas& canvas, const Transform& toWorld) {
    if (rendered_.size() != lines_.size()) {
        const Font font(font_, fontSize_);
        for (const auto& line : lines_) rendered_.push_back(font.render(line));
    }

    // An owner may have trimmed the content size; the box then stays centred on it.
    const Point box = getContentSize().center() - boxSize_.center();
    const float lineHeight = Font::lineHeight(fontSize_);
    // The enum's values serve as factors of half the spare height. With 40 to spare, the text
    // starts 0, 20 or 40 below the top of the box for Top, Center and Bottom.
    float top = box.y + boxSize_.height -
                (boxSize_.height - textSize_.height) * static_cast<int>(vertical_) / 2;
    for (const auto& texture : rendered_) {
        if (texture) {
            const Size size = texture->getContentSize();
            // Each texture is centred in its line: one 20 high in a line of 24 leaves 2 above and
            // 2 below.
            const Point corner(
                box.x + (boxSize_.width - size.width) * static_cast<int>(horizontal_) / 2,
                top - (lineHeight + size.height) / 2);
            canvas.draw(Quad::of({corner, size}, toWorld, {getColor(), getOpacity()}, *texture,
                                 {{}, size}));
        }
        top -= lineHeight;
    }
}

bool LabelAtlas::init(const std::string& text, const std::string& picture, Size cellSize,
                      char firstCharacter) {
    texture_ = TextureCache::sharedInstance().addImage(picture);
    cellSize_ = cellSize;
    firstCharacter_ = firstCharacter;
    setString(text);
    // draw() divides by both sides of the cell and reads the texture, so init() fails unless all
    // three are usable.
    return texture_ && cellSize.width > 0 && cellSize.height > 0;
}

void LabelAtlas::setString(const std::string& text) {
    text_ = text;
    // Each byte takes one cell, so a character outside ASCII widens the node by several.
    setContentSize({cellSize_.width * text_.size(), cellSize_.height});
}

void LabelAtlas::draw(Canvas& canvas, const Transform& toWorld) {
    const int columns = static_cast<int>(texture_->getContentSize().width / cellSize_.width);
    const int rows = static_cast<int>(texture_->getContentSize().height / cellSize_.height);
    for (std::size_t i = 0; i < text_.size(); ++i) {
        const int cell = text_[i] - firstCharacter_;
        // A character that the picture lacks is not drawn but still takes its place. With '0'
        // first and 10 columns, 'A' is cell 17, in column 7 of row 1.
        if (cell < 0 || cell >= columns * rows) continue;
        const Rect source({cell % columns * cellSize_.width, cell / columns * cellSize_.height},
                          cellSize_);
        canvas.draw(Quad::of({{i * cellSize_.width, 0}, cellSize_}, toWorld,
                             {getColor(), getOpacity()}, *texture_, source));
    }
}

}  // namespace emberlyn

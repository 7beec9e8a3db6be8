/*
 * Lays an HTML string out once with litehtml and turns the result into child nodes of the page:
 * labels for text, coloured layers for the rest. The constructor of Painter does it all, as
 * litehtml calls back into it to measure, split and draw. litehtml counts CSS pixels down from the
 * top, while nodes count design points up from the bottom, so positions are scaled by kZoom and
 * taken from the page's height. The document is kept after drawing, because linkAt sends it clicks
 * to find the link under a point.
 */
#include "desktop/HtmlPage.h"

#include <functional>
#include <utility>

#include <litehtml/litehtml.h>

#include "engine/base/Utf8.h"
#include "engine/graphics/Font.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Label.h"

namespace emberlyn::desktop {
namespace {

/// Design points for each CSS pixel: the stage is as wide as a phone of some 420 of them.
constexpr float kZoom = 1.5f;

// litehtml takes its element defaults from this master sheet. Without the display rules,
// paragraphs and table cells would flow as inline text.
constexpr char kBrowserStyle[] = R"(
html, body, div, p, h1, h2, h3, h4, ul, ol, hr, center, blockquote, pre, section, article, header,
footer { display: block }
head, script, style, title, meta, link, noscript, img { display: none }
body { margin: 8px } p, ul, ol, blockquote { margin: 1em 0 } ul, ol { padding-left: 24px }
h1 { font-size: 1.7em; margin: .6em 0 } h2 { font-size: 1.3em; margin: .7em 0 }
h3, h4 { margin: .8em 0 } h1, h2, h3, h4, b, strong, th { font-weight: bold }
li { display: list-item } center { text-align: center } pre { white-space: pre }
br { display: inline-block } hr { border-top: 1px solid gray; margin: .5em 0 }
table { display: table } tbody { display: table-row-group } tr { display: table-row }
td, th { display: table-cell; padding: 2px } a:link { color: #0645ad }
)";

// A font is its size and weight, packed into litehtml's handle.
const char* nameOf(litehtml::uint_ptr font) {
    // The lowest bit is the weight and the rest is the size in CSS pixels: 16 px bold is 16 * 2 +
    // 1 = 33.
    return font % 2 ? "bold" : "";
}
float sizeOf(litehtml::uint_ptr font) {
    // The whole-number division drops the weight bit before scaling: 33 / 2 = 16, and 16 * 1.5 =
    // 24 points.
    return std::round(font / 2 * kZoom);
}

Color4 colorOf(litehtml::web_color color) {
    return {color.red, color.green, color.blue, color.alpha};
}

}  // namespace

class HtmlPage::Painter final : public litehtml::document_container {
public:
    Painter(HtmlPage& page, const std::string& html, Size view)
        : page_(page),
          client_(0, 0, static_cast<int>(view.width / kZoom),
                  static_cast<int>(view.height / kZoom)) {
        // The sheet must be in the context before the document is created from it.
        context_.load_master_stylesheet(kBrowserStyle);
        document_ = litehtml::document::createFromUTF8(html.c_str(), this, &context_);
        document_->render(client_.width);
        // Set before anything is drawn, since every y below is measured from the page's height. A
        // document 1000 px high makes a page of 1500 points, unless the view is higher.
        page.setContentSize({view.width, std::max(view.height, document_->height() * kZoom)});
        // Added first, so that it lies beneath all that the document draws.
        page.addChild(LayerColor::create({kWhite, 255}, page.getContentSize()));
        // The clip spans the whole page, not just the visible part, because drawing happens only
        // this once. The extra 1 makes up for the cut fraction: a view 640 wide is 426.67 px,
        // which becomes 426.
        const litehtml::position all(0, 0, client_.width + 1,
                                     static_cast<int>(page.getHeight() / kZoom) + 1);
        document_->draw(0, 0, 0, &all);
        // A run is otherwise ended by the text after it, and the last one has none.
        endRun();
    }

    // Presses and releases at the point, upon which litehtml calls on_anchor_click if a link is
    // there. Taking clicked_ also empties it, so a later tap beside a link gives "".
    std::string linkAt(Point point) {
        // Undoes the placing of nodes: on a page 900 high, y = 840 is (900 - 840) / 1.5 = 40 px
        // from the top.
        const int x = static_cast<int>(point.x / kZoom),
                  y = static_cast<int>((page_.getHeight() - point.y) / kZoom);
        litehtml::position::vector changed;
        document_->on_lbutton_down(x, y, x, y, changed);
        document_->on_lbutton_up(x, y, x, y, changed);
        return std::exchange(clicked_, {});
    }

private:
    using Text = const char*;
    using Handle = litehtml::uint_ptr;

    /// Neighbouring words of one look, which become one label.
    struct Run {
        std::string text;
        Handle font = 0;
        Color4 color;
        litehtml::position place;
    };

    // Makes the gathered text a label. Emptying the text marks the run as ended, so a second call
    // adds nothing.
    void endRun() {
        if (run_.text.empty()) return;
        Label* label = page_.addChild(
            Label::create(std::exchange(run_.text, {}), nameOf(run_.font), sizeOf(run_.font)));
        // Held by the middle of its left edge, the label stays centred on its line even if its
        // height differs from litehtml's box.
        label->setAnchorPoint({0, 0.5});
        label->setPosition(run_.place.x * kZoom,
                           page_.getHeight() - (run_.place.y + run_.place.height / 2.0f) * kZoom);
        label->setColor(run_.color.rgb());
        label->setOpacity(run_.color.a);
    }
    // Borders of no width and transparent backgrounds end here without a node. The layer is placed
    // by its lower edge: on a page 900 high, a box whose bottom is at 60 px goes to 900 - 90 =
    // 810.
    void fill(const litehtml::position& box, litehtml::web_color color) {
        if (color.alpha == 0 || box.width <= 0 || box.height <= 0) return;
        page_.addChild(LayerColor::create(colorOf(color), Size(box.width, box.height) * kZoom))
            ->setPosition(box.x * kZoom, page_.getHeight() - box.bottom() * kZoom);
    }

    Handle create_font(Text, int size, int weight, litehtml::font_style, unsigned,
                       litehtml::font_metrics* metrics) override {
        // With a size of at least 1, the handle is never below 2, so it differs from the 0 of an
        // unused run.
        size = std::clamp(size, 1, 200);
        if (metrics) {
            metrics->height = static_cast<int>(Font::lineHeight(size));
            metrics->ascent = size;
            metrics->descent = metrics->height - size;
            metrics->x_height = size / 2;
            // Has litehtml draw the spaces too. Without them each word would begin past the end of
            // the last, and draw_text could not join them.
            metrics->draw_spaces = true;
        }
        return size * 2 + (weight >= 600);
    }
    int text_width(Text text, Handle font) override {
        // Measured at the size the label will have, then scaled back, so that the layout agrees
        // with what is shown.
        return static_cast<int>(
            std::lround(Font(nameOf(font), sizeOf(font)).measure(text) / kZoom));
    }
    void draw_text(Handle, Text text, Handle font, litehtml::web_color color,
                   const litehtml::position& place) override {
        // Text joins the run only if it looks the same and starts exactly where the run ends:
        // after a word at x = 10, 30 wide, the next must be at 40.
        const bool continues = !run_.text.empty() && run_.font == font &&
                               run_.color == colorOf(color) && run_.place.y == place.y &&
                               run_.place.right() == place.x;
        if (continues) {
            run_.text += text;
            run_.place.width += place.width;
        } else {
            endRun();
            run_ = {text, font, colorOf(color), place};
        }
    }
    /// Words end where a label's lines may break, so that no line starts with a full stop.
    void split_text(Text text, const std::function<void(Text)>& onWord,
                    const std::function<void(Text)>& onSpace) override {
        // Split by code points, so that no character is cut within its UTF-8 bytes.
        const std::u32string characters = Utf8::decode(text);
        const auto isBlank = [](char32_t c) { return c == U' ' || (c >= U'\t' && c <= U'\r'); };
        std::u32string word;
        for (std::size_t i = 0; i < characters.size(); ++i) {
            const char32_t c = characters[i];
            if (isBlank(c)) {
                // Each blank is reported singly; litehtml collapses them or keeps them as the
                // white-space style says.
                onSpace(Utf8::encode(std::u32string(1, c)).c_str());
                continue;
            }
            word += c;
            // True at the end of the text as well, which keeps the next line from reading past it.
            const bool last = i + 1 == characters.size() || isBlank(characters[i + 1]);
            if (last || mayBreakBetween(c, characters[i + 1]))
                onWord(Utf8::encode(std::exchange(word, {})).c_str());
        }
    }
    void draw_background(Handle, const litehtml::background_paint& paint) override {
        // The root's colour covers the whole page instead of its box, so a short text leaves no
        // white strip below.
        if (!paint.is_root) return fill(paint.border_box, paint.color);
        if (paint.color.alpha > 0)
            page_.addChild(LayerColor::create(colorOf(paint.color), page_.getContentSize()));
    }
    void draw_borders(Handle, const litehtml::borders& edge, const litehtml::position& box,
                      bool) override {
        // Each edge is a thin rectangle: a 2 px bottom border of a box 50 high at y = 0 starts at
        // 48. The sides run the full height and so cover the corners.
        fill({box.x, box.y, box.width, edge.top.width}, edge.top.color);
        fill({box.x, box.bottom() - edge.bottom.width, box.width, edge.bottom.width},
             edge.bottom.color);
        fill({box.x, box.y, edge.left.width, box.height}, edge.left.color);
        fill({box.right() - edge.right.width, box.y, edge.right.width, box.height},
             edge.right.color);
    }
    void draw_list_marker(Handle, const litehtml::list_marker& marker) override {
        fill(marker.pos, marker.color);
    }
    void on_anchor_click(Text url, const litehtml::element::ptr&) override { clicked_ = url; }

    // CSS has 96 pixels and 72 points to the inch, so 12 points are 16 pixels.
    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return 16; }
    Text get_default_font_name() const override { return "sans-serif"; }
    void get_client_rect(litehtml::position& client) const override { client = client_; }
    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = client_.width;
        media.height = media.device_height = client_.height;
    }
    void get_language(std::string& language, std::string& culture) const override {
        language = "zh";
        culture = "TW";
    }

    // A handle is only a number, so there is nothing to free.
    void delete_font(Handle) override {}
    void load_image(Text, Text, bool) override {}
    void get_image_size(Text, Text, litehtml::size&) override {}
    void set_caption(Text) override {}
    void set_base_url(Text) override {}
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
    void set_cursor(Text) override {}
    void transform_text(std::string&, litehtml::text_transform) override {}
    void import_css(std::string&, const std::string&, std::string&) override {}
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool,
                  bool) override {}
    void del_clip() override {}
    litehtml::element::ptr create_element(Text, const litehtml::string_map&,
                                          const std::shared_ptr<litehtml::document>&) override {
        // Null lets litehtml make its own element for the tag.
        return nullptr;
    }

    HtmlPage& page_;
    litehtml::position client_;
    Run run_;
    std::string clicked_;
    // Declared before document_, which was created with its address, and therefore destroyed after
    // it.
    litehtml::context context_;
    litehtml::document::ptr document_;
};

bool HtmlPage::init(const std::string& html, Size view) {
    // Must have run before linkAt, which uses the painter unchecked.
    painter_ = std::make_shared<Painter>(*this, html, view);
    return true;
}

std::string HtmlPage::linkAt(Point point) const {
    return painter_->linkAt(point);
}

}  // namespace emberlyn::desktop

/*
 * Turns tab-separated picture tables into Picture entries, and SVG documents into PNG bytes.
 * Reading a table expands each row into its pictures and collects a bad row's message in the
 * report, while drawing throws instead. Both renderers go through a Canvas, which owns one cairo
 * surface and draws documents into given rectangles. A single picture fills its canvas; a contact
 * sheet lays out its areas first, because the surface's size must be known before anything is
 * drawn.
 */
#include "resources/Pictures.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>

#include "resources/Expression.h"

namespace emberlyn {

namespace {

constexpr int kLargestSide = 4096;

int side(const std::string& cell) {
    const double pixels = numberOf(std::string(trimmed(cell)));
    // The range test is negated so that NaN fails it too, and it comes before the cast, which is
    // undefined for a value that an int cannot hold. 12.5 passes the range but differs from 12, so
    // it is refused.
    if (!(pixels >= 1 && pixels <= kLargestSide) || pixels != static_cast<int>(pixels)) {
        throw SourceError("'" + cell + "' is not a size in whole pixels from 1 to 4096");
    }
    return static_cast<int>(pixels);
}

// Lists what stands between the braces: "a,b" gives a and b, and "1..3" counts 1, 2, 3. Counting
// only goes upwards, so "3..1" gives an empty list and its row adds no pictures.
std::vector<std::string> alternatives(const std::string& list) {
    const size_t dots = list.find("..");
    if (dots == list.npos) return splitAt(list, ',');
    std::vector<std::string> numbers;
    for (double n = numberOf(list.substr(0, dots)); n <= numberOf(list.substr(dots + 2)); ++n) {
        numbers.push_back(textOf(n));
    }
    return numbers;
}

// Nothing is added until the cells have passed their checks and the alternatives are known, so a
// row that throws leaves no pictures behind.
void addRow(const Row& row, std::vector<Picture>& pictures) {
    const auto& cells = row.cells;
    if (cells.size() < 4) throw SourceError("needs name, width, height and source, with tabs");
    Picture picture{row.place, cells[0], side(cells[1]), side(cells[2]), cells[3]};
    if (picture.name.find('/') != std::string::npos) throw SourceError("a name holds no folder");
    if (picture.name.find('.') == std::string::npos) throw SourceError("a name ends in .png");
    for (size_t i = 4; i < cells.size(); ++i) {
        for (const std::string& word : splitWords(cells[i])) picture.settings.push_back(word);
    }
    const std::string& name = picture.name;
    const size_t open = name.find('{'), close = name.find('}', open);
    // Without a '{', `open` is npos and the search for '}' from there fails as well, so this one
    // test also covers names with no braces.
    if (close == name.npos) return pictures.push_back(picture);
    // The name leaf{a,b}.png with the source leaf#$n gives leafa.png from leaf#a and leafb.png
    // from leaf#b.
    for (const std::string& n : alternatives(name.substr(open + 1, close - open - 1))) {
        // The reference holds only until the next emplace_back, which may move the vector's
        // elements.
        Picture& one = pictures.emplace_back(picture);
        one.name.replace(open, close - open + 1, n);
        const auto fillIn = [&](std::string& text) {
            for (size_t at; (at = text.find("$n")) != text.npos;) text.replace(at, 2, n);
        };
        fillIn(one.source);
        std::ranges::for_each(one.settings, fillIn);
    }
}

/// A surface to draw SVG documents on.
class Canvas final {
public:
    Canvas(int width, int height)
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
                   cairo_surface_destroy),
          context_(cairo_create(surface_.get()), cairo_destroy) {}

    cairo_t* context() const { return context_.get(); }

    void draw(const std::string& svg, const RsvgRectangle& area) {
        GError* error = nullptr;
        const std::unique_ptr<RsvgHandle, void (*)(void*)> handle(
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(),
                                      &error),
            g_object_unref);
        if (handle && rsvg_handle_render_document(handle.get(), context(), &area, &error)) return;
        // The message is copied before g_clear_error frees the text that it points into.
        const std::string message(trimmed(error ? error->message : "cannot be drawn"));
        g_clear_error(&error);
        throw SourceError(message);
    }

    std::string png() const {
        std::string bytes;
        // Cairo takes a plain C callback, so the lambda captures nothing and gets the string
        // through the void pointer.
        const auto append = [](void* to, const unsigned char* data, unsigned length) {
            static_cast<std::string*>(to)->append(reinterpret_cast<const char*>(data), length);
            return CAIRO_STATUS_SUCCESS;
        };
        const cairo_status_t status =
            cairo_surface_write_to_png_stream(surface_.get(), append, &bytes);
        if (status != CAIRO_STATUS_SUCCESS) throw SourceError(cairo_status_to_string(status));
        return bytes;
    }

private:
    // Declared before the context because members are built in this order, and the context is
    // created from the surface.
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> context_;
};

}  // namespace

std::vector<Picture> readPictureTable(const std::filesystem::path& path, Report& report) {
    std::vector<Picture> pictures;
    if (!std::filesystem::exists(path)) return pictures;
    for (const Row& row : readTable(path)) {
        try {
            addRow(row, pictures);
        } catch (const SourceError& error) {
            // splitAt returns at least one piece, so cells[0] exists even in a row that is too
            // short.
            report.errors.push_back(row.place + ": " + row.cells[0] + ": " + error.what());
        }
    }
    return pictures;
}

std::string renderPng(const std::string& svg, int width, int height) {
    Canvas canvas(width, height);
    canvas.draw(svg, {0, 0, 1.0 * width, 1.0 * height});
    return canvas.png();
}

std::string renderContactSheet(const std::vector<Picture>& pictures,
                               const std::vector<std::string>& svgs, int cell) {
    constexpr double kWidth = 1800, kGap = 8, kCaption = 16, kLetterWidth = 5.6;
    std::vector<RsvgRectangle> areas;
    double x = kGap, y = kGap, right = 0, bottom = 0;
    for (const Picture& picture : pictures) {
        const double longest = std::max(picture.width, picture.height);
        // The scale stops at 1, so small pictures are not enlarged. With a cell of 100, a 400 by
        // 200 picture gets 0.25 and is shown at 100 by 50, while a 50 by 50 one keeps its size.
        const double scale = cell > 0 ? std::min(1.0, cell / longest) : 1;
        // A column is at least as wide as its estimated caption: a name of 20 letters reserves 112
        // pixels even under a 64-pixel picture.
        const double width = std::max(picture.width * scale, kLetterWidth * picture.name.size());
        // A new row starts below the lowest bottom so far, not below the last picture, so it
        // clears the tallest one.
        if (x + width > kWidth) x = kGap, y = bottom;
        areas.push_back({x, y, picture.width * scale, picture.height * scale});
        x += static_cast<int>(width + kGap);
        right = std::max(right, x);
        bottom = std::max(bottom, y + static_cast<int>(areas.back().height + kCaption + kGap));
    }
    Canvas canvas(static_cast<int>(right), static_cast<int>(bottom));
    cairo_set_source_rgb(canvas.context(), 0.3, 0.33, 0.38);
    cairo_paint(canvas.context());
    for (size_t i = 0; i < pictures.size(); ++i) {
        // The clip keeps a drawing that runs over its edges away from its neighbours. It must be
        // lifted before the caption, which lies below the area.
        cairo_rectangle(canvas.context(), areas[i].x, areas[i].y, areas[i].width, areas[i].height);
        cairo_clip(canvas.context());
        canvas.draw(svgs[i], areas[i]);
        cairo_reset_clip(canvas.context());
        cairo_set_source_rgb(canvas.context(), 1, 1, 1);
        cairo_move_to(canvas.context(), areas[i].x, areas[i].y + areas[i].height + kCaption - 4);
        cairo_show_text(canvas.context(), pictures[i].name.c_str());
    }
    return canvas.png();
}

}  // namespace emberlyn

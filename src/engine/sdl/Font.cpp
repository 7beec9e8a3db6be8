/*
 * Measures and draws single lines of text with SDL_ttf. A Font is a size plus a Face that it
 * shares with other fonts of the same name; the Face holds the open file and remembers widths and
 * textures by size and text. Because sizes share one TTF_Font, measure and render must go through
 * atSize before using it. A name without a usable file falls back to a system font.
 */
#include "engine/graphics/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/sdl/Surface.h"
#include "engine/services/Files.h"

namespace emberlyn {
namespace {

/// Capitals and Chinese characters have their middle this many font sizes above the baseline.
constexpr float kGlyphMiddle = 0.37f;
constexpr std::size_t kRememberedLines = 2000;

int renderedLines = 0;

TTF_Font* openSystemFont(bool bold) {
    const char* path = bold ? EMBERLYN_FONT_BOLD : EMBERLYN_FONT_REGULAR;
    // One file may hold several families, so each index is tried until the name matches; past the
    // last index the open fails and ends the loop.
    for (long index = 0; TTF_Font* font = TTF_OpenFontIndex(path, 12, index); ++index) {
        if (std::string_view(TTF_FontFaceFamilyName(font)) == "Noto Sans CJK TC") return font;
        TTF_CloseFont(font);
    }
    logMissing("font", path);
    return nullptr;
}

}  // namespace

/// One open font file, which serves every size.
struct Font::Face {
    using Line = std::pair<int, std::string>;

    TTF_Font* font = nullptr;
    // No Font has a size below 1, so the first atSize always replaces the size the file was opened
    // with.
    int currentSize = 0;
    std::map<Line, float> widths;
    // Weak, so the cache shares a texture while somebody uses it but does not keep it alive.
    std::map<Line, WeakRef<Texture>> textures;

    TTF_Font* atSize(int size) {
        if (std::exchange(currentSize, size) != size) TTF_SetFontSize(font, size);
        return font;
    }

    static Face* named(const std::string& name) {
        struct Faces {
            std::map<std::string, Face> byFile;
            std::map<std::string, Face*> byName;
            int started = TTF_Init();
        };
        auto& faces = immortal<Faces>();
        Face*& face = faces.byName[name];
        if (face) return face;

        const auto path = Files::fullPath(name);
        if (TTF_Font* own = path ? TTF_OpenFont(path->c_str(), 12) : nullptr) {
            face = &faces.byFile[*path];
            face->font = own;
        } else {
            const bool bold = name.find("Bold") != name.npos || name.find("bold") != name.npos;
            // std::map does not move its elements, so the Face pointers kept in byName stay valid
            // as more are added.
            face = &faces.byFile[bold ? "bold" : "regular"];
            if (!face->font) face->font = openSystemFont(bold);
        }
        if (face->font) TTF_SetFontHinting(face->font, TTF_HINTING_NONE);
        return face;
    }
};

Font::Font(const std::string& name, float size)
    : face_(Face::named(name)), size_(std::max(1, static_cast<int>(std::lround(size)))) {}

float Font::measure(const std::string& line) const {
    if (!face_->font || line.empty()) return 0;
    if (face_->widths.size() > kRememberedLines) face_->widths.clear();
    // A new entry starts at 0 and stays there if measuring fails, so the failure is remembered as
    // well.
    const auto [entry, isNew] = face_->widths.try_emplace({size_, line});
    if (int width = 0;
        isNew && TTF_SizeUTF8(face_->atSize(size_), line.c_str(), &width, nullptr) == 0) {
        entry->second = static_cast<float>(width);
    }
    return entry->second;
}

Ref<Texture> Font::render(const std::string& line) const {
    if (!face_->font || line.empty()) return nullptr;
    // Only expired entries go, since those still in use can be shared again.
    if (face_->textures.size() > kRememberedLines)
        std::erase_if(face_->textures, [](const auto& entry) { return !entry.second; });
    auto& shared = face_->textures[{size_, line}];
    if (shared) return shared.lock();

    TTF_Font* font = face_->atSize(size_);
    const auto drawn =
        imageFrom(Surface(TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255})));
    if (!drawn) return nullptr;
    ++renderedLines;

    // Pads the line so that the glyphs' middle is the texture's middle. With ascent 20, size 20
    // and height 30, middle is 20 - 7 = 13 and reach is max(13, 17) = 17; the texture is 34 high
    // and the text starts at row 4, which puts its row 13 at row 17.
    const int middle = TTF_FontAscent(font) - static_cast<int>(std::lround(size_ * kGlyphMiddle));
    const int reach = std::max(middle, drawn->height - middle);
    Image centred(drawn->width, 2 * reach);
    std::ranges::copy(drawn->pixels, &centred.at(0, reach - middle));
    auto texture = makeRef<Texture>(std::move(centred));
    shared = texture;
    return texture;
}

int Font::linesRendered() {
    return renderedLines;
}

}  // namespace emberlyn

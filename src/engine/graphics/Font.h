#pragma once

#include <string>

#include "engine/graphics/Texture.h"

namespace emberlyn {

/// A typeface at one size. A font file of exactly the given name is used when it can be read; any
/// other name stands for Noto Sans CJK TC, in bold when the name says so. Texts are valid UTF-8.
class Font final {
public:
    Font(const std::string& name, float size);

    static float lineHeight(float size) { return std::ceil(size * 1.2f); }
    float measure(const std::string& line) const;
    /// White, with the glyphs' middle at half the height. Equal lines share a texture while it
    /// lives. Empty when there is nothing to draw.
    Ref<Texture> render(const std::string& line) const;

    /// How many lines have had to be rasterised so far.
    static int linesRendered();

private:
    struct Face;

    Face* face_;
    int size_;
};

}  // namespace emberlyn

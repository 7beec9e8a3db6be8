#pragma once

#include <array>
#include <optional>

#include "engine/base/Geometry.h"

namespace emberlyn {

class Texture;

enum class BlendMode { Normal, Additive };

/// Four corners in world space: bottom left, bottom right, top right, top left.
struct Quad {
    std::array<Point, 4> corners;
    std::array<Color4, 4> colors;
    /// Null for plain colour.
    const Texture* texture = nullptr;
    /// The part of the texture, in pixels from its top-left corner. A negative side mirrors it.
    Rect source;
    BlendMode blend = BlendMode::Normal;

    /// A rectangle of one colour in a node's own space.
    static Quad of(const Rect& area, const Transform& toWorld, Color4 color);
    /// The same, showing a part of a texture.
    static Quad of(const Rect& area, const Transform& toWorld, Color4 color, const Texture& texture,
                   const Rect& source);
};

/// What nodes draw on.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void draw(const Quad& quad) = 0;

    /// The part of the world that may be drawn on; nothing means all of it.
    const std::optional<Rect>& getClip() const { return clip_; }
    void setClip(const std::optional<Rect>& clip) {
        clip_ = clip;
        onClipChanged();
    }

protected:
    virtual void onClipChanged() {}

private:
    std::optional<Rect> clip_;
};

}  // namespace emberlyn

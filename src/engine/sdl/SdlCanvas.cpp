/*
 * Turns world-space quads into batches of SDL triangles. draw culls a quad, splits it if it is too
 * large, picks a texture copy of fitting size and appends four vertices; flush sends what has
 * gathered. A batch has one texture, one blend mode and one clip, so a change in any of these
 * flushes first. The copies hang on the Texture itself and point back weakly to the State that
 * made them, so either side may go first.
 */
#include "engine/sdl/SdlCanvas.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/scene/Director.h"
#include "engine/sdl/Surface.h"

namespace emberlyn {
namespace {

/// A picture drawn at less than half its size is read from a halved copy, or it would shimmer.
constexpr int kLevels = 4;

// Averages blocks of 2 by 2 pixels, weighting colours by alpha so that clear pixels do not darken
// the result.
Image halved(const Image& image) {
    Image half(std::max(1, image.width / 2), std::max(1, image.height / 2));
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            for (int i = 0; i < 4; ++i) {
                // The clamp matters for a side of one pixel, which is then read twice.
                const Color4 p = image.at(std::min(2 * x + i % 2, image.width - 1),
                                          std::min(2 * y + i / 2, image.height - 1));
                r += p.r * p.a;
                g += p.g * p.a;
                b += p.b * p.a;
                a += p.a;
            }
            // One opaque red pixel among three clear ones gives r = 255 * 255 / 255 = 255 and a =
            // 255 / 4 = 63: still pure red, only fainter.
            if (a > 0) half.at(x, y) = {r / a, g / a, b / a, a / 4};
        }
    }
    return half;
}

/// Gives clear pixels a neighbour's colour, so that filtering leaves no dark fringe.
void bleedEdges(Image& image) {
    const std::ptrdiff_t count = std::ssize(image.pixels), row = image.width;
    Color4* pixels = image.pixels.data();
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        // A filled pixel keeps alpha 0 and so is no source for others; the colour spreads by one
        // pixel only.
        if (pixels[i].a != 0) continue;
        for (const std::ptrdiff_t beside : {i - 1, i + 1, i - row, i + row}) {
            if (beside >= 0 && beside < count && pixels[beside].a != 0)
                pixels[i] = {pixels[beside].rgb(), 0};
        }
    }
}

int levelFor(const Quad& quad, float viewScale) {
    const Point across = quad.corners[1] - quad.corners[0], up = quad.corners[3] - quad.corners[0];
    const auto squared = [](Point p) { return p.x * p.x + p.y * p.y; };
    const Size source = quad.source.size;
    // The squared scale of the less shrunken side, so that neither side is read from too coarse a
    // copy. A 100 pixel picture drawn 20 wide and high gives 0.04, then 0.16 at level 1 and 0.64
    // at level 2, where the loop stops.
    float shrink = std::max(squared(across) / (source.width * source.width),
                            squared(up) / (source.height * source.height)) *
                   viewScale * viewScale;
    int level = 0;
    for (; level < kLevels - 1 && shrink < 0.25f; ++level) shrink *= 4;
    return level;
}

/// The software renderer multiplies a quad's area by its texture coordinates in 32 bits.
bool wouldOverflow(const Quad& quad, float viewScale) {
    if (!quad.texture) return false;
    const Point across = quad.corners[1] - quad.corners[0], up = quad.corners[3] - quad.corners[0];
    const Size size = quad.texture->getContentSize();
    const float area = across.length() * up.length() * viewScale * viewScale;
    // A quad of 1000 by 1000 pixels with a 1024 pixel texture gives about 1.02e9 and is split; its
    // quarters give 2.56e8 and pass.
    return area * std::max(size.width, size.height) > 4e8f;
}

std::array<Quad, 4> quarters(const Quad& quad) {
    const auto& [corner, size] = quad.source;
    std::array<Quad, 4> parts{quad, quad, quad, quad};
    for (int i = 0; i < 4; ++i) {
        // Moving all corners halfway towards corner i leaves the quarter that touches it. Corners
        // 0 and 1 are the lower ones, and source rows count from the top, so these two take the
        // lower half of the source.
        for (Point& point : parts[i].corners) point = (point + quad.corners[i]) / 2;
        parts[i].source = {corner + size.at(i == 1 || i == 2 ? 0.5 : 0, i < 2 ? 0.5 : 0),
                           size * 0.5f};
    }
    return parts;
}

}  // namespace

struct SdlCanvas::State : std::enable_shared_from_this<State> {
    /// A texture's copies on the renderer, which frees them itself when it goes first.
    struct Upload {
        std::weak_ptr<State> owner;
        const State* ownerAddress = nullptr;
        std::array<SDL_Texture*, kLevels> levels{};

        ~Upload() {
            const auto state = owner.lock();
            if (!state) return;
            // The waiting batch may still use these textures, so it is drawn before they are
            // destroyed.
            state->flush();
            for (SDL_Texture* level : levels) {
                if (level) SDL_DestroyTexture(level);
            }
        }
    };

    SDL_Renderer* renderer = nullptr;
    Transform worldToFrame;
    Rect visible;
    SDL_Texture* texture = nullptr;
    BlendMode blend = BlendMode::Normal;
    std::vector<SDL_Vertex> vertices;
    // Kept between flushes: the pattern is the same for every batch, so the list only grows.
    std::vector<int> indices;

    SDL_Texture* upload(const Texture& source, int level) {
        auto* copies = static_cast<Upload*>(source.uploaded.get());
        // Copies belong to one renderer. A texture last drawn through another canvas, as capture
        // does, gets a new set here, and the old set is released.
        if (!copies || copies->ownerAddress != this || copies->owner.expired()) {
            source.uploaded = std::make_shared<Upload>();
            copies = static_cast<Upload*>(source.uploaded.get());
            copies->owner = weak_from_this();
            copies->ownerAddress = this;
        }
        SDL_Texture*& copy = copies->levels[level];
        if (copy) return copy;

        Image image = source.getImage();
        for (int i = 0; i < level; ++i) image = halved(image);
        // Comes after the halving, which leaves fully clear pixels black.
        bleedEdges(image);
        copy = SDL_CreateTextureFromSurface(renderer, surfaceOver(image).get());
        if (copy) SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
        return copy;
    }

    void flush() {
        if (vertices.empty()) return;
        // Four vertices make two triangles, thus six indices. With three quads waiting and indices
        // for one, the count is 18 and first starts at 4, the second quad's first vertex.
        const int indexCount = static_cast<int>(vertices.size()) / 4 * 6;
        for (int first = static_cast<int>(indices.size()) / 6 * 4; std::ssize(indices) < indexCount;
             first += 4) {
            indices.insert(indices.end(),
                           {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        const SDL_BlendMode mode =
            blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        if (texture) {
            SDL_SetTextureBlendMode(texture, mode);
        } else {
            // Without a texture, SDL takes the blend mode from the renderer.
            SDL_SetRenderDrawBlendMode(renderer, mode);
        }
        SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), indexCount);
        vertices.clear();
    }
};

SdlCanvas::SdlCanvas(SDL_Renderer* renderer) : state_(std::make_shared<State>()) {
    state_->renderer = renderer;
}

SdlCanvas::~SdlCanvas() = default;

void SdlCanvas::drawScene() {
    auto& director = Director::sharedInstance();
    const float scale = director.getViewScale();
    const Point origin = director.worldToFrame({});
    // World y points up and frame y down, hence the negative scale. Clipping and drawing both use
    // this, so it is set before them.
    state_->worldToFrame = {scale, 0, 0, -scale, origin.x, origin.y};

    SDL_RenderSetClipRect(state_->renderer, nullptr);
    SDL_SetRenderDrawColor(state_->renderer, 0, 0, 0, 255);
    SDL_RenderClear(state_->renderer);
    setClip(std::nullopt);
    director.draw(*this);
    flush();
}

void SdlCanvas::onClipChanged() {
    // The waiting quads were added under the old clip and must be drawn before it changes.
    flush();
    const Rect stage({}, winSize());
    state_->visible = getClip() ? stage.intersection(*getClip()) : stage;
    const Rect area = state_->worldToFrame.apply(state_->visible);
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    // Rounding the edges rather than the size lets adjoining clips meet exactly: edges 10.4 and
    // 20.6 become 10 and 21, a width of 11.
    const SDL_Rect pixels{round(area.minX()), round(area.minY()),
                          round(area.maxX()) - round(area.minX()),
                          round(area.maxY()) - round(area.minY())};
    // An empty rectangle would switch clipping off; then nothing is drawn at all.
    if (SDL_RectEmpty(&pixels)) state_->visible = {};
    SDL_RenderSetClipRect(state_->renderer, &pixels);
}

void SdlCanvas::draw(const Quad& quad) {
    State& state = *state_;
    const auto& [p, q, r, s] = quad.corners;
    // The quad may be rotated, so its bounding box is what is tested against the visible area.
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    const Size seen = state.visible.intersection({left, bottom, right - left, top - bottom}).size;
    // Written as a negation so that NaN sizes are rejected too.
    if (!(seen.width > 0 && seen.height > 0) || !std::isfinite(left + right + bottom + top)) return;
    if (wouldOverflow(quad, state.worldToFrame.a)) {
        // Each round quarters the area, which ends the recursion, and parts out of sight are
        // dropped on entry.
        for (const Quad& part : quarters(quad)) draw(part);
        return;
    }

    SDL_Texture* texture = nullptr;
    float u[2] = {}, v[2] = {};
    if (quad.texture) {
        texture = state.upload(*quad.texture, levelFor(quad, state.worldToFrame.a));
        if (!texture) return;
        const Size size = quad.texture->getContentSize();
        const auto share = [](float part, float whole) {
            return std::clamp(part / whole, 0.0f, 1.0f);
        };
        u[0] = share(quad.source.minX(), size.width);
        u[1] = share(quad.source.maxX(), size.width);
        // Corners 0 and 1 use v[0], the picture's lower edge. The top 32 rows of a 64 row picture
        // give v[0] = 0.5 and v[1] = 0.
        v[0] = share(quad.source.maxY(), size.height);
        v[1] = share(quad.source.minY(), size.height);
    }
    // Must precede the assignments below, since flush draws with the stored texture and blend
    // mode.
    if (texture != state.texture || quad.blend != state.blend) flush();
    state.texture = texture;
    state.blend = quad.blend;

    for (int i = 0; i < 4; ++i) {
        const Point pixel = state.worldToFrame.apply(quad.corners[i]);
        const Color4 color = quad.colors[i];
        state.vertices.push_back({{pixel.x, pixel.y},
                                  {color.r, color.g, color.b, color.a},
                                  {u[i == 1 || i == 2], v[i >= 2]}});
    }
}

void SdlCanvas::flush() {
    state_->flush();
}

Image SdlCanvas::capture(const std::function<void(Canvas&)>& overlay) {
    const Size frame = Director::sharedInstance().getFrameSize();
    Image image(static_cast<int>(frame.width), static_cast<int>(frame.height));
    // The software renderer draws straight into the image's pixels through this surface. Without a
    // renderer the image is returned clear.
    const Surface surface = surfaceOver(image);
    const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
        SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
    if (!renderer) return image;

    SdlCanvas canvas(renderer.get());
    canvas.drawScene();
    if (overlay) overlay(canvas);
    canvas.flush();
    // SDL queues its commands too; this makes them reach the pixels before the image is returned.
    SDL_RenderFlush(renderer.get());
    return image;
}

}  // namespace emberlyn

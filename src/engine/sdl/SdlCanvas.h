#pragma once

#include <functional>
#include <memory>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"

struct SDL_Renderer;

namespace emberlyn {

/// Draws through an SDL renderer, gathering neighbouring quads of one texture into one call.
/// Destroy it before the renderer.
class SdlCanvas final : public Canvas {
public:
    explicit SdlCanvas(SDL_Renderer* renderer);
    ~SdlCanvas() override;

    /// Clears the frame to black and draws the running scene into the director's viewport. The
    /// caller may draw more, then calls flush and presents.
    void drawScene();
    void draw(const Quad& quad) override;
    void flush();

    /// The running scene as a picture of the frame's size, drawn without a display. `overlay` may
    /// draw on top of it.
    static Image capture(const std::function<void(Canvas&)>& overlay = {});

private:
    struct State;

    void onClipChanged() override;

    std::shared_ptr<State> state_;
};

}  // namespace emberlyn

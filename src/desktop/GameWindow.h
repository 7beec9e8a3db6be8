#pragma once

#include <SDL.h>

#include <memory>

#include "engine/base/Geometry.h"
#include "engine/scene/Application.h"

namespace emberlyn {
class SdlCanvas;
}

namespace emberlyn::desktop {

/// The window: it runs the frames, and makes the mouse a finger, its wheel a drag of the list under
/// it, Escape the back key and minimising the background.
class GameWindow final {
public:
    /// As large as fits the screen, in the given shape. Null, with the reason in SDL_GetError, when
    /// there is no display.
    static std::unique_ptr<GameWindow> open(Size shape);
    GameWindow(SDL_Window* window, SDL_Renderer* renderer);
    ~GameWindow();

    /// Launches the application and returns when the window has been closed.
    void run(Application& application);

private:
    void handle(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& key);
    void setInBackground(bool inBackground);
    void measureFrame();
    void followTextFocus();
    Point toWorld(int x, int y) const;

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<SdlCanvas> canvas_;
    Application* application_ = nullptr;
    /// Above 1 on a high-density screen, where the mouse counts in larger units than pixels.
    float pixelsPerUnit_ = 1;
    bool inBackground_ = false;
    bool closed_ = false;
};

}  // namespace emberlyn::desktop

/*
 * The desktop window is opened here and the game is run inside it. Each round of the loop handles
 * the waiting events, measures the window, runs the game frames that have fallen due, draws once
 * and sleeps until the next frame. The mouse plays the part of a single finger, and the keyboard
 * serves the focused edit box or the back key. Positions pass from window units to pixels to world
 * points, so the scale measured each round must be current before they are converted.
 */
#include "desktop/GameWindow.h"

#include <algorithm>
#include <chrono>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/Surface.h"
#include "engine/services/Files.h"
#include "engine/widgets/EditBox.h"

namespace emberlyn::desktop {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr const char* kIcon = "emberlyn_emblem.png";
// The mouse always uses this one touch id, so cancelling it ends whatever press is under way.
constexpr int kFinger = 0;
// How far one whole wheel step scrolls, in the world coordinates that the dispatcher is given.
constexpr float kWheelStep = 70;
/// After a longer hitch than this many frames the game goes on from where it was.
constexpr int kMostFramesAtOnce = 4;

// Left to itself, SDL would settle for a driver that shows nothing.
bool hasDisplay() {
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"},
                               [](const char* name) {
                                   const char* value = SDL_getenv(name);
                                   // A variable that is set but empty counts as unset.
                                   return value && *value;
                               });
}

void showEmblem(SDL_Window* window) {
    // A missing or unreadable picture is only logged, and the window opens without its icon.
    const auto bytes = Files::read(Files::resourceFolder() + "/" + kIcon);
    const auto emblem = bytes ? Image::decode(*bytes) : std::nullopt;
    if (!emblem) return logMissing("picture", kIcon);
    SDL_SetWindowIcon(window, surfaceOver(*emblem).get());
}

}  // namespace

std::unique_ptr<GameWindow> GameWindow::open(Size shape) {
    // Set beforehand so that a caller who gets null and asks SDL for the reason finds one, even
    // though SDL was never started.
    SDL_SetError("no display was found");
    if (!hasDisplay()) return nullptr;
    // With Wayland present X11 is still tried first. A driver named in the SDL_VIDEODRIVER
    // variable wins over this hint. The hints come before SDL_Init because the driver is chosen
    // there.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // The click that brings the window to the front also counts as a touch in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL keeps the screensaver off by default.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Otherwise SDL asks the X11 window manager to suspend compositing for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;

    // These bounds stay in force if the display can't be asked.
    SDL_Rect screen{0, 0, 1024, 768};
    SDL_GetDisplayUsableBounds(0, &screen);
    // The shape is shrunk to fit nine tenths of the screen but never enlarged. A 640 by 960 shape
    // on 1024 by 768 is scaled by 0.72 and opens at 460 by 691.
    const Size size =
        shape * std::min({1.0f, screen.w * 0.9f / shape.width, screen.h * 0.9f / shape.height});
    // Shown only once it is whole: the renderer builds the window anew for its drawing context,
    // and a minimum size puts it back where it opened, either of which would undo a move or a
    // resize that came in between.
    SDL_Window* window =
        SDL_CreateWindow("Emberlyn", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(size.width), static_cast<int>(size.height),
                         SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) return nullptr;
    SDL_SetWindowMinimumSize(window, static_cast<int>(shape.width / 4),
                             static_cast<int>(shape.height / 4));
    showEmblem(window);
    // SDL switches text input on by itself on a desktop; it should wait until an edit box has the
    // focus.
    SDL_StopTextInput();
    SDL_ShowWindow(window);
    return std::make_unique<GameWindow>(window, renderer);
}

GameWindow::GameWindow(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), renderer_(renderer), canvas_(std::make_unique<SdlCanvas>(renderer)) {}

// The canvas draws through the renderer and the renderer into the window, so they go in that
// order, and SDL itself last. The canvas is reset by hand because members are otherwise destroyed
// only after this body.
GameWindow::~GameWindow() {
    canvas_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

void GameWindow::run(Application& application) {
    // Background changes found while handling events are reported through this pointer, so it is
    // set before the loop.
    application_ = &application;
    // The game needs a frame size when it launches. If the launch fails, the loop is never
    // entered.
    measureFrame();
    if (!application.applicationDidFinishLaunching()) return;

    auto& director = Director::sharedInstance();
    // A sixtieth of a second becomes 16667 microseconds, so the due times add up in whole steps.
    const auto interval = std::chrono::round<std::chrono::microseconds>(
        std::chrono::duration<float>(director.getAnimationInterval()));
    auto due = SteadyClock::now();
    while (!closed_) {
        SDL_Event event;
        if (inBackground_) {
            // Waiting here costs no processor time while nothing is shown. Moving the due time
            // along keeps the time away from being caught up as frames.
            if (SDL_WaitEvent(&event)) handle(event);
            due = SteadyClock::now();
            continue;
        }
        while (SDL_PollEvent(&event)) handle(event);
        measureFrame();
        // The due time may lag at most three intervals. At 60 frames a second a hitch of half a
        // second thus runs 4 frames, and the others are dropped.
        due = std::max(due, SteadyClock::now() - (kMostFramesAtOnce - 1) * interval);
        // The time is read once, so slow frames can't keep adding more to this round. Several
        // frames may run for one drawing.
        for (const auto now = SteadyClock::now(); due <= now; due += interval) director.runFrame();
        // Follows the frames, since they may move a box or change the focus.
        followTextFocus();
        canvas_->drawScene();
        SDL_RenderPresent(renderer_);
        // The renderer was made without asking for vertical sync, so this sleep sets the pace.
        // Rounding up avoids waking just before a frame is due and going round for nothing.
        const auto rest =
            std::chrono::ceil<std::chrono::milliseconds>(due - SteadyClock::now()).count();
        if (rest > 0) SDL_Delay(static_cast<Uint32>(rest));
    }
}

void GameWindow::handle(const SDL_Event& event) {
    auto& touches = TouchDispatcher::sharedInstance();
    EditBox* box = EditBox::focused();
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT:
            // The release may happen over another window and never be reported here, so the press
            // ends now.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) touches.touchCancelled(kFinger);
            // The flags are read anew on every window event. Losing the focus alone doesn't count
            // as background, so a visible window plays on.
            setInBackground(SDL_GetWindowFlags(window_) &
                            (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                touches.touchBegan(kFinger, toWorld(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            touches.touchMoved(kFinger, toWorld(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                touches.touchEnded(kFinger, toWorld(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL: {
            // Turning the wheel up, or right, is drawing a finger down, or left.
            const float step =
                event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -kWheelStep : kWheelStep;
            touches.wheelScrolled(toWorld(event.wheel.mouseX, event.wheel.mouseY),
                                  Point(-event.wheel.preciseX, -event.wheel.preciseY) * step);
            break;
        }
        case SDL_KEYDOWN: handleKey(event.key); break;
        case SDL_TEXTINPUT:
            if (box) box->insertText(event.text.text);
            break;
        // Text still being composed in the input method is shown apart; the finished text arrives
        // as a text input event.
        case SDL_TEXTEDITING:
            if (box) box->setComposition(event.edit.text);
            break;
    }
}

// Ordinary characters don't pass through here but arrive as text input events. Escape leaves the
// edit box first, and only without one is it the back key.
void GameWindow::handleKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    EditBox* box = EditBox::focused();
    if (!box) {
        // Repeats are ignored, so holding the key goes back only once.
        if (code == SDLK_ESCAPE && !key.repeat) Director::sharedInstance().pressBackKey();
    } else if (code == SDLK_ESCAPE) {
        EditBox::clearFocus();
    } else if (code == SDLK_BACKSPACE) {
        box->deleteBackward();
    } else if (code == SDLK_RETURN || code == SDLK_KP_ENTER) {
        box->pressReturn();
    } else if (code == SDLK_v && (key.keysym.mod & KMOD_CTRL)) {
        // SDL allocates this copy of the clipboard, and it has to be released with SDL_free.
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        box->insertText(pasted.get());
    }
}

void GameWindow::setInBackground(bool inBackground) {
    // Called for every window event, so only a real change may reach the application.
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    if (!inBackground) return application_->applicationWillEnterForeground();
    // A press can't go on while the window is away, so it ends before the application is told.
    TouchDispatcher::sharedInstance().touchCancelled(kFinger);
    application_->applicationDidEnterBackground();
}

void GameWindow::measureFrame() {
    int width = 0, height = 0, unitsWide = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    SDL_GetWindowSize(window_, &unitsWide, nullptr);
    // On a high density screen a window 800 units wide may have 1600 pixels, which gives 2. Mouse
    // positions come in units, while the director works in pixels. The lower bound of 1 guards the
    // division.
    pixelsPerUnit_ = static_cast<float>(width) / std::max(1, unitsWide);
    Director::sharedInstance().setFrameSize({width, height});
}

// The input method runs only while a box is typed into, and opens its window beside that box.
void GameWindow::followTextFocus() {
    const EditBox* box = EditBox::focused();
    if (!box) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        return;
    }
    const auto& director = Director::sharedInstance();
    const Rect area = box->getWorldBoundingBox();
    // World y runs up, so the top left corner is at the greatest y. SDL wants the place in window
    // units, hence the division.
    const Point corner = director.worldToFrame({area.minX(), area.maxY()}) / pixelsPerUnit_;
    const Size size = area.size * (director.getViewScale() / pixelsPerUnit_);
    const SDL_Rect place{static_cast<int>(corner.x), static_cast<int>(corner.y),
                         static_cast<int>(size.width), static_cast<int>(size.height)};
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    // Passed on every round, so the input method's window keeps beside a box that moves.
    SDL_SetTextInputRect(&place);
}

// Mouse events carry window units, so they are scaled to pixels before the director maps them into
// the world.
Point GameWindow::toWorld(int x, int y) const {
    return Director::sharedInstance().frameToWorld(Point(x, y) * pixelsPerUnit_);
}

}  // namespace emberlyn::desktop

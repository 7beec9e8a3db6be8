// The game on the desktop: a window, the desktop's platform side and, unless another is
// configured, a server in the same process.

#include <CLI/CLI.hpp>
#include <csignal>

#include "app/GameApplication.h"
#include "data/Configuration.h"
#include "desktop/DesktopPlatformSide.h"
#include "desktop/Device.h"
#include "desktop/GameWindow.h"
#include "engine/base/Log.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/services/HttpClient.h"
#include "engine/services/Settings.h"
#include "local_server/LocalServer.h"

namespace {

using namespace emberlyn;
using namespace emberlyn::desktop;

// Gives main its exit status, so that a failed start can be returned in one line.
int fail(const std::string& why) {
    fmt::print(stderr, "emberlyn: {}\n", why);
    return 1;
}

// Sets up the platform side and the sound before the application exists, runs it, and then takes
// the services down in order. The window belongs to main, so it is still there while textures are
// released.
void play(GameWindow& window) {
    const auto platform = std::make_shared<DesktopPlatformSide>(DesktopPlatformSide::Host{
        .openInBrowser = openInBrowser,
        .keepScreenOn =
            [](bool keepOn) { keepOn ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); },
        .quit =
            [] {
                // Quitting goes through the event queue, so that run returns normally and the
                // shutdown below takes place.
                SDL_Event quit{.type = SDL_QUIT};
                SDL_PushEvent(&quit);
            },
    });
    setPlatformSide(platform);
    Audio::sharedInstance().setDevice(openSdlAudioDevice());

    GameApplication application;
    window.run(application);

    // Goes before the Director ends, because finished transfers are posted to it.
    HttpClient::sharedInstance().shutDown();
    TextureCache::sharedInstance().shutDown();
    Director::sharedInstance().end();
    // Comes after the Director's end, so that settings changed during it are written too.
    Settings::sharedInstance().flush();
    Audio::sharedInstance().setDevice(nullptr);
    setPlatformSide(nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    // Found now, while the program file is surely the one that runs.
    Files::resourceFolder();
    // The default holds unless --data-dir overwrites it in the parse.
    std::string dataFolder = defaultDataFolder();
    std::string endpoint;
    CLI::App app(
        "Emberlyn, a monster-collecting puzzle RPG. The mouse is the finger; Escape is the back "
        "key.",
        "emberlyn");
    app.set_version_flag("--version", appVersion());
    app.add_option("--data-dir", dataFolder, "Where the account, downloads and saves are kept")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option("--server", endpoint,
                   "The game server, as in http://127.0.0.1:8642. Default: one in this process")
        ->type_name("URL");
    // Returns from main on --help, --version or a wrong argument, before any window opens.
    CLI11_PARSE(app, argc, argv);
    // Writing to a connection that the other end has closed would otherwise kill the process; now
    // the write fails with an error.
    std::signal(SIGPIPE, SIG_IGN);

    const auto window = GameWindow::open(GameApplication::kDesignResolution);
    if (!window) return fail(fmt::format("cannot open a window: {}", SDL_GetError()));
    // Must precede the server's start, whose folder is made from the writable path.
    if (!Files::setWritablePath(dataFolder))
        return fail("choose another data folder with --data-dir");

    Configuration& configuration = Configuration::sharedInstance();
    if (!endpoint.empty()) configuration.serverEndpoint = endpoint;
    // Declared out here so that the server lives until play has returned.
    std::unique_ptr<local_server::LocalServer> server;
    if (configuration.serverEndpoint.empty()) {
        server = local_server::LocalServer::start({.dataDir = Files::writablePath() + "server"});
        if (!server) return fail("the local server did not start");
        configuration.serverEndpoint = server->endpoint();
        configuration.helpAddress = server->helpUrl();
    }
    play(*window);
    return 0;
}

// The local game server as a program of its own, so that several clients can meet.

#include <fmt/core.h>
#include <pthread.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "local_server/LocalServer.h"

int main(int argc, char** argv) {
    using namespace emberlyn::local_server;

    Options options;
    std::string dataDir;
    CLI::App app("The local game server for Emberlyn. It listens on 127.0.0.1 only.",
                 "emberlyn-server");
    app.set_version_flag("--version", EMBERLYN_VERSION);
    app.add_option("--port", options.port, "Default: the port used last, or any free one")
        ->check(CLI::Range(0, 65535));
    app.add_option("--data-dir", dataDir, "The folder of the database")
        ->required()
        ->type_name("DIR")
        ->check([](const std::string& text) { return text.empty() ? "is empty" : ""; });
    CLI11_PARSE(app, argc, argv);
    options.dataDir = dataDir;

    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const auto server = LocalServer::start(options);
    if (!server) return 1;
    fmt::print("Listening on {}\n", server->endpoint());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    return 0;
}

#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace emberlyn::local_server {

struct HttpReply {
    int status = 200;
    std::string body;
    /// Only the first half of the body is sent, and then the connection is closed.
    bool cutOff = false;
};

struct ServedFile {
    std::filesystem::path path;
    std::string contentType;
};

/// The listening socket on 127.0.0.1 and its threads. It serves the listed files and no others.
class HttpFront final {
public:
    /// Turns a posted body into its answer, on one of the front's threads.
    using Responder = std::function<HttpReply(const std::string&)>;

    HttpFront(Responder responder, std::map<std::string, ServedFile> files);
    ~HttpFront();

    /// Takes the port, or any free one for 0, and returns it; 0 when it cannot be had.
    int bind(int port);
    /// Starts answering on the bound port.
    void serve();

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
};

}  // namespace emberlyn::local_server

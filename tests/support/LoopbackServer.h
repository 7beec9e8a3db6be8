#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace emberlyn {

/// A real HTTP server on a free loopback port that gives every GET and POST to one handler.
class LoopbackServer final {
public:
    explicit LoopbackServer(const httplib::Server::Handler& handler) {
        server_.Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (port_ > 0 && !server_.is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() {
        server_.stop();
        thread_.join();
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

    /// Promises more than `bytes`, sends them and cuts the connection.
    static void cutOffAfter(httplib::Response& response, const std::string& bytes) {
        response.set_content_provider(bytes.size() + 100, "application/octet-stream",
                                      [bytes](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(bytes.data(), bytes.size());
                                          return false;
                                      });
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace emberlyn

#include "local_server/HttpFront.h"

#include <httplib.h>

#include "engine/services/Files.h"
#include "local_server/Paths.h"

namespace emberlyn::local_server {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr std::size_t kMaxBodyBytes = 1 << 20;
constexpr std::size_t kThreads = 4;
constexpr const char* kJsonType = "application/json; charset=utf-8";

/// In place of the library's SO_REUSEPORT, with which two servers would share one port unawares.
void reuseAddressOnly(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

HttpFront::HttpFront(Responder responder, std::map<std::string, ServedFile> files)
    : server_(std::make_unique<httplib::Server>()) {
    server_->new_task_queue = [] {
        return std::make_unique<httplib::ThreadPool>(kThreads).release();
    };
    server_->set_socket_options(reuseAddressOnly);
    server_->set_tcp_nodelay(true);
    server_->set_payload_max_length(kMaxBodyBytes);
    // An idle connection would hold a thread, and delay the shutdown by seconds.
    server_->set_keep_alive_max_count(1);

    // Reading the body here keeps the library from parsing it as a form, which it limits to 8 KB.
    server_->Post(kRequestPath, [responder = std::move(responder)](
                                    const httplib::Request& request, httplib::Response& response,
                                    const httplib::ContentReader& read) {
        std::string body;
        const bool whole =
            !request.is_multipart_form_data() && read([&](const char* bytes, std::size_t count) {
                return body.append(bytes, count).size() <= kMaxBodyBytes;
            });
        const HttpReply reply = responder(whole ? body : "");
        response.status = reply.status;
        if (!reply.cutOff) return response.set_content(reply.body, kJsonType);
        // Promising the whole length and sending half leaves the client a broken transfer.
        response.set_content_provider(reply.body.size(), kJsonType,
                                      [half = reply.body.substr(0, reply.body.size() / 2)](
                                          std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(half.data(), half.size());
                                          return false;
                                      });
    });

    server_->Get(".{0,200}", [files = std::move(files)](const httplib::Request& request,
                                                        httplib::Response& response) {
        const auto file = files.find(request.path);
        const auto bytes = file == files.end() ? std::nullopt : Files::read(file->second.path);
        if (bytes) {
            response.set_content(*bytes, file->second.contentType);
        } else {
            response.status = 404;
        }
    });
}

HttpFront::~HttpFront() {
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

int HttpFront::bind(int port) {
    if (port == 0) return std::max(server_->bind_to_any_port(kHost), 0);
    return server_->bind_to_port(kHost, port) ? port : 0;
}

void HttpFront::serve() {
    const auto ended = std::make_shared<std::atomic<bool>>(false);
    thread_ = std::thread([this, ended] {
        server_->listen_after_bind();
        *ended = true;
    });
    // The library ignores a stop that comes before it runs.
    while (!server_->is_running() && !*ended) std::this_thread::yield();
}

}  // namespace emberlyn::local_server

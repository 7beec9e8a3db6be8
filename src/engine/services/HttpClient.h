#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace emberlyn {

class WorkerThread;

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    /// Sent as it is.
    std::string body;
};

struct HttpResponse {
    /// The transfer was complete and its status was 200.
    bool succeeded = false;
    /// The HTTP status, or -1 when no server answered.
    int code = -1;
    /// Whatever arrived, also after a failure.
    std::string body;
};

/// Sends http and https requests, one after the other, on a worker thread.
class HttpClient final {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static HttpClient& sharedInstance();

    /// The callback runs on the main thread in a later frame, and never leaves that thread, so it
    /// may hold Refs.
    void send(HttpRequest request, Callback callback);

    /// For the requests sent from now on, in seconds.
    void setConnectTimeout(int seconds) { connectTimeout_ = seconds; }
    void setReadTimeout(int seconds) { readTimeout_ = seconds; }

    /// Whether every answer has been delivered.
    bool isIdle() const { return callbacks_.empty(); }
    /// Blocks until every transfer has ended; the next frame delivers the answers.
    void waitUntilIdle();
    /// Breaks off every transfer, without an answer, and ends the worker.
    void shutDown();

    /// While held, the answers of finished transfers wait, in order, as on a slow line; letting
    /// them go hands them to the next frame. For tests, which run on a virtual clock.
    void holdAnswers(bool held);
    /// How many answers are waiting.
    std::size_t heldAnswers();

private:
    void deliver(int id, const HttpResponse& response);
    /// On any thread.
    void hand(std::function<void()> delivery);

    std::mutex holdMutex_;  ///< Guards the two members below.
    bool held_ = false;
    std::vector<std::function<void()>> heldDeliveries_;

    std::shared_ptr<WorkerThread> worker_;
    std::map<int, Callback> callbacks_;
    int nextId_ = 0;
    int connectTimeout_ = 30;
    int readTimeout_ = 60;
};

}  // namespace emberlyn

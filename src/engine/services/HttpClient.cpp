/*
 * Runs requests on a single worker, started by the first send(), and brings each answer back
 * through the Director. The callback waits in callbacks_ under an id; the worker's job carries
 * only that id, and deliver() joins the two again. callbacks_ has no lock and belongs to the main
 * thread, while the held answers are reached from both threads and need holdMutex_.
 */
#include "engine/services/HttpClient.h"

#include "engine/base/Immortal.h"
#include "engine/scene/Director.h"
#include "engine/services/HttpTransfer.h"
#include "engine/services/WorkerThread.h"

namespace emberlyn {

HttpClient& HttpClient::sharedInstance() {
    return immortal<HttpClient>();
}

void HttpClient::send(HttpRequest request, Callback callback) {
    if (!worker_) worker_ = std::make_shared<WorkerThread>();
    const int id = nextId_++;
    callbacks_[id] = std::move(callback);
    // The read timeout limits a stall, and the sum limits the whole transfer: 30 and 60 seconds by
    // default give 90.
    HttpTransfer transfer{std::move(request), connectTimeout_, readTimeout_,
                          connectTimeout_ + readTimeout_};
    worker_->add([this, id, transfer = std::move(transfer)](const std::stop_token& stop) {
        hand([this, id, response = transfer.run(stop)] { deliver(id, response); });
    });
}

void HttpClient::hand(std::function<void()> delivery) {
    const std::scoped_lock lock(holdMutex_);
    if (held_) {
        heldDeliveries_.push_back(std::move(delivery));
    } else {
        Director::sharedInstance().post(std::move(delivery));
    }
}

void HttpClient::holdAnswers(bool held) {
    const std::scoped_lock lock(holdMutex_);
    held_ = held;
    if (held) return;
    // Posted under the lock, so that an answer arriving now cannot overtake the older ones.
    for (auto& delivery : heldDeliveries_) Director::sharedInstance().post(std::move(delivery));
    heldDeliveries_.clear();
}

std::size_t HttpClient::heldAnswers() {
    const std::scoped_lock lock(holdMutex_);
    return heldDeliveries_.size();
}

void HttpClient::deliver(int id, const HttpResponse& response) {
    // The entry leaves the map before the call, so the callback may send again. An id that
    // shutDown() has dropped finds nothing and is ignored.
    const auto entry = callbacks_.extract(id);
    if (entry && entry.mapped()) entry.mapped()(response);
}

void HttpClient::waitUntilIdle() {
    if (worker_) worker_->waitUntilIdle();
}

void HttpClient::shutDown() {
    // The worker goes first: its destructor waits for the thread, so no job can add a held answer
    // after the clearing below.
    worker_.reset();
    // The map is already empty when the old callbacks are destroyed, so a destructor that comes
    // back here does not meet a half-cleared map.
    std::exchange(callbacks_, {});
    const std::scoped_lock lock(holdMutex_);
    held_ = false;
    heldDeliveries_.clear();
}

}  // namespace emberlyn

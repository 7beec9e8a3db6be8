/*
 * Runs HTTP transfers on a worker thread and posts each response to the Director, which hands it
 * by id to the callback kept here.
 */
#include "engine/HttpClient.h"

#include "engine/Director.h"
#include "engine/HttpTransfer.h"
#include "engine/Immortal.h"
#include "engine/WorkerThread.h"

namespace emberlyn {

HttpClient& HttpClient::sharedInstance() {
    return immortal<HttpClient>();
}

void HttpClient::send(HttpRequest request, Callback callback) {
    if (!worker_) worker_ = std::make_shared<WorkerThread>();
    const int id = nextId_++;
    callbacks_[id] = std::move(callback);
    HttpTransfer transfer{std::move(request), connectTimeout_, readTimeout_,
                          connectTimeout_ + readTimeout_};
    worker_->add([this, id, transfer = std::move(transfer)](const std::stop_token& stop) {
        Director::sharedInstance().post(
            [this, id, response = transfer.run(stop)] { deliver(id, response); });
    });
}

void HttpClient::deliver(int id, const HttpResponse& response) {
    // Taken out before it is called, so a callback may send again without disturbing its own
    // entry. An id that shutDown has cleared is ignored.
    const auto entry = callbacks_.extract(id);
    if (entry && entry.mapped()) entry.mapped()(response);
}

void HttpClient::waitUntilIdle() {
    if (worker_) worker_->waitUntilIdle();
}

void HttpClient::shutDown() {
    worker_.reset();
    // The map is already empty when the old callbacks are destroyed.
    std::exchange(callbacks_, {});
}

}  // namespace emberlyn

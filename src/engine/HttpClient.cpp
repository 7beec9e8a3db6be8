#include "engine/HttpClient.h"

#include <curl/curl.h>

#include "engine/Director.h"
#include "engine/Immortal.h"
#include "engine/WorkerThread.h"

namespace emberlyn {
namespace {

std::size_t appendTo(char* bytes, std::size_t, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, count);
    return count;
}

/// Like curl_easy_perform, but a stop request ends it at once.
bool perform(CURL* transfer, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(),
                                                                      curl_multi_cleanup);
    if (!multi) return false;
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), transfer);
    int running = 1;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK &&
           running > 0) {
        curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
    }
    int waiting = 0;
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &waiting);
    const bool complete = outcome && outcome->data.result == CURLE_OK;
    curl_multi_remove_handle(multi.get(), transfer);
    return complete;
}

HttpResponse fetch(const HttpRequest& request, long connectTimeout, long readTimeout,
                   const std::stop_token& stop) {
    HttpResponse response;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(),
                                                                     curl_easy_cleanup);
    CURL* transfer = handle.get();
    if (!transfer) return response;

    curl_easy_setopt(transfer, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_CONNECTTIMEOUT, connectTimeout);
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT, connectTimeout + readTimeout);
    curl_easy_setopt(transfer, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(transfer, CURLOPT_LOW_SPEED_TIME, readTimeout);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, appendTo);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &response.body);
    // A proxy named in the environment could not reach this computer's own server.
    if (request.url.starts_with("http://127.0.0.1:"))
        curl_easy_setopt(transfer, CURLOPT_NOPROXY, "*");
    if (request.method == HttpRequest::Method::Post) {
        curl_easy_setopt(transfer, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, request.body.data());
    } else {
        curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, 5L);
    }

    const bool complete = perform(transfer, stop);
    long code = 0;
    curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &code);
    if (code != 0) response.code = static_cast<int>(code);
    response.succeeded = complete && code == 200;
    return response;
}

}  // namespace

HttpClient& HttpClient::sharedInstance() {
    return immortal<HttpClient>();
}

void HttpClient::send(HttpRequest request, Callback callback) {
    if (!worker_) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        worker_ = std::make_shared<WorkerThread>();
    }
    const int id = nextId_++;
    callbacks_[id] = std::move(callback);
    worker_->add([this, id, request = std::move(request), connect = connectTimeout_,
                  read = readTimeout_](const std::stop_token& stop) {
        Director::sharedInstance().post(
            [this, id, response = fetch(request, connect, read, stop)] { deliver(id, response); });
    });
}

void HttpClient::deliver(int id, const HttpResponse& response) {
    const auto entry = callbacks_.extract(id);
    if (entry && entry.mapped()) entry.mapped()(response);
}

void HttpClient::waitUntilIdle() {
    if (worker_) worker_->waitUntilIdle();
}

void HttpClient::shutDown() {
    worker_.reset();
    std::exchange(callbacks_, {});
}

}  // namespace emberlyn

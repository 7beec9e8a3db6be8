/*
 * Carries out one transfer with libcurl and blocks until it ends. run() sets up an easy handle,
 * describe() adds what depends on the request, and perform() drives it through a multi handle,
 * which another thread can wake. Meanwhile libcurl calls passBytes() and passProgress() on the
 * calling thread with the pointers that run() gave it, so what they point to must outlive
 * perform().
 */
#include "engine/services/HttpTransfer.h"

#include <curl/curl.h>

namespace emberlyn {
namespace {

using ByteSink = decltype(HttpTransfer::onBytes);

// libcurl breaks the transfer off when the returned number differs from the one it passed, so 0
// reports a refusal. The unnamed size is 1 by libcurl's definition, which makes count the full
// length.
std::size_t passBytes(char* bytes, std::size_t, std::size_t count, void* sink) {
    return (*static_cast<const ByteSink*>(sink))({bytes, count}) ? count : 0;
}

int passProgress(void* transfer, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    // 512 of 2048 bytes give 0.25. The total is 0 while the size is unknown, and the test also
    // avoids dividing by it.
    static_cast<const HttpTransfer*>(transfer)->onProgress(
        total > 0 ? static_cast<double>(received) / total : 0);
    return 0;
}

/// Like curl_easy_perform, but a stop request ends it at once.
bool perform(CURL* transfer, const std::stop_token& stop) {
    // Declared before the stop callback and so destroyed after it: the callback may be running on
    // another thread and uses this handle.
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(),
                                                                      curl_multi_cleanup);
    if (!multi) return false;
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), transfer);
    int running = 1;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK &&
           running > 0) {
        // Sleeps until there is network activity, a wake-up or one second has passed. A wake-up
        // sent just before this call still ends it, so a stop request is not missed between the
        // check and the wait.
        curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
    }
    int waiting = 0;
    // A stopped transfer has left no message, so it counts as incomplete. The result must be read
    // before the handle is removed, since the message does not outlive that.
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &waiting);
    const bool complete = outcome && outcome->data.result == CURLE_OK;
    curl_multi_remove_handle(multi.get(), transfer);
    return complete;
}

void describe(const HttpRequest& request, CURL* transfer) {
    curl_easy_setopt(transfer, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    // A proxy named in the environment could not reach this computer's own server.
    if (request.url.starts_with("http://127.0.0.1:"))
        curl_easy_setopt(transfer, CURLOPT_NOPROXY, "*");
    if (request.method == HttpRequest::Method::Post) {
        // The explicit size lets the body contain zero bytes. libcurl keeps only a pointer to the
        // body, so the request must stay alive and unchanged during the transfer.
        curl_easy_setopt(transfer, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, request.body.data());
    } else {
        // Only a GET follows redirects, up to five. A POST answered with 302 ends with that code
        // and counts as failed.
        curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, 5L);
    }
}

}  // namespace

HttpResponse HttpTransfer::run(const std::stop_token& stop) const {
    // A static is initialised once even when several threads arrive together, and this has to
    // happen before the first handle is made.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    HttpResponse response;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(),
                                                                     curl_easy_cleanup);
    CURL* transfer = handle.get();
    if (!transfer) return response;

    const ByteSink keep = [&](std::string_view bytes) {
        response.body += bytes;
        return true;
    };
    describe(request, transfer);
    // Keeps libcurl from using signals for its timeouts, which would not suit a process with
    // several threads.
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_CONNECTTIMEOUT, long{connectTimeout});
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT, long{totalTimeout});
    // Together with the next option: less than one byte per second for stallTimeout seconds ends
    // the transfer.
    curl_easy_setopt(transfer, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(transfer, CURLOPT_LOW_SPEED_TIME, long{stallTimeout});
    // An error page is no part of a download.
    curl_easy_setopt(transfer, CURLOPT_FAILONERROR, onBytes ? 1L : 0L);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, passBytes);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, onBytes ? &onBytes : &keep);
    curl_easy_setopt(transfer, CURLOPT_XFERINFOFUNCTION, passProgress);
    curl_easy_setopt(transfer, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(transfer, CURLOPT_NOPROGRESS, onProgress ? 0L : 1L);

    const bool complete = perform(transfer, stop);
    long code = 0;
    curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &code);
    // libcurl reports 0 when no status line came, and then the -1 stays. A body cut short after a
    // 200 keeps code 200 but does not succeed.
    if (code != 0) response.code = static_cast<int>(code);
    response.succeeded = complete && code == 200;
    return response;
}

}  // namespace emberlyn

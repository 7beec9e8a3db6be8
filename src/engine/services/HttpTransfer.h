#pragma once

#include <functional>
#include <stop_token>
#include <string_view>

#include "engine/services/HttpClient.h"

namespace emberlyn {

/// One http or https transfer on the calling thread, with the server's certificate verified.
struct HttpTransfer {
    HttpRequest request;
    /// In seconds, 0 for none: to connect, without a byte arriving, and for all of it.
    int connectTimeout = 0;
    int stallTimeout = 0;
    int totalTimeout = 0;
    /// Takes the body in place of the response; false breaks the transfer off.
    std::function<bool(std::string_view)> onBytes;
    /// The share that has arrived; 0 while the size is unknown.
    std::function<void(double)> onProgress;

    /// A stop request ends it at once, as a failure.
    HttpResponse run(const std::stop_token& stop) const;
};

}  // namespace emberlyn

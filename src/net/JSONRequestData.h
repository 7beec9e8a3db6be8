#pragma once

#include <functional>
#include <string>

namespace emberlyn {

class Node;

/// A request with the handler of its answer. It holds no target, so a retry popup can keep a copy
/// for as long as it likes and send it again with JSONManager::send.
struct JSONRequestData final {
    using Handler = std::function<void(Node* target, const JSONRequestData& request,
                                       const std::string& error, const std::string& body)>;

    std::string request;  ///< The whole body, exactly as posted.
    Handler handler;
};

}  // namespace emberlyn

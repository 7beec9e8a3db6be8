#pragma once

#include <string>
#include <utility>

#include "engine/scene/Node.h"
#include "engine/services/NotificationCenter.h"
#include "net/JSONRequestData.h"

namespace emberlyn {

struct HttpResponse;

/// Carries one request from post to answer as a child of its sender, calls the handler once and
/// removes itself. If the sender goes away first, the answer is dropped.
///
///     JSONManager::send(this, SetPlayerName::getAPI(id, name),
///     &SetName::onAPISetPlayerNameResponse);
class JSONManager final : public Node {
public:
    /// The busy indicator swallows every touch until the answer is in.
    enum class Indicator { Shown, None };

    /// Posts `data`, whose handler will get `target`. This is also how a request is sent again.
    static void send(Node* target, JSONRequestData data, Indicator indicator = Indicator::Shown);

    /// With a member function of the target as handler.
    template <class Screen>
    static void send(Node* target, std::string request,
                     void (Screen::*handler)(const JSONRequestData&, const std::string& error,
                                             const std::string& body),
                     Indicator indicator = Indicator::Shown) {
        auto callMember = [handler](Node* node, const JSONRequestData& data,
                                    const std::string& error, const std::string& body) {
            if (auto* screen = dynamic_cast<Screen*>(node)) (screen->*handler)(data, error, body);
        };
        send(target, {std::move(request), callMember}, indicator);
    }

    /// With a static function or a lambda as handler, which gets the target first.
    static void send(Node* target, std::string request, JSONRequestData::Handler handler,
                     Indicator indicator = Indicator::Shown) {
        send(target, {std::move(request), std::move(handler)}, indicator);
    }

    bool init(JSONRequestData data, Indicator indicator);

private:
    void post();
    void requestDidReceiveResponse(const HttpResponse& response);

    JSONRequestData data_;
    Subscription stopSubscription_;
};

}  // namespace emberlyn

/*
 * Posts one request and passes the answer to its handler. The node's parent is the target, so
 * having no parent by then means that the sender is gone and the handler isn't called. The stop
 * notification has the same effect by clearing the stored handler.
 */
#include "net/JSONManager.h"

#include "data/Configuration.h"
#include "data/Notifications.h"
#include "engine/services/HttpClient.h"
#include "net/ClientError.h"
#include "ui/LoadingNode.h"

namespace emberlyn {
namespace {

constexpr int kConnectTimeoutSeconds = 30;

std::string errorCodeOf(const HttpResponse& response) {
    if (response.body.size() <= 1) return client_error::kEmptyAnswer;
    if (response.succeeded) return "";
    return response.code == -1 ? client_error::kNoConnection : client_error::kTransferFailed;
}

}  // namespace

void JSONManager::send(Node* target, JSONRequestData data, Indicator indicator) {
    target->addChild(createNode<JSONManager>(std::move(data), indicator));
}

bool JSONManager::init(JSONRequestData data, Indicator indicator) {
    stopSubscription_ = NotificationCenter::sharedInstance().subscribe(
        notification::kStopAPIResponse, [this] { data_.handler = nullptr; });
    data_ = std::move(data);
    // Runs before send has added this node to the target, so the answer must arrive later than
    // that for getParent to find it.
    post();
    if (indicator == Indicator::Shown) addChild(LoadingNode::create());
    return true;
}

void JSONManager::post() {
    HttpClient& client = HttpClient::sharedInstance();
    client.setConnectTimeout(kConnectTimeoutSeconds);
    // The callback's reference keeps this node alive until the answer, even if the target has
    // dropped it.
    client.send(
        {HttpRequest::Method::Post, Configuration::sharedInstance().requestUrl(), data_.request},
        [self = Ref<JSONManager>(this)](const HttpResponse& response) {
            self->requestDidReceiveResponse(response);
        });
}

void JSONManager::requestDidReceiveResponse(const HttpResponse& response) {
    // Both are held here because the handler may drop its screen, or stop all answers.
    const Ref<Node> target = getParent();
    const JSONRequestData data = data_;
    if (target && data.handler) {
        const std::string error = errorCodeOf(response);
        // With an error the handler gets an empty body, whatever was received.
        data.handler(target.get(), data, error, error.empty() ? response.body : "");
    }
    removeFromParent();
}

}  // namespace emberlyn

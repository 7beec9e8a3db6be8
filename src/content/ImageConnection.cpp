/*
 * Fetches an address with a GET request, turns the body into a texture and passes the texture or
 * the failure to the delegate.
 */
#include "content/ImageConnection.h"

#include "engine/services/HttpClient.h"

namespace emberlyn {

bool ImageConnection::init(const std::string& url) {
    url_ = url;
    return true;
}

void ImageConnection::startDownload() {
    HttpClient::sharedInstance().send(
        {HttpRequest::Method::Get, url_},
        [self = Ref<ImageConnection>(this)](const HttpResponse& response) {
            self->onResponse(response);
        });
}

void ImageConnection::onResponse(const HttpResponse& response) {
    // Looked up when the answer arrives, so a delegate cleared in the meantime is not called.
    if (!delegate) return;
    const Ref<Texture> texture =
        response.succeeded ? Texture::createFromBytes(response.body) : nullptr;
    if (texture) {
        delegate->imageConnectionDidFinishLoadingWithTexture(texture, this);
    } else {
        delegate->imageConnectionDidFail(this);
    }
}

}  // namespace emberlyn

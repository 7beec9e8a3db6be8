#pragma once

#include <string>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace emberlyn {

class ImageConnection;
struct HttpResponse;

/// The requester of a picture, which hears exactly one of the two.
class ImageConnectionDelegate {
public:
    virtual ~ImageConnectionDelegate() = default;

    /// The transfer failed, or what came is no picture.
    virtual void imageConnectionDidFail(ImageConnection*) {}
    virtual void imageConnectionDidFinishLoadingWithTexture(const Ref<Texture>&, ImageConnection*) {
    }
};

/// Downloads one picture. It keeps itself alive until the answer is in.
class ImageConnection final : public Node {
public:
    static Ref<ImageConnection> create(const std::string& url) {
        return createNode<ImageConnection>(url);
    }
    bool init(const std::string& url);

    void startDownload();
    /// A requester that goes away before the answer must clear this.
    ImageConnectionDelegate* delegate = nullptr;

private:
    void onResponse(const HttpResponse& response);

    std::string url_;
};

}  // namespace emberlyn

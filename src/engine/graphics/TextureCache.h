#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/graphics/Texture.h"

namespace emberlyn {

class WorkerThread;

/// Every picture that has been read from a file, by the name that it was asked for.
class TextureCache final {
public:
    static TextureCache& sharedInstance();

    /// Empty, with a log line, when the picture is missing or damaged. To try a picture that may
    /// rightly be absent, ask Files::exists first.
    Ref<Texture> addImage(const std::string& name);
    /// Decodes the picture on a worker thread, so that a later addImage finds it ready.
    void addImageAsync(const std::string& name);
    bool contains(const std::string& name) const { return textures_.contains(name); }
    /// Drops the textures that nothing else holds.
    void removeUnusedTextures();

    /// How many pictures the main thread has had to decode itself.
    int decodedOnMainThread() const { return decodedOnMainThread_; }
    /// Blocks until the worker has decoded everything queued; the next frame takes it in.
    void waitUntilIdle();
    /// Abandons the queue and ends the worker, before the process exits.
    void shutDown();

private:
    std::map<std::string, Ref<Texture>> textures_;
    std::set<std::string> loading_;
    std::shared_ptr<WorkerThread> worker_;
    int decodedOnMainThread_ = 0;
};

}  // namespace emberlyn

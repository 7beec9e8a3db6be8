/*
 * Keeps loaded pictures by name and fills the map in two ways. addImage decodes at once, while
 * addImageAsync decodes on a worker and posts the result to the Director, whose step stores it.
 * The worker itself thus touches neither the map nor the set of names in progress.
 */
#include "engine/graphics/TextureCache.h"

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/services/Files.h"
#include "engine/services/WorkerThread.h"

namespace emberlyn {
namespace {

std::optional<std::string> locate(const std::string& name) {
    auto path = Files::fullPath(name);
    if (!path) logMissing("picture", name);
    return path;
}

std::optional<Image> load(const std::string& path) {
    auto image = Image::decode(Files::read(path).value_or(""));
    if (!image) logWarning("the picture \"{}\" is damaged", path);
    return image;
}

}  // namespace

TextureCache& TextureCache::sharedInstance() {
    return immortal<TextureCache>();
}

Ref<Texture> TextureCache::addImage(const std::string& name) {
    if (const auto found = textures_.find(name); found != textures_.end()) return found->second;
    const auto path = locate(name);
    if (!path) return nullptr;
    // Counted before decoding, so a damaged picture counts too. Failures are not stored, and a
    // later call tries again.
    ++decodedOnMainThread_;
    auto image = load(*path);
    if (!image) return nullptr;
    return textures_[name] = makeRef<Texture>(std::move(*image), name);
}

void TextureCache::addImageAsync(const std::string& name) {
    if (contains(name) || loading_.contains(name)) return;
    const auto path = locate(name);
    if (!path) return;
    loading_.insert(name);
    if (!worker_) worker_ = std::make_shared<WorkerThread>();
    worker_->add([this, name, path](const std::stop_token&) {
        // The capture's initialiser runs load here on the worker; just the body waits for the
        // post.
        Director::sharedInstance().post([this, name, image = load(*path)]() mutable {
            // Done even when decoding failed, so that the name can be requested again.
            loading_.erase(name);
            // addImage may have stored the picture meanwhile; keeping that one lets all users
            // share a texture.
            if (image && !contains(name))
                textures_[name] = makeRef<Texture>(std::move(*image), name);
        });
    });
}

void TextureCache::removeUnusedTextures() {
    // A count of 1 is the map's own reference.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::waitUntilIdle() {
    if (worker_) worker_->waitUntilIdle();
}

void TextureCache::shutDown() {
    worker_.reset();
    // Names of abandoned work would otherwise stay here, and addImageAsync would skip them from
    // then on.
    loading_.clear();
}

}  // namespace emberlyn

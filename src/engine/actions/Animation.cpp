/*
 * Keeps animations and sprite frames in two process-wide maps, looked up by name. Sprite frames
 * come from a list file and its picture: the list is read, the picture is fetched once, and each
 * entry is stored as a rectangle on that shared texture. A name added again replaces the old
 * entry.
 */
#include "engine/actions/Animation.h"

#include <cstdio>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/services/Files.h"
#include "engine/services/PropertyList.h"

namespace emberlyn {

Ref<Animation> Animation::create(std::vector<SpriteFrame> frames, float delayPerFrame, int loops,
                                 bool restoresOriginalFrame) {
    auto animation = makeRef<Animation>();
    animation->frames = std::move(frames);
    animation->delayPerFrame = delayPerFrame;
    animation->loops = loops;
    animation->restoresOriginalFrame = restoresOriginalFrame;
    return animation;
}

AnimationCache& AnimationCache::sharedInstance() {
    return immortal<AnimationCache>();
}

void AnimationCache::add(const std::string& name, Ref<Animation> animation) {
    // An action made by act::animate holds its own Ref, so replacing an entry does not disturb it.
    animations_[name] = std::move(animation);
}

Ref<Animation> AnimationCache::find(const std::string& name) const {
    const auto found = animations_.find(name);
    if (found == animations_.end()) return nullptr;
    return found->second;
}

SpriteFrameCache& SpriteFrameCache::sharedInstance() {
    return immortal<SpriteFrameCache>();
}

bool SpriteFrameCache::addFramesFromFile(const std::string& listName) {
    if (!Files::exists(listName)) logMissing("sprite-frame list", listName);
    const auto list = PropertyList::readDictionary(listName);
    if (!list) return false;
    // The text after the last dot gives way to png: hero.plist leads to hero.png.
    const SpriteFrame sheet = SpriteFrame::of(listName.substr(0, listName.rfind('.')) + ".png");
    if (!sheet.texture) return false;

    for (const auto& [name, entry] : (*list)["frames"].asDictionary()) {
        int x = 0, y = 0, width = 0, height = 0;
        // All four numbers must be read; the limit of 5 characters keeps each within int. A bad
        // entry ends the load, but frames stored before it stay.
        if (std::sscanf(entry["frame"].asString().c_str(), "{{%5d,%5d},{%5d,%5d}}", &x, &y, &width,
                        &height) != 4) {
            logWarning("frame \"{}\" of \"{}\" has no rectangle", name, listName);
            return false;
        }
        frames_[name] = {sheet.texture, {x, y, width, height}};
    }
    return true;
}

std::optional<SpriteFrame> SpriteFrameCache::find(const std::string& name) const {
    const auto found = frames_.find(name);
    if (found == frames_.end()) return std::nullopt;
    return found->second;
}

}  // namespace emberlyn

#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/Texture.h"

namespace emberlyn {

/// A part of a texture, in pixels from its top-left corner.
struct SpriteFrame {
    Ref<Texture> texture;
    Rect rect;

    /// A whole picture. The texture is empty when the picture is missing.
    static SpriteFrame of(const std::string& picture);
    static SpriteFrame of(const std::string& picture, const Rect& rect);
};

/// Frames for act::animate.
class Animation final : public RefCounted {
public:
    static constexpr int kForever = -1;

    static Ref<Animation> create(std::vector<SpriteFrame> frames, float delayPerFrame,
                                 int loops = 1, bool restoresOriginalFrame = false);

    std::vector<SpriteFrame> frames;
    float delayPerFrame = 0;
    int loops = 1;
    /// Whether the sprite gets back the frame that it showed before.
    bool restoresOriginalFrame = false;
};

/// Animations kept by name for the life of the process.
class AnimationCache final {
public:
    static AnimationCache& sharedInstance();

    void add(const std::string& name, Ref<Animation> animation);
    /// Empty when there is none.
    Ref<Animation> find(const std::string& name) const;

private:
    std::map<std::string, Ref<Animation>> animations_;
};

/// Named frames, read from sprite-frame lists. A list is a property list whose "frames" maps each
/// name to a dictionary with "frame" = "{{x,y},{width,height}}"; its picture is the PNG of the
/// same stem.
class SpriteFrameCache final {
public:
    static SpriteFrameCache& sharedInstance();

    bool addFramesFromFile(const std::string& listName);
    std::optional<SpriteFrame> find(const std::string& name) const;

private:
    std::map<std::string, SpriteFrame> frames_;
};

}  // namespace emberlyn

#pragma once

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"

namespace emberlyn {

/// Names and builds the pictures of a monster kind.
class MonsterImageManager final {
public:
    static std::string getMonsterImageFilenameWithID(const std::string& monsterId);
    static Ref<Sprite> getMonsterImageWithID(const std::string& monsterId);

    static bool isIconExists(int monsterId);
    /// A placeholder for "", "0" and an icon that was never downloaded.
    static Ref<Sprite> getMonsterIconWithID(const std::string& monsterId);

    static std::string getMonsterFrameFilename(const std::vector<int>& attributes);
    static Ref<Sprite> getMonsterFrameWithElementTypes(const std::vector<int>& attributes);

    /// The icon, with the attribute's frame as its child.
    static Ref<Sprite> getMonsterIconAndFrame(int monsterId, int attribute, int opacity = 255);
};

}  // namespace emberlyn

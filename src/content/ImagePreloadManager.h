#pragma once

#include <string>
#include <vector>

namespace emberlyn {

/// Has the battle's pictures decoded in the background while the player confirms the team.
class ImagePreloadManager final {
public:
    static ImagePreloadManager& sharedInstance();

    /// In the order of loading.
    static std::vector<std::string> gamePlayImageNames(bool isTutorialOn);

    void preloadGamePlayImage();
};

}  // namespace emberlyn

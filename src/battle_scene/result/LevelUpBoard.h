#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"

namespace emberlyn {

struct WinReward;

/// Celebrates one new level over the result scene, and lists the limits that have grown. A first
/// tap completes its animation; a second one closes it, and so does the end of its time.
class LevelUpBoard final : public Layer {
public:
    static Ref<LevelUpBoard> create(int newLevel, const WinReward& reward, float seconds,
                                    std::function<void()> onClosed) {
        return createNode<LevelUpBoard>(newLevel, reward, seconds, std::move(onClosed));
    }
    bool init(int newLevel, const WinReward& reward, float seconds, std::function<void()> onClosed);

private:
    void addTitle();
    void addLevelRow(int newLevel);
    void addLine(const std::string& pictureStem);
    void addDetail(const Ref<Node>& node, Point position);
    void onTap();
    void close();

    std::function<void()> onClosed_;
    Node* title_ = nullptr;
    std::vector<Node*> details_;
    /// The lower edge of what has been laid out so far.
    float bottom_ = 0;
    bool completed_ = false;
};

}  // namespace emberlyn

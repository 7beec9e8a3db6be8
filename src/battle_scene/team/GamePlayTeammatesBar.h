#pragma once

#include <vector>

#include "data/Attribute.h"
#include "engine/scene/Layer.h"

namespace emberlyn {

class Game;
class GameData;
class Teammate;

/// The row of portraits between the enemies and the orb board. It holds the battle's teammates as
/// its children, brings them into `game`, and does what concerns the whole team.
class GamePlayTeammatesBar final : public Layer {
public:
    static Ref<GamePlayTeammatesBar> create(GameData* data, Game& game);
    bool init(GameData* data, Game& game);

    GameData* getGameData() const { return data_; }

    // Each is null when there is no such teammate.
    Teammate* getLeader() const;
    /// The helper, if it is a friend: only then does its leader skill count.
    Teammate* getFriendLeader() const;
    Teammate* getTeammateByTag(int tag) const;
    /// The leader and then the friend leader, as far as they are present.
    std::vector<Teammate*> getLeaders() const;

    float getTeammateHeight() const;
    bool teammatesHaveAttribute(Attribute attribute) const;

    /// Starts the leader's and the helper's leader skills. A restored battle keeps its saved HP
    /// and drag time.
    void executeLeaderSkill(bool restored);

    void reduceTeammatesSkillCoolDown();
    void checkTeammatesShouldEnableSkill();
    void refreshAllTeammatesZOrderToZero();
    void resetActiveSkillExecuteCountForAllTeammates();

    void highLightLeaderSkillAttributeBarWithAttribute(Attribute attribute, float delay);
    void unHighLightLeaderSkillAttributeBar();
    void playShakeEffect();

private:
    void showTeammates();
    Teammate* firstTeammateWith(bool Teammate::*flag) const;
    void forEachTeammate(void (Teammate::*operation)());

    GameData* data_ = nullptr;
    Game* game_ = nullptr;
};

}  // namespace emberlyn

#pragma once

#include <vector>

#include "monsters/GrowthScreen.h"

namespace emberlyn {

class Menu;

/// Evolves one monster. It shows the result in a ring of the materials that it takes, and after
/// the server's answer plays the show that leads to the reveal.
class MonsterEvolution final : public GrowthScreen {
public:
    /// What stands in the way; a later one outweighs an earlier one.
    enum class State { Ready, TooFewCoins, NotMaxLevel, MaterialInUse, MaterialMissing };

    static Ref<Scene> scene(int playerMonsterId) {
        return sceneOf<MonsterEvolution>(playerMonsterId);
    }
    bool init(int playerMonsterId);

    void didDismissWithButtonIndex(Node* popup, Node* button) override;

private:
    State judge() const;
    void addPanel();
    void addRing();
    Ref<Node> createMaterialIcon(int kind, int playerMonsterId);
    void addResult(Node* ring, Menu* menu);
    void onResultIconButtonPressed();

    void onStartPressed();
    void onAPIEvolveMonsterResponse(const JSONRequestData& request, const std::string& error,
                                    const std::string& body);
    void playFlash();
    void onPlayEvolutionAnimation();
    void flyInMaterials();
    void onPlayAfterEvolutionAnimation();

    /// As it is before the evolution.
    PlayerMonster base_;
    int price_ = 0;
    State state_ = State::Ready;
    /// The kinds that the evolution has added to the collection.
    std::vector<int> newKinds_;
};

}  // namespace emberlyn

#pragma once

#include <functional>
#include <vector>

#include "battle/board/PlayerAttack.h"
#include "engine/scene/Node.h"

namespace emberlyn {

class BufferToPlayer;
class Game;
class GameData;
class JoinAttributePanelLayer;
class LayerColor;
class Monster;
class PlayerHpEffectScoreNode;
class PlayerTurn;
class Sprite;
class TeamHPBar;
class Teammate;
class TeammateActiveSkill;
class TeammateActiveSkillActivateEffectLayer;
class TemmateScoreNode;

/// The control panel: the lower part of the battle screen, with the orb board, the team's HP bar
/// and the teammates' attack numbers. It is the battle's way to the scoring of the player's turn.
class Grid33 final : public Node {
public:
    static Ref<Grid33> create(GameData* data, bool restored, Game& game);
    bool init(GameData* data, bool restored, Game& game);

    static Color getPowerBallColorWithAttribute(Attribute attribute);
    static Color getMonsterPowerBallColorWithAttribute(Attribute attribute);

    GameData* getGameData() const { return data_; }
    Game& getGame() const { return *game_; }
    JoinAttributePanelLayer* getJoinAttributePanelLayer() const { return board_; }
    /// The number that stands at the teammate's present slot; null for an empty slot.
    TemmateScoreNode* getTeammateScoreNode(const Teammate* teammate) const;
    /// The frame of the HP bar. Its position is in the panel's space.
    Sprite* getHPBarFrame() const;
    /// Where the energy balls and the glyphs of the combo marks go; both at the panel's origin.
    Node* getEnergyBallBatchNode() const { return energyBalls_; }
    Node* getComboBatchNode(bool extraCombo) const;
    /// The height of the panel's top edge.
    float getViewHeight() const;
    float getCurrentHPPercentage() const;

    // The player's turn, step by step.
    void playerOrderTeammateAnimationPerAttack(const PlayerAttack& run);
    void playerOrderTeammateAnimationWithAttacks(const PlayerAttacks& runs);
    void teammatesAttackMonstersAnimation();
    /// For a battle resumed in mid-drag: counts the runs that have left the live path, once each.
    void recountCollectedRuns();
    void clearTouchPointOrder();
    void resetTeammatesScore();
    /// Clears the number of the turn's damage and heal over the HP bar.
    void resetHPEffectScore();
    /// For a battle resumed in mid-turn: shows what each teammate has gathered from its runs.
    void showRestoredAttackScores();

    // The leader skills' answers to the turn's notifications.
    void accumulateSkillRecoverHP(int amount);
    void executePerRoundAttackLeaderSkill(Teammate* teammate, int damage);

    /// Never acts inside the call. A bar that shows the team dead moves only when forced.
    void updateHPBarWithHP(int hp, float delay = 0, bool force = false);
    /// A gain is shown with the turn's skill heal added, unless it is that heal.
    void showHPPlusMinusEffectWithScore(int amount, bool plus, float delay, bool sound,
                                        bool isSkillHeal);
    void touchCountDown(bool on);

    void checkShouldExecuteActiveCounterStrikeBuffer(Monster* monster, int damage);
    void onOneCounterAttackFinished();
    void buffersToPlayerOnOneTurnFinished();
    void monsterDebuffersOnOneTurnFinished();
    /// Pulses the icon of a buffer that has just acted.
    void showBufferInUse(const BufferToPlayer& buffer);

    void setPanelTouchEnabled(bool enabled);
    void addActivePearlStrengthenToAttributes(const std::vector<Attribute>& attributes,
                                              float percent);
    void playActiveSkillActivateEffect(Teammate* teammate, TeammateActiveSkill* skill);

    void dimWholeScreen(bool dim);
    void backgroundKeepGlowing(bool glow);
    /// The flash between the player's move and its combos.
    void flash(std::function<void()> onFinished);
    void monsterAttackPlayerEffectAction(int damage, Monster* monster);
    void playShakeEffect();

private:
    void buildBackground();
    void buildHPBar();
    void buildBoard(bool restored);
    void buildEffects();
    void buildScoreNodes();
    void onMonsterBallLanded(int damage, const Monster& monster);

    GameData* data_ = nullptr;
    Game* game_ = nullptr;
    Size panelSize_;
    Sprite* glow_ = nullptr;
    Sprite* flash_ = nullptr;
    TeamHPBar* hpBar_ = nullptr;
    PlayerHpEffectScoreNode* hpEffectScore_ = nullptr;
    JoinAttributePanelLayer* board_ = nullptr;
    LayerColor* dimmer_ = nullptr;
    Node* comboGlyphs_ = nullptr;
    Node* extraComboGlyphs_ = nullptr;
    Node* energyBalls_ = nullptr;
    TeammateActiveSkillActivateEffectLayer* skillShow_ = nullptr;
    PlayerTurn* turn_ = nullptr;
};

}  // namespace emberlyn

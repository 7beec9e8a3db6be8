#pragma once

#include <functional>

#include "data/Attribute.h"
#include "engine/actions/Action.h"
#include "engine/actions/Animation.h"
#include "engine/base/Geometry.h"

namespace emberlyn {

class GameData;
class Grid33;
class Monster;
class MonsterLayer;
class Node;
class Sprite;
class Teammate;
class WidgetLayer;

/// The battle's animations. Each makes its own sprites and removes them again; a callback, which
/// may be empty, runs when the animation is over. The files in animation/ hold one group each.
class GamePlayAnimation final {
public:
    using Callback = std::function<void()>;

    /// The tag of the action from `getSkillIconUsingAnimation`.
    static constexpr int kSkillIconPulseTag = 1000;

    GamePlayAnimation() = delete;

    // The banners of the heads-up display.
    static void widgetPerRoundNumAnimation(WidgetLayer* hud, const GameData* data);
    static void widgetBossRoundNumAnimation(WidgetLayer* hud);
    static void widgetWinAnimation(WidgetLayer* hud);
    static void widgetLossAnimation(WidgetLayer* hud);
    static void widgetRemoveLossAnimation(WidgetLayer* hud);
    /// The two rings of light behind a banner, as children of `parent`.
    static void playBannerLight(Node* parent, Point centre);

    // The control panel.
    /// A multiplier is written under the mark when it is above 1.
    static void controlPanelMarkComboAnimation(Grid33* panel, Point position, int combo,
                                               float runMultiplier, float leaderFactor, bool extra);
    static void dimControlPanel(Node* dimmer, bool dim, float wait);
    static void dimControlPanelWithEffect(Node* flash, Callback onFinished, float wait);
    static void shakeUI(Node* node, float wait = 0);

    // Energy balls, which fly in the control panel's batch. A rule step that waits for a ball runs
    // in `onArrival`.
    static void powerBallFromPanelToTeammateAnimation(const Grid33& panel, Teammate* teammate,
                                                      Point start, Attribute attribute,
                                                      Callback onArrival, float wait);
    static void teammateNormalAttackMonsterAnimation(const Grid33& panel, Teammate* teammate,
                                                     Monster* monster, Attribute attribute,
                                                     Callback onArrival, float wait);
    static void activeSkillSingleAttackAnimation(const Grid33& panel, Teammate* teammate,
                                                 Monster* monster, Attribute attribute,
                                                 Callback onArrival, float wait);
    static void monsterNormalAttackPlayerAnimation(const Grid33& panel, Monster* monster,
                                                   Callback onArrival, float wait);

    // Teammates.
    static void teammateActiveSkillEnableAnimationWithTeammate(Teammate* teammate, float wait,
                                                               bool animated);
    static void teammateActiveSkillDisableAnimationWithTeammate(Teammate* teammate);
    /// The farther `first`'s slot is from the leader's, the longer the flight.
    static void activeSkillTeammatesExchangePosition(Teammate* first, Teammate* second,
                                                     Callback onFinished);
    static Ref<Action> getSkillIconUsingAnimation();

    // Enemies, in enemies/EnemyAnimations.cpp.
    static void monsterNormalHitByFireAnimation(MonsterLayer* layer, Monster* monster);
    static void monsterNormalHitByWaterAnimation(MonsterLayer* layer, Monster* monster);
    static void monsterNormalHitByWoodAnimation(MonsterLayer* layer, Monster* monster);
    static void monsterNormalHitByLightAnimation(MonsterLayer* layer, Monster* monster);
    static void monsterNormalHitByDarkAnimation(MonsterLayer* layer, Monster* monster);
    /// A magic circle opens, swallows the enemy and sends it to the capture counter. The last of
    /// the three stages reports to the layer.
    static void monsterCaptureProgress1Animation(MonsterLayer* layer, Monster* monster);
    static void playCaptureCoinAnimation(MonsterLayer* layer, Monster* monster);
    static void activeSkillTurnDelayAnimation(MonsterLayer* layer, Monster* monster);

    // Frame animations, made on first use and kept in the animation cache.
    static Ref<Animation> preloadControlPanelJointLineAnimation();
    static Ref<Animation> preloadGridPointStrengthenAnimation();
    static Ref<Animation> widgetPreloadBossRoundNumAnimation();
    static Ref<Animation> preloadMonsterOneHitKillIndicator();
    static Ref<Animation> preloadMonsterLightHitEffectAnimation();
    static Ref<Animation> preloadMonsterFireHitEffectAnimation();
    static Ref<Animation> preloadCaptureCoinAnimation();
    static Ref<Animation> preloadTutorialFingerAnimation();

private:
    static void monsterCaptureProgress2Animation(MonsterLayer* layer, Sprite* circle,
                                                 Monster* monster);
    static void monsterCaptureProgress3Animation(MonsterLayer* layer, Sprite* circle, Sprite* glow,
                                                 Monster* monster);
    /// Like act::call, but for a callback that may be empty.
    static Ref<Action> notify(Callback callback);
};

}  // namespace emberlyn

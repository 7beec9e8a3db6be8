#pragma once

#include <string>
#include <vector>

#include "net/records/MonsterRecords.h"
#include "ui/BasePopup.h"

namespace emberlyn {

class SpriteBatch;

/// The full-screen card of one monster. A tap closes it, and reports a button without a tag. Its
/// lock toggle is the only thing on it that changes anything.
class MonsterDetailPopup final : public BasePopup {
public:
    enum Kind { kPlain = 0, kLockable = 1 };

    /// The figures are shown as they are given; everything else comes from the master list.
    static Ref<MonsterDetailPopup> create(BasePopupDelegate* delegate, int kind,
                                          int playerMonsterId, bool showsExp, int monsterId,
                                          int exp, int skillCoolDown, int level, int hp, int attack,
                                          int recovery);
    /// One of the player's own monsters.
    static Ref<MonsterDetailPopup> createForOwned(BasePopupDelegate* delegate,
                                                  const PlayerMonster& monster, Kind kind = kPlain);
    /// A kind of the master list, at level 1.
    static Ref<MonsterDetailPopup> createForKind(BasePopupDelegate* delegate, int monsterId,
                                                 bool showsExp);
    /// Another player's monster.
    static Ref<MonsterDetailPopup> createForOther(BasePopupDelegate* delegate,
                                                  const MonsterInfo& monster);

    struct Subject {
        int kind = kPlain;
        int playerMonsterId = 0;
        bool showsExp = false;
        int monsterId = 0;
        int exp = 0;
        int skillCoolDown = 0;
        int level = 0;
        int hp = 0;
        int attack = 0;
        int recovery = 0;
    };
    bool init(BasePopupDelegate* popupDelegate, const Subject& subject);

    void onDismiss(Node* button) override;

private:
    void onAfterInitAnimation();
    void addStage();
    void addTopBar();
    void addFaction();
    void addLevel();
    void addExpBox();
    void addStats();
    void addSkills();
    void addLockToggle();

    Node* addFigureBox(const std::string& picture, double x, float y);
    /// The node arrives from half a screen away in that direction.
    void slideIn(Node* node, Point direction);
    Node* addBlackout(const Ref<Action>& fade);

    void floatFlareEffect();
    void riseFlareEffect();
    void emitFlare(float y, float seconds, Point control1, Point control2, Point end);

    void toggleLock(MenuItem* toggle);
    void onBeforeDismiss(Node* button);

    Subject subject_;
    MonsterBasicInfo info_;
    /// Behind the monster and in front of it.
    std::vector<SpriteBatch*> flareLayers_;
};

}  // namespace emberlyn

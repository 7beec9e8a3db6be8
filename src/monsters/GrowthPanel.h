#pragma once

#include "engine/scene/Sprite.h"
#include "engine/widgets/MenuItem.h"
#include "net/records/MonsterRecords.h"

namespace emberlyn {

class ShadowLabelTTF;

/// The box in which the mixing and evolution screens show a monster's figures. It starts with those
/// of the record; the mixing show winds them back and counts them up again.
class GrowthPanel final : public Sprite {
public:
    enum class Kind { Mixing, Evolution };

    static constexpr float kSlotScale = 0.86f;

    /// Adds the panel to the screen, in its usual place.
    static GrowthPanel* addTo(Node* screen, Kind kind, const PlayerMonster& monster);
    bool init(Kind kind, const PlayerMonster& monster);

    Point iconPlace() const;
    /// Adds the monster's icon as a button that answers both a tap and a long press.
    void addIconButton(Tag tag, MenuCallback callback);
    /// Where a material of that width lies in the row; the middle slot is 0.
    Point slotPlace(float slotsFromMiddle, float iconWidth) const;

    /// Also shows the stats of that level. At the highest one, the experience is hidden.
    void showLevel(int level);
    int shownLevel() const { return shownLevel_; }
    /// Changes the texts, and not the bar.
    void showExp(int exp);
    void showSkillCoolDown(int coolDown);
    /// Shows, behind the bar, how far that much more experience would fill it.
    void previewExp(int gain);
    /// Its horizontal scale is the progress within the level.
    Node* expBar() const { return expBar_; }

private:
    struct Places;

    const Places& places() const;
    void addFigures();
    void addExpLines();
    void addSkill();
    Node* addBar(Color4 middle, Color4 edge);
    ShadowLabelTTF* addLine(Node* parent, Point place, const std::string& text = "");
    void showFigures(int level, int hp, int attack, int recovery);

    Kind kind_ = Kind::Mixing;
    PlayerMonster monster_;
    int shownLevel_ = 0;
    ShadowLabelTTF* level_ = nullptr;
    ShadowLabelTTF* hp_ = nullptr;
    ShadowLabelTTF* attack_ = nullptr;
    ShadowLabelTTF* recovery_ = nullptr;
    /// Null for a monster without a skill.
    ShadowLabelTTF* skillLevel_ = nullptr;
    Node* expLines_ = nullptr;
    ShadowLabelTTF* nextLevel_ = nullptr;
    /// Null on the evolution screen.
    ShadowLabelTTF* totalExp_ = nullptr;
    Node* expTrack_ = nullptr;
    Node* expBar_ = nullptr;
};

}  // namespace emberlyn

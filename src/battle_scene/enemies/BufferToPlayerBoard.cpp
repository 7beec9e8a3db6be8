/*
 * Turns the player's buffers into a column of icons with badges and turn counts. The base class
 * empties the board and then calls addRows, which first finds the longest number, since that
 * decides where the whole column stands, and then places the icons. The length stays in longest_,
 * from which columnLeft works until the next rebuild. At the end the enemies' counters are laid
 * out again.
 */
#include "battle_scene/enemies/BufferToPlayerBoard.h"

#include <algorithm>
#include <array>

#include "battle/GameData.h"
#include "battle/enemies/Monster.h"
#include "battle/enemies/MonsterLayer.h"
#include "battle_scene/enemies/MonsterCoolDownBar.h"
#include "data/TextHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "ui/Layout.h"

namespace emberlyn {
namespace {

using Type = BufferToPlayerType;

/// From the right edge of the screen to the middle of the icons.
constexpr float kColumnInset = 55;

// Icon numbers by attribute or faction; 0 for none.
constexpr std::array kShieldIcons{22, 7, 6, 5, 4, 3};
// Value 0 has a shield icon, 22, but no icon here, so it shows up for HurtReduce and is skipped
// for AttackUp.
constexpr std::array kAttributeIcons{0, 12, 11, 10, 9, 8};
constexpr std::array kFactionIcons{0, 0, 0, 13, 14, 15, 16, 17};

template <class Key, size_t N>
void appendIcons(std::vector<int>& icons, const std::vector<Key>& keys,
                 const std::array<int, N>& table) {
    for (const Key key : keys) {
        // A negative key turns into a huge index and fails the test against N, as does one past
        // the table. Keys 1 and 0 with kAttributeIcons append just 12.
        const auto at = static_cast<size_t>(key);
        if (at < N && table[at] != 0) icons.push_back(table[at]);
    }
}

// Empty when the type is None or no key has an icon. AttackUp and HPUp list attributes before
// factions.
std::vector<int> iconsOf(const BufferToPlayer& buffer) {
    std::vector<int> icons;
    switch (buffer.bufferType) {
        case Type::CounterStrike: return {19};
        case Type::RecoveryUp: return {20};
        case Type::AttackAll: return {21};
        case Type::IgnoreAttribute: return {26};
        case Type::HurtReduce: appendIcons(icons, buffer.affectedAttributes, kShieldIcons); break;
        case Type::TileRegen: appendIcons(icons, buffer.affectedAttributes, kAttributeIcons); break;
        case Type::AttackUp:
        case Type::HPUp:
            appendIcons(icons, buffer.affectedAttributes, kAttributeIcons);
            appendIcons(icons, buffer.affectedFactions, kFactionIcons);
            break;
        case Type::None: break;
    }
    return icons;
}

/// Null for a type whose icons have no badge.
Sprite* addBadge(Sprite* icon, Type type) {
    if (type == Type::HPUp) return placePicture(icon, "gamePlay_icon_activeSkill_hp.png");
    if (type == Type::TileRegen)
        return placePicture(icon, "gamePlay_icon_activeSkill_percentage.png");
    if (type != Type::AttackUp && type != Type::RecoveryUp) return nullptr;

    Sprite* arrow =
        placePicture(icon, "gamePlay_icon_activeSkill_up.png", 1, 0, anchor::kBottomRight);
    arrow->runAction(act::repeatForever(act::blink(0.5f, 1)));
    return arrow;
}

/// An enemy's buffer counts its first turn as soon as the enemies have acted.
std::string turnsText(const BufferToPlayer& buffer) {
    // With turnLeft 3 the text is "2" while the flag is set and "3" without it.
    return iToS(buffer.turnLeft - (buffer.isNewAddedByMonster ? 1 : 0));
}

}  // namespace

Ref<BufferToPlayerBoard> BufferToPlayerBoard::create(const MonsterLayer& layer) {
    return createNode<BufferToPlayerBoard>(layer);
}

bool BufferToPlayerBoard::init(const MonsterLayer& layer) {
    if (!EffectIconBoard::init()) return false;
    // A plain pointer that owns nothing: the layer must outlive the board.
    layer_ = &layer;
    return true;
}

// `longest` must be at least 1, because 0 would wrap around in the unsigned subtraction. On a
// screen 640 wide, one digit gives 585 and two give 563.
float BufferToPlayerBoard::iconXFor(size_t longest) {
    return Director::sharedInstance().getWinSize().width - kColumnInset -
           static_cast<float>(longest - 1) * kDigitWidth;
}

float BufferToPlayerBoard::columnLeft() const {
    // An icon is made just to be measured, so this works for an empty column too.
    return iconXFor(longest_) - createIcon(kAttributeIcons[1])->getWidth() / 2;
}

void BufferToPlayerBoard::addRows(const GameData& data, bool animateLast) {
    const auto& buffers = data.buffersToPlayer;
    // Counting starts over, so the column moves back right once a long number is gone.
    longest_ = 1;
    for (const BufferToPlayer& buffer : buffers) {
        if (!iconsOf(buffer).empty()) longest_ = std::max(longest_, turnsText(buffer).size());
    }
    const Size window = Director::sharedInstance().getWinSize();
    const float iconX = iconXFor(longest_);

    for (size_t row = 0; row < buffers.size(); ++row) {
        const BufferToPlayer& buffer = buffers[row];
        // The newest buffer is taken to be the last: of three, row 2 fades in.
        const bool animate = animateLast && row + 1 == buffers.size();
        for (const int picture : iconsOf(buffer)) {
            const Ref<Sprite> icon = createIcon(picture);
            // useAnimationByTag finds the icon by this tag.
            icon->setTag(buffer.index);
            icon->setPosition(iconX, window.height - 70 - row * (icon->getHeight() + 4));
            addIcon(icon, turnsText(buffer), iconX + 20, animate);
            if (Sprite* badge = addBadge(icon, buffer.bufferType); badge && animate) appear(*badge);
        }
    }
    // The column may have moved: the enemies' counters keep clear of it.
    for (Monster* monster : layer_->getAllAliveMonsters()) {
        // By now longest_ is final, so columnLeft gives the new edge. Enemies without a counter
        // are passed over.
        if (auto* counter = monster->getMonsterCoolDownBar()) counter->layOut();
    }
}

}  // namespace emberlyn

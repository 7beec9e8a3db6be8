/*
 * Turns monster ids and attribute numbers into file names, and those into sprites. Icons are first
 * looked up among the downloaded files and have a placeholder to fall back on; the large pictures
 * and the frames are created straight from their names.
 */
#include "content/MonsterImageManager.h"

#include "data/Attribute.h"
#include "data/MonsterMasterList.h"

namespace emberlyn {
namespace {

// Id "12" gives "ico_mon12.png", while its large picture is "mon12.png".
std::string iconFilename(const std::string& monsterId) {
    return "ico_mon" + monsterId + ".png";
}

}  // namespace

std::string MonsterImageManager::getMonsterImageFilenameWithID(const std::string& monsterId) {
    return "mon" + monsterId + ".png";
}

Ref<Sprite> MonsterImageManager::getMonsterImageWithID(const std::string& monsterId) {
    return Sprite::create(getMonsterImageFilenameWithID(monsterId));
}

bool MonsterImageManager::isIconExists(int monsterId) {
    return MonsterMasterList::sharedList().isFileDownloaded(iconFilename(iToS(monsterId)));
}

Ref<Sprite> MonsterImageManager::getMonsterIconWithID(const std::string& monsterId) {
    const std::string icon = iconFilename(monsterId);
    // The id is tested first, so the master list is not asked about an id that stands for no
    // monster.
    const bool hasIcon = !monsterId.empty() && monsterId != "0" &&
                         MonsterMasterList::sharedList().isFileDownloaded(icon);
    // A downloaded file can be damaged, and every caller lays its node out around this sprite.
    Ref<Sprite> sprite = hasIcon ? Sprite::create(icon) : nullptr;
    return sprite ? sprite : Sprite::create("monsterIcon_none_bg.png");
}

// Names are joined in the order given: {1, 2} yields "monsterIcon_fire_water.png" and an empty
// list "monsterIcon.png". A single 0 overrides the rest, so {1, 0} yields "monsterIcon_none.png".
std::string MonsterImageManager::getMonsterFrameFilename(const std::vector<int>& attributes) {
    std::string name = "monsterIcon";
    for (const int number : attributes) {
        const auto attribute = static_cast<Attribute>(number);
        if (attribute == Attribute::None) return "monsterIcon_none.png";
        // Relies on the enum's order, Fire 1 to Dark 5. Heart and unknown numbers add nothing.
        if (attribute >= Attribute::Fire && attribute <= Attribute::Dark) {
            name.append("_").append(attributeName(attribute));
        }
    }
    return name + ".png";
}

Ref<Sprite> MonsterImageManager::getMonsterFrameWithElementTypes(
    const std::vector<int>& attributes) {
    return Sprite::create(getMonsterFrameFilename(attributes));
}

Ref<Sprite> MonsterImageManager::getMonsterIconAndFrame(int monsterId, int attribute, int opacity) {
    const Ref<Sprite> icon = getMonsterIconWithID(iToS(monsterId));
    // Null only if even the placeholder could not be created.
    if (!icon) return nullptr;

    icon->setOpacity(opacity);
    if (const Ref<Sprite> frame = getMonsterFrameWithElementTypes({attribute})) {
        // A child is placed in its parent's coordinates, so this centres the frame on the icon.
        // Without a frame the bare icon is returned.
        frame->setPosition(icon->getContentSize().center());
        frame->setOpacity(opacity);
        icon->addChild(frame);
    }
    return icon;
}

}  // namespace emberlyn

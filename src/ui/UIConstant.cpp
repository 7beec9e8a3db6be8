#include "ui/UIConstant.h"

#include "ui/AnimationHelper.h"
#include "ui/Layout.h"

namespace emberlyn {
namespace {

/// The entry of a table that is numbered from 1, or null.
template <class T, int size>
const T* entry(const T (&table)[size], int number) {
    return number >= 1 && number <= size ? &table[number - 1] : nullptr;
}

/// Each layer turns within the one around it, so the inner ones turn faster.
Ref<Sprite> magicSwirl() {
    auto button = spriteOrBlank("btn_special.png");
    Node* layer = button;
    for (const char* picture : {"swirl_outer.png", "swirl_middle.png", "swirl_inner.png"}) {
        layer = placePicture(layer, picture);
        layer->runAction(AnimationHelper::createTurningForever(3));
    }
    placePicture(button, "word_magicswirl.png");
    return button;
}

}  // namespace

Color UIConstant::getQuestColor(int kind) {
    static constexpr Color kColors[] = {{167, 104, 65}, {163, 61, 61},  {55, 140, 153},
                                        {54, 143, 113}, {173, 140, 68}, {107, 84, 134}};
    const Color* color = entry(kColors, kind);
    return color ? *color : Color(166, 166, 166);
}

Ref<Sprite> UIConstant::getFactionById(int factionId) {
    static constexpr const char* kNames[] = {"evolve", "mix", "man",  "beast",
                                             "elf",    "god", "demon"};
    const auto* name = entry(kNames, factionId);
    return name ? Sprite::create(std::string("icon_faction_") + *name + ".png") : nullptr;
}

std::string UIConstant::getQuestSpecialAttributes(int kind) {
    static constexpr const char* kKeys[] = {"exp_x_2", "required_sp_half", "drop_rate_1_5",
                                            "coin_earned_x_2"};
    const auto* key = entry(kKeys, kind);
    return key ? *key : "";
}

Ref<Sprite> UIConstant::getAreaButtonById(int areaId) {
    struct Area {
        const char* picture;  // Null for the swirl.
        const char* badge = nullptr;
    };
    static constexpr Area kAreas[] = {
        {nullptr, "badge_special_"},
        {"btn_area_horridvolcano_"},
        {"btn_area_deadlyalp_"},
        {"btn_area_endlessforest_"},
        {"btn_area_lightcity_"},
        {"btn_area_darkdungeon_"},
        {"btn_area_deathscastle_"},
        {"btn_area_toweroftoughening_", "badge_skill_"},
        {"btn_area_skyisland_", "badge_coin_"},
    };
    const Area* area = entry(kAreas, areaId);
    if (!area) return Sprite::create();
    auto button = area->picture ? spriteOrBlank(localizedPicture(area->picture)) : magicSwirl();
    if (area->badge) placePicture(button, localizedPicture(area->badge), 0.2, 0.8);
    return button;
}

}  // namespace emberlyn

#pragma once

namespace emberlyn {

/// The element of an orb, an attack or a monster. In a list of affected attributes, None means any.
enum class Attribute { None = 0, Fire = 1, Water = 2, Wood = 3, Light = 4, Dark = 5, Heart = 6 };

/// The family of a monster kind. In a list of affected factions, None means any.
enum class Faction {
    None = 0,
    Evolve = 1,
    Mix = 2,
    Man = 3,
    Beast = 4,
    Elf = 5,
    God = 6,
    Demon = 7
};

/// The word that picture names use for an attribute; "" for None and for unknown values.
constexpr const char* attributeName(Attribute attribute) {
    switch (attribute) {
        case Attribute::Fire: return "fire";
        case Attribute::Water: return "water";
        case Attribute::Wood: return "wood";
        case Attribute::Light: return "light";
        case Attribute::Dark: return "dark";
        case Attribute::Heart: return "heart";
        default: return "";
    }
}

}  // namespace emberlyn

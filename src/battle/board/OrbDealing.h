#pragma once

#include <vector>

#include "data/Attribute.h"

// How the attributes of new orbs are drawn.
namespace emberlyn {

class GameData;

/// Any of the six attributes.
Attribute randomOrb();
/// An entry of the list. An empty list, and an entry that is no orb (such as 0), give any orb.
Attribute drawOrb(const std::vector<Attribute>& choices);
/// The next orb of this battle: the first tile-regeneration buffer decides, else the quest's list.
Attribute dealOrb(const GameData& data);

/// The chance, in per cent, that an orb dealt during extra combos repeats its neighbour. It grows
/// with the number of the first extra combo, so a long path is luckier.
int extraComboRepeatChance(int startNumber);
/// New orbs for a run that has made an extra combo.
std::vector<Attribute> dealExtraComboOrbs(const GameData& data, int length, int startNumber);

}  // namespace emberlyn

#pragma once

#include "battle/board/PlayerAttack.h"
#include "engine/base/Value.h"

/// The notifications of the battle, each with the keys of its dictionary.
namespace emberlyn::battle_notification {

inline constexpr char kHPPercentageDidChange[] = "NOTIFICATION_GAMEPLAY_HP_PERCENTAGE_DID_CHANGE";
inline constexpr char kPercentageKey[] = "percentage";  ///< int

inline constexpr char kReadyToAddHP[] = "NOTIFICATION_READY_TO_ADD_HP";
inline constexpr char kTurnOrderKey[] = "alltouchedptsorderinoneTurn";  ///< array of point ids

/// Carries one of its two keys.
inline constexpr char kMarkComboFinished[] = "NOTIFICATION_MARK_COMBO_FINISHED";
inline constexpr char kComboKey[] = "combo";            ///< int
inline constexpr char kAllAttacksKey[] = "allattacks";  ///< see `attacksFromValue`

inline constexpr char kPerRoundAttackFinished[] = "NOTIFICATION_PER_ROUND_ATTACK_FINISHED";

inline constexpr char kOneMonsterAttackFinished[] = "NOTIFICATION_ONE_MONSTER_ATTACK_FINISHED";
inline constexpr char kMonsterKey[] = "monster";  ///< int: its position in the current wave
inline constexpr char kPerMonsterAttackKey[] = "permonsterattack";  ///< int: the HP it took

inline constexpr char kHintOnDidChange[] = "NOTIFICATION_GAMEPLAY_HINT_ON_DID_CHANGE";
inline constexpr char kHintHideKey[] = "hinthide";  ///< bool

inline constexpr char kTutorialDidClickAlert[] = "NOTIFICATION_GAMEPLAY_TUTORIAL_DID_CLICK_ALERT";
/// Its tiles are 23 integer attributes in point order.
inline constexpr char kTutorialRestoreAllTiles[] =
    "NOTIFICATION_TUTORIAL_RESTORE_ALL_TILES_FOR_WRONG_PATH";
/// Its tiles are dictionaries of a point id and an attribute.
inline constexpr char kTutorialRestoreTilesForCurrentTurn[] =
    "NOTIFICATION_TUTORIAL_RESTORE_TILES_FOR_CURRENT_TURN";
inline constexpr char kTilesKey[] = "tiles";
inline constexpr char kPointIDKey[] = "pointID";
inline constexpr char kAttributeKey[] = "attribute";

Value attacksToValue(const PlayerAttacks& attacks);
PlayerAttacks attacksFromValue(const Value& value);

}  // namespace emberlyn::battle_notification

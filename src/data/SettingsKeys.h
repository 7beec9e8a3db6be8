/*
 * Holds the key strings in one place, so that the code that writes a value and the code that reads
 * it back agree on its name. The strings are what existing settings contain: changing one leaves
 * the value stored under the old string unread.
 */
#pragma once

/// Every key that the game keeps in the settings store.
namespace emberlyn::setting {

inline constexpr char kGameCode[] = "game_code";
inline constexpr char kGameId[] = "game_id";
inline constexpr char kPlayerId[] = "player_id";
inline constexpr char kTermsAgreedVersion[] = "tnc_agree_version";
inline constexpr char kLastLoginTime[] = "last_login_gametimestamp";
inline constexpr char kNewUserInvitationCode[] = "new_user_invitation_code";
inline constexpr char kBannerImageLink[] = "banner_image_link";
inline constexpr char kBannerRedirectLink[] = "banner_redirect_link";
inline constexpr char kLockedMonsterList[] = "locked_monster_list";
// Pairs of id and status as pivToS writes them, such as "5:1,9:2".
inline constexpr char kMonsterCollectionList[] = "monster_collection_list";
inline constexpr char kSortMonsterCondition[] = "sort_monster_condition";
inline constexpr char kSortFriendCondition[] = "sort_friend_condition";
inline constexpr char kSortHelperCondition[] = "sort_helper_condition";
inline constexpr char kPushToken[] = "KEY_PUSH_TOKEN";
inline constexpr char kMonsterMasterVersion[] = "KEY_MONSTER_MASTER_VERSION";
/// Followed by a package's batch id.
inline constexpr char kImageZipBatchPrefix[] = "KEY_IMAGE_ZIP_BATCH_";
inline constexpr char kIsSoundOff[] = "KEY_IS_SOUND_OFF";
inline constexpr char kHideElementRelationGraph[] = "KEY_HIDE_GAMEPLAY_ELEMENT_RELATION_GRAPH";
// The number of a Language. setLanguage writes it, but getLanguage does not consult it.
inline constexpr char kDefaultLanguage[] = "KEY_DEFAULT_LANGUAGE";

}  // namespace emberlyn::setting

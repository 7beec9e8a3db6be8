#pragma once

#include "local_server/Wallet.h"

// The client takes these amounts off its own copy of the wallet, or adds them, without being told.
namespace emberlyn::local_server {

inline constexpr Wallet kGemSummonPrice{.gems = 5};
inline constexpr Wallet kFriendSummonPrice{.friendPoints = 200};
inline constexpr Wallet kTenFriendSummonsPrice{.friendPoints = 2000};
inline constexpr Wallet kRefillPrice{.gems = 1};
inline constexpr Wallet kContinuePrice{.gems = 1};
inline constexpr Wallet kBoxExpansionPrice{.gems = 1};
inline constexpr int kBoxExpansionSlots = 5;
inline constexpr int kMaxBoxSize = 600;
inline constexpr int kMixGoldPerTargetLevel = 100;
inline constexpr Wallet kLikeOrRateReward{.gems = 1};
inline constexpr Wallet kClanWarReward{.gems = 1};

}  // namespace emberlyn::local_server

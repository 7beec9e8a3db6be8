#pragma once

namespace emberlyn::local_server {

/// What a player has, or what something costs or gives.
struct Wallet {
    int gems = 0;
    int gold = 0;
    int friendPoints = 0;

    bool operator==(const Wallet&) const = default;
};

}  // namespace emberlyn::local_server

#pragma once

#include <optional>
#include <string>

/// What a player may be called, on a new account and when renaming.
namespace emberlyn {

/// In characters.
inline constexpr int kLongestPlayerName = 12;

/// The key of the text that says why the name is refused; nothing for a good name.
std::optional<std::string> objectionToPlayerName(const std::string& name);

}  // namespace emberlyn

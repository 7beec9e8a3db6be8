#pragma once

/// Whether the settings hold the account that this device plays with. The game writes its keys as
/// text, but a settings file may hold a number in their place; these say what such a value means,
/// for the title screen's login and for the resume of a saved battle alike.
namespace emberlyn::stored_account {

/// A game code of non-empty text. A number in its place is no code that the server gave, so the
/// device counts as having no account and the player is offered the account choice.
bool hasGameCode();

/// A player id of non-empty text, or a whole number, which is the same id written in its digits.
bool hasPlayerId();

/// Both: a battle played now can be reported for the account.
bool canReportBattles();

}  // namespace emberlyn::stored_account

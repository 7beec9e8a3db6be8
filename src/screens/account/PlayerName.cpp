/*
 * Refuses a name that is empty or all spaces before asking isPunct and isDigit, and answers with
 * the key of the text to show.
 */
#include "screens/account/PlayerName.h"

#include "data/TextHelpers.h"

namespace emberlyn {

std::optional<std::string> objectionToPlayerName(const std::string& name) {
    if (name.find_first_not_of(' ') == std::string::npos) return "Please_input_your_name_alert";
    if (isPunct(name) || isDigit(name)) return "Please_avoid_using_special_character_symbol";
    return std::nullopt;
}

}  // namespace emberlyn

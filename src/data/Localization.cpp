/*
 * Looks up visible texts in a table that is parsed from the file of the language in force on the
 * first lookup and then kept for the life of the process. Both lookup functions go through
 * findText and fall back to the key itself; they differ only in whether a miss is logged.
 */
#include "data/Localization.h"

#include "data/SettingsKeys.h"
#include "data/TextHelpers.h"
#include "engine/base/Log.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"

namespace emberlyn {
namespace {

constexpr auto npos = std::string_view::npos;
/// With the carriage return, so that a file with Windows line ends loads too.
constexpr std::string_view kBlanks = " \t\r";

// Strips every leading character found in front and every trailing one found in back; an empty set
// leaves that end alone.
std::string_view trim(std::string_view text, std::string_view front, std::string_view back) {
    while (!text.empty() && front.find(text.front()) != npos) text.remove_prefix(1);
    while (!text.empty() && back.find(text.back()) != npos) text.remove_suffix(1);
    return text;
}

// Turns the two characters backslash and n, as written in the file, into a real line break.
std::string withLineBreaks(std::string_view value) {
    std::string text(value);
    for (std::size_t at = 0; (at = text.find("\\n", at)) != npos;) text.replace(at, 2, "\n");
    return text;
}

const std::string* findText(std::string_view key) {
    static LocalizationTable table;
    // A missing or empty file leaves the table empty, so the next lookup reads it again. The table
    // is replaced only while it is empty, so pointers handed out earlier stay valid.
    if (table.empty()) {
        table = parseLocalizationTable(
            Files::read("Localized_" + getRequestLanguage() + ".txt").value_or(""));
    }
    const auto entry = table.find(key);
    return entry == table.end() ? nullptr : &entry->second;
}

}  // namespace

Language getLanguage() {
    return Language::TraditionalChinese;
}

void setLanguage(Language language) {
    Settings::sharedInstance().setInt(setting::kDefaultLanguage, static_cast<int>(language));
    Settings::sharedInstance().flush();
}

Language checkValidLanguage(int id) {
    return id >= 1 && id <= 3 ? static_cast<Language>(id) : Language::English;
}

std::string getRequestLanguage() {
    switch (getLanguage()) {
        case Language::TraditionalChinese: return "tc";
        case Language::SimplifiedChinese: return "sc";
        default: return "en";
    }
}

std::string getStringWithKey(std::string_view key) {
    if (const std::string* text = findText(key)) return *text;
    if (!key.empty()) logMissing("text", std::string(key));
    return std::string(key);
}

std::string getStringWithKeyOrText(std::string_view keyOrText) {
    const std::string* text = findText(keyOrText);
    return text ? *text : std::string(keyOrText);
}

LocalizationTable parseLocalizationTable(std::string_view text) {
    LocalizationTable table;
    for (const std::string_view line : splitText(text, '\n')) {
        // The marks count anywhere in the line, so a text that contains a link with "//" is
        // dropped as well.
        if (line.find("/*") != npos || line.find("//") != npos || line.find("*/") != npos) continue;
        const std::size_t equals = line.find('=');
        if (equals == npos) continue;

        const std::string_view key = trim(line.substr(0, equals), kBlanks, kBlanks);
        // Blanks and the carriage return must go first, or the semicolon would not be the last
        // character and would stay.
        const std::string_view value = trim(line.substr(equals + 1), kBlanks, kBlanks);
        // The value "Hello"; loses its opening quote and the semicolon in the inner trim and the
        // closing quote in the outer one. Of several lines with the same key, the first wins, as
        // emplace does not overwrite.
        table.emplace(trim(key, "\"", "\""),
                      withLineBreaks(trim(trim(value, "\"", ";"), "", "\"")));
    }
    return table;
}

}  // namespace emberlyn

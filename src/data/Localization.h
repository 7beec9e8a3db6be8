#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

/// The language in force, and the table in which every visible text is looked up by key.
namespace emberlyn {

enum class Language { English = 1, TraditionalChinese = 2, SimplifiedChinese = 3 };

/// Always traditional Chinese in this build.
Language getLanguage();
/// Stores the preference; the language in force does not change.
void setLanguage(Language language);
/// The language with that number, or English.
Language checkValidLanguage(int id);
/// "en", "tc" or "sc": the suffix of language-specific picture names and keys.
std::string getRequestLanguage();

inline constexpr char kSystemFontName[] = "Arial-BoldMT";
inline std::string getTitleFontName() {
    return kSystemFontName;
}
inline std::string getContentFontName() {
    return kSystemFontName;
}
inline std::string getButtonFontName() {
    return kSystemFontName;
}

/// The localised text. An unknown key is reported as missing and comes back itself.
std::string getStringWithKey(std::string_view key);
/// The same for what may be a key or a finished text: nothing is reported.
std::string getStringWithKeyOrText(std::string_view keyOrText);

using LocalizationTable = std::map<std::string, std::string, std::less<>>;

/// Reads lines of the form "key" = "value"; and skips every line that holds a comment mark.
LocalizationTable parseLocalizationTable(std::string_view text);

}  // namespace emberlyn

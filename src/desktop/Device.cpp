/*
 * Facts a phone would report are gathered here from the environment, the file system and Unicode
 * tables, and addresses are checked and passed to the browser. Most are worked out afresh on each
 * call; only the device id is kept, in a file of the writable folder.
 */
#include "desktop/Device.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utf8proc.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/services/Files.h"

namespace emberlyn::desktop {
namespace {

// An unset variable and an empty one look the same to callers, and no null pointer reaches
// std::string.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::string appVersion() {
    return EMBERLYN_VERSION;
}

std::string deviceId() {
    const std::string path = Files::writablePath() + "device-id";
    std::string id = Files::read(path).value_or("");
    // A missing or empty file leads to a new id, so deleting it gives the device a new identity.
    if (id.empty()) Files::write(path, id = randomHex(32), Files::Durability::Synced);
    return id;
}

std::string countryCode() {
    // LC_ALL overrides LANG, as in POSIX. From "zh_TW.UTF-8" the two characters after the
    // underscore give "TW", while "C" has no underscore and gives nothing.
    const std::string locale = environment(environment("LC_ALL").empty() ? "LANG" : "LC_ALL");
    const auto separator = locale.find('_');
    return separator == locale.npos ? "" : locale.substr(separator + 1, 2);
}

std::string timeZoneId() {
    std::string zone = environment("TZ");
    std::error_code ignored;
    // Where the path isn't a symbolic link the read fails and leaves the zone empty, which ends as
    // "UTC".
    if (zone.empty()) zone = std::filesystem::read_symlink("/etc/localtime", ignored);
    constexpr std::string_view kFolder = "zoneinfo/";
    // "/usr/share/zoneinfo/Asia/Taipei" is cut to "Asia/Taipei". TZ may also begin with a colon,
    // which is dropped next.
    if (const auto at = zone.find(kFolder); at != zone.npos) zone.erase(0, at + kFolder.size());
    if (zone.starts_with(':')) zone.erase(0, 1);
    return zone.empty() ? "UTC" : zone;
}

std::string socialId() {
    const std::string chosen = environment("EMBERLYN_SOCIAL_ID");
    // User 1000 becomes "100000000001000": a 1, then the user id padded to 14 digits.
    return chosen.empty() ? fmt::format("1{:014}", getuid()) : chosen;
}

std::string defaultDataFolder() {
    const std::string base = environment("XDG_DATA_HOME");
    // A relative XDG path is passed over in favour of the default below the home folder.
    return (base.starts_with('/') ? base : environment("HOME") + "/.local/share") + "/emberlyn";
}

std::string randomHex(int digits) {
    std::random_device source;
    std::string text;
    while (digits-- > 0) text += "0123456789abcdef"[source() % 16];
    return text;
}

bool containsPunctuation(const std::string& text) {
    return std::ranges::any_of(Utf8::decode(text), [](char32_t character) {
        // Unicode's punctuation categories all start with P. The dollar sign is a symbol, Sc, and
        // so doesn't count.
        return utf8proc_category_string(static_cast<utf8proc_int32_t>(character))[0] == 'P';
    });
}

bool containsEmoji(const std::string& text) {
    return std::ranges::any_of(Utf8::decode(text), [](char32_t character) {
        // A keycap emoji is a plain digit or sign followed by this combining mark, so the mark has
        // to be looked for itself. Flags are pairs of regional indicators.
        constexpr char32_t kKeycap = 0x20E3;
        const auto kind =
            utf8proc_get_property(static_cast<utf8proc_int32_t>(character))->boundclass;
        return kind == UTF8PROC_BOUNDCLASS_EXTENDED_PICTOGRAPHIC ||
               kind == UTF8PROC_BOUNDCLASS_REGIONAL_INDICATOR || character == kKeycap;
    });
}

std::string browserAddress(const std::string& address) {
    if (address.empty() ||
        std::ranges::any_of(address, [](unsigned char byte) { return byte < ' '; }))
        return "";
    if (address.starts_with("http://") || address.starts_with("https://")) return address;
    const auto end = address.find_first_of(":/?#");
    const bool hasScheme = end != address.npos && address[end] == ':';
    return hasScheme || end == 0 ? "" : "https://" + address;
}

void openInBrowser(const std::string& url) {
    // The argument array wants writable characters, hence the local copies.
    std::string program = "xdg-open", argument = url;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        return logWarning("no browser could be started for {}", url);
    }
    // The child must be waited for or it stays behind as a zombie; a detached thread does so
    // without holding up the game.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace emberlyn::desktop

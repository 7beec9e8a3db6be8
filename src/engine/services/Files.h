#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Finding, reading and writing files. A name is looked for in each search path in turn; an
/// absolute path stands for itself.
namespace emberlyn::Files {

/// The folder "resources" beside the program or library, without a trailing "/". Worked out at
/// the first call, which comes at launch, and kept for good.
std::string resourceFolder();

/// The player's data folder, ending in "/".
const std::string& writablePath();
/// Creates the folder, owner-only, when it is missing. False when it cannot be written to.
bool setWritablePath(const std::string& folder);

/// At first only the resource folder.
const std::vector<std::string>& searchPaths();
void setSearchPaths(std::vector<std::string> paths);

std::optional<std::string> fullPath(const std::string& name);
inline bool exists(const std::string& name) {
    return fullPath(name).has_value();
}
/// Nothing when the file is missing or unreadable. Any thread may read an absolute path.
std::optional<std::string> read(const std::string& name);

enum class Durability {
    Quick,   ///< Survives the end of the process.
    Synced,  ///< Also survives a loss of power.
};

/// Writes under a temporary name, owner-only, and renames. A failure is logged and leaves the old
/// file whole.
bool write(const std::string& path, std::string_view bytes,
           Durability durability = Durability::Quick);
/// True also when there was no such file.
bool remove(const std::string& path);
/// Every entry's name, "." and ".." included, sorted; nothing when the folder cannot be opened.
std::optional<std::vector<std::string>> listDirectory(const std::string& folder);

}  // namespace emberlyn::Files

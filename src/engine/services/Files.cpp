/*
 * Resolves names to files and does whole-file reading, replacing, removing and listing. Reading
 * passes through fullPath(), which tries the search folders in order, while write(), remove() and
 * listDirectory() take their path as it stands. The data folder and the search list share one
 * Places object without a lock, so changing them must not overlap with a relative lookup on
 * another thread. An absolute name does not touch that object.
 */
#include "engine/services/Files.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"

namespace emberlyn::Files {
namespace {

namespace fs = std::filesystem;

// Building this calls resourceFolder(), so the first use of either path setting also fixes the
// resource folder.
struct Places {
    std::string writable;
    std::vector<std::string> search{resourceFolder()};
};

bool isFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

// Reads errno, so it must directly follow the failed call. The constant false lets callers chain
// it with || or return it.
bool fail(std::string_view doing, const std::string& path) {
    logWarning("cannot {} \"{}\": {}", doing, path, std::generic_category().message(errno));
    return false;
}

// The system may take only part of the bytes: if 4 of 10 are written, the view shrinks to the
// other 6 and the loop goes on. An interrupted call is tried again.
bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

// A rename is recorded in the folder and not in the file, so the folder needs its own sync to
// survive a power loss. Failure is ignored, because the new file is already in place.
void syncFolderOf(const std::string& path) {
    const int folder =
        open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

}  // namespace

std::string resourceFolder() {
    // Asked once only: the program file may be replaced while the game runs, by an update or a
    // rebuild, and the loader then knows the running one by a path that no longer exists.
    static const std::string folder = [] {
        // The loader knows a library by its path, and the program itself by an empty name.
        Dl_info info;
        link_map* module = nullptr;
        // isFile is part of the same binary as this code, so its address leads to the right module
        // even when that is a library loaded by another program.
        dladdr1(reinterpret_cast<void*>(&isFile), &info, reinterpret_cast<void**>(&module),
                RTLD_DL_LINKMAP);
        std::error_code ignored;
        // Links are resolved first, so the folder is sought beside the real file:
        // "/opt/game/bin/run" gives "/opt/game/bin/resources". If resolving fails, the path is
        // empty and the result is the relative "resources".
        const fs::path binary =
            fs::canonical(module && *module->l_name ? module->l_name : "/proc/self/exe", ignored);
        return (binary.parent_path() / "resources").string();
    }();
    return folder;
}

const std::string& writablePath() {
    return immortal<Places>().writable;
}

bool setWritablePath(const std::string& folder) {
    std::error_code error;
    std::string path = fs::absolute(folder, error);
    // Callers append a file name directly, so the slash must be there.
    if (!path.ends_with('/')) path += '/';
    // Stored before the folder is checked, so writablePath() returns the new path even when this
    // function returns false.
    immortal<Places>().writable = path;
    // create_directories gives true only when it made a folder, so one that already existed keeps
    // its permissions.
    if (fs::create_directories(path, error)) fs::permissions(path, fs::perms::owner_all, error);
    // Creating files in a folder takes search permission as well as write permission.
    return access(path.c_str(), W_OK | X_OK) == 0 || fail("use the data folder", path);
}

const std::vector<std::string>& searchPaths() {
    return immortal<Places>().search;
}

void setSearchPaths(std::vector<std::string> paths) {
    immortal<Places>().search = std::move(paths);
}

// The first folder that has the file wins: with "/a" and "/b" both holding "x.png", the result is
// "/a/x.png". A folder of that name does not count, since isFile() wants a regular file.
std::optional<std::string> fullPath(const std::string& name) {
    if (name.starts_with('/')) return isFile(name) ? std::optional(name) : std::nullopt;
    for (const auto& folder : searchPaths()) {
        std::string path = fs::path(folder) / name;
        if (isFile(path)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> read(const std::string& name) {
    const auto path = fullPath(name);
    const int file = path ? open(path->c_str(), O_RDONLY | O_CLOEXEC) : -1;
    if (file < 0) return std::nullopt;
    std::string bytes;
    char block[65536];
    ssize_t count = 0;
    while ((count = ::read(file, block, sizeof block)) > 0) bytes.append(block, count);
    close(file);
    // An error midway discards what was read, so a caller does not mistake a part for the whole.
    if (count < 0) return std::nullopt;
    return bytes;
}

bool write(const std::string& path, std::string_view bytes, Durability durability) {
    // The temporary file lies in the same folder, because a rename replaces a file in one step
    // only within one file system.
    const std::string temporary = path + ".tmp";
    // O_TRUNC empties a leftover from an interrupted write, and O_NOFOLLOW makes the call fail
    // when the temporary name is a symbolic link.
    const int file =
        open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file < 0) return fail("write", path);
    const bool synced = durability == Durability::Synced;
    // The bytes are synced before the rename; otherwise a power loss could leave the final name on
    // a file whose content had not arrived.
    const bool written = writeAll(file, bytes) && (!synced || fsync(file) == 0);
    // close() stands first so that the file is closed even after a failed write. The rename is
    // reached only when writing and closing both succeeded.
    if (close(file) != 0 || !written || rename(temporary.c_str(), path.c_str()) != 0) {
        fail("write", path);
        unlink(temporary.c_str());
        return false;
    }
    if (synced) syncFolderOf(path);
    return true;
}

bool remove(const std::string& path) {
    return unlink(path.c_str()) == 0 || errno == ENOENT || fail("remove", path);
}

std::optional<std::vector<std::string>> listDirectory(const std::string& folder) {
    std::error_code error;
    std::vector<std::string> names{".", ".."};
    // The iterator skips "." and "..", which is why the list starts with them. An error on the way
    // ends the loop and drops the whole list.
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    if (error) return std::nullopt;
    std::ranges::sort(names);
    return names;
}

}  // namespace emberlyn::Files

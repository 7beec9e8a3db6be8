#include "content/Package.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/base/Log.h"

namespace emberlyn {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLongestName = 512;
constexpr int kBlockSize = 8192;

bool staysInside(const std::string& name) {
    const fs::path path(name);
    return !name.empty() && name.find('\0') == name.npos && !path.is_absolute() &&
           std::ranges::none_of(path, [](const fs::path& component) { return component == ".."; });
}

/// Where one package is unpacked to, and how much of it has arrived so far.
struct Unpacking {
    std::string archive;
    std::string aside;
    std::string folder;
    std::uint64_t unpacked = 0;
};

/// Whether the entry would land on the archive itself or on the folder it is unpacked into, when
/// those lie in the folder: it would be lost with them once the package is done. The name is judged
/// as the file system reads it, so that "./" or a doubled "/" spells no other place.
bool takesAReservedPlace(const std::string& name, const Unpacking& unpacking) {
    const fs::path place = fs::path(name).lexically_normal();
    const fs::path target = (unpacking.folder / *place.begin()).lexically_normal();
    return target == fs::path(unpacking.archive).lexically_normal() ||
           target == fs::path(unpacking.aside).parent_path().lexically_normal();
}

/// True only when all of the entry has arrived, within the bounds, and its checksum holds. The
/// bytes are counted as they come: the size in the header is only what the archive claims.
bool extractFile(unzFile archive, const std::string& target, Unpacking& unpacking,
                 const std::stop_token& stop) {
    if (unzOpenCurrentFile(archive) != UNZ_OK) return false;
    std::ofstream out(target, std::ios::binary);
    std::error_code error;
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write, error);

    char block[kBlockSize];
    std::uint64_t unpacked = 0;
    int count = -1;
    while (out && !stop.stop_requested()) {
        count = unzReadCurrentFile(archive, block, kBlockSize);
        if (count <= 0) break;
        unpacked += count;
        unpacking.unpacked += count;
        if (unpacked > kLargestPackageEntry) {
            logDebug("{} unpacks to more than {} bytes", target, kLargestPackageEntry);
            count = -1;
            break;
        }
        if (unpacking.unpacked > kLargestPackage) {
            logDebug("the package unpacks to more than {} bytes", kLargestPackage);
            count = -1;
            break;
        }
        out.write(block, count);
    }
    out.close();
    unz_file_info64 info{};
    unzGetCurrentFileInfo64(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0);
    // The checksum is only compared once the stated size has been read.
    const bool complete = count == 0 && unztell64(archive) == info.uncompressed_size;
    return unzCloseCurrentFile(archive) == UNZ_OK && complete && out;
}

/// A package may add a picture or a folder to a folder that only the image folder holds, brought
/// by an earlier package; that folder is then made aside as well. A folder that is nowhere yet
/// still needs its own entry first.
void makeFolderOfEntry(std::string_view name, const Unpacking& unpacking) {
    if (name.ends_with('/')) name.remove_suffix(1);
    const fs::path parent = fs::path(name).parent_path();
    std::error_code error;
    if (parent.empty() || fs::exists(unpacking.aside / parent, error) ||
        !fs::is_directory(unpacking.folder / parent, error))
        return;
    fs::create_directories(unpacking.aside / parent, error);
}

bool extractEntry(unzFile archive, Unpacking& unpacking, const std::stop_token& stop) {
    unz_file_info64 info{};
    std::string name(kLongestName, 0);
    if (unzGetCurrentFileInfo64(archive, &info, name.data(), name.size(), nullptr, 0, nullptr, 0) !=
            UNZ_OK ||
        info.size_filename > kLongestName) {
        logDebug("can not read file info");
        return false;
    }
    name.resize(info.size_filename);
    if (!staysInside(name)) return false;
    if (takesAReservedPlace(name, unpacking)) {
        logDebug("{} is where the package itself lies", name);
        return false;
    }
    makeFolderOfEntry(name, unpacking);
    if (!name.ends_with('/')) return extractFile(archive, unpacking.aside + name, unpacking, stop);

    std::error_code error;
    fs::create_directory(unpacking.aside + name, error);
    if (error) logDebug("can not create directory {}", unpacking.aside + name);
    return !error;
}

bool extractAll(const std::string& archivePath, Unpacking& unpacking, const std::stop_token& stop) {
    const std::unique_ptr<void, decltype(&unzClose)> archive(unzOpen64(archivePath.c_str()),
                                                             unzClose);
    unz_global_info64 info{};
    if (!archive || unzGetGlobalInfo64(archive.get(), &info) != UNZ_OK) return false;
    for (ZPOS64_T entry = 0; entry < info.number_entry; ++entry) {
        if (entry > 0 && unzGoToNextFile(archive.get()) != UNZ_OK) return false;
        if (!extractEntry(archive.get(), unpacking, stop)) return false;
    }
    return true;
}

/// Whether what was unpacked aside can take its place in the folder: a folder may join one that is
/// there, a file may replace a file, and neither may take the place of the other.
bool fitsInPlace(const fs::directory_entry& entry, const fs::path& target) {
    std::error_code error;
    const fs::file_status there = fs::symlink_status(target, error);
    if (there.type() == fs::file_type::not_found) return true;
    if (entry.is_directory(error)) return fs::is_directory(target, error);
    return there.type() != fs::file_type::none && !fs::is_directory(there);
}

/// Nothing moves unless everything fits. Folders come before what they hold, each file renamed over
/// the one it replaces.
bool moveAll(const fs::path& from, const fs::path& to) {
    std::error_code error;
    std::vector<std::pair<fs::directory_entry, fs::path>> entries;
    for (auto entry = fs::recursive_directory_iterator(from, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        entries.emplace_back(*entry, to / entry->path().lexically_relative(from));
        if (!fitsInPlace(entries.back().first, entries.back().second)) {
            logDebug("{} is in the way", entries.back().second.string());
            return false;
        }
    }
    for (const auto& [entry, target] : entries) {
        if (error) break;
        if (entry.is_directory(error)) {
            fs::create_directory(target, error);
        } else if (!error) {
            fs::rename(entry.path(), target, error);
        }
        if (error) logDebug("can not move {} into place", target.string());
    }
    return !error;
}

}  // namespace

std::string unpackingFolderOf(const std::string& archivePath) {
    return archivePath + ".unpacking/";
}

bool unpackPackage(const std::string& archivePath, const std::string& folder,
                   const std::stop_token& stop) {
    Unpacking unpacking{
        .archive = archivePath, .aside = unpackingFolderOf(archivePath), .folder = folder};
    std::error_code error;
    fs::remove_all(unpacking.aside, error);
    const bool unpacked = fs::create_directory(unpacking.aside, error) &&
                          extractAll(archivePath, unpacking, stop) && !stop.stop_requested() &&
                          moveAll(unpacking.aside, folder);
    fs::remove_all(unpacking.aside, error);
    return unpacked;
}

}  // namespace emberlyn

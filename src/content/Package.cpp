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

/// True only when all of the entry has arrived, within the bound, and its checksum holds. The
/// bytes are counted as they come: the size in the header is only what the archive claims.
bool extractFile(unzFile archive, const std::string& target, const std::stop_token& stop) {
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
        if (unpacked > kLargestPackageEntry) {
            logDebug("{} unpacks to more than {} bytes", target, kLargestPackageEntry);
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

bool extractEntry(unzFile archive, const std::string& folder, const std::stop_token& stop) {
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
    if (!name.ends_with('/')) return extractFile(archive, folder + name, stop);

    std::error_code error;
    fs::create_directory(folder + name, error);
    if (error) logDebug("can not create directory {}", folder + name);
    return !error;
}

bool extractAll(const std::string& archivePath, const std::string& folder,
                const std::stop_token& stop) {
    const std::unique_ptr<void, decltype(&unzClose)> archive(unzOpen64(archivePath.c_str()),
                                                             unzClose);
    unz_global_info64 info{};
    if (!archive || unzGetGlobalInfo64(archive.get(), &info) != UNZ_OK) return false;
    for (ZPOS64_T entry = 0; entry < info.number_entry; ++entry) {
        if (entry > 0 && unzGoToNextFile(archive.get()) != UNZ_OK) return false;
        if (!extractEntry(archive.get(), folder, stop)) return false;
    }
    return true;
}

/// Folders before what they hold, each file renamed over the one it replaces.
bool moveAll(const fs::path& from, const fs::path& to) {
    std::error_code error;
    std::vector<fs::path> entries;
    for (auto entry = fs::recursive_directory_iterator(from, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        entries.push_back(entry->path());
    }
    for (const fs::path& entry : entries) {
        if (error) break;
        const fs::path target = to / entry.lexically_relative(from);
        if (fs::is_directory(entry, error)) {
            fs::create_directory(target, error);
        } else if (!error) {
            fs::rename(entry, target, error);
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
    const std::string unpacking = unpackingFolderOf(archivePath);
    std::error_code error;
    fs::remove_all(unpacking, error);
    const bool unpacked = fs::create_directory(unpacking, error) &&
                          extractAll(archivePath, unpacking, stop) && !stop.stop_requested() &&
                          moveAll(unpacking, folder);
    fs::remove_all(unpacking, error);
    return unpacked;
}

}  // namespace emberlyn

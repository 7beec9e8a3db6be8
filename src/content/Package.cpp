#include "content/Package.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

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

/// The entry replaces the target only when all of it has arrived and its checksum holds.
bool extractFile(unzFile archive, const std::string& target, const std::stop_token& stop) {
    if (unzOpenCurrentFile(archive) != UNZ_OK) return false;
    const std::string temporary = target + ".tmp";
    std::ofstream out(temporary, std::ios::binary);
    std::error_code error;
    fs::permissions(temporary, fs::perms::owner_read | fs::perms::owner_write, error);

    char block[kBlockSize];
    int count = -1;
    while (out && !stop.stop_requested() &&
           (count = unzReadCurrentFile(archive, block, kBlockSize)) > 0) {
        out.write(block, count);
    }
    out.close();
    unz_file_info64 info{};
    unzGetCurrentFileInfo64(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0);
    // The checksum is only compared once the stated size has been read.
    const bool complete = count == 0 && unztell64(archive) == info.uncompressed_size;
    const bool whole = unzCloseCurrentFile(archive) == UNZ_OK && complete && out;
    if (whole) fs::rename(temporary, target, error);
    if (whole && !error) return true;
    fs::remove(temporary, error);
    return false;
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

}  // namespace

bool unpackPackage(const std::string& archivePath, const std::string& folder,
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

}  // namespace emberlyn

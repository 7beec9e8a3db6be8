/*
 * Packs files into a zip archive built on disk at the scratch path, reads it back as a string and
 * deletes it. The inputs are read before the archive is opened, so an unreadable one throws before
 * the scratch file exists.
 */
#include "resources/Package.h"

#include <minizip/zip.h>

namespace emberlyn {

namespace fs = std::filesystem;

std::string zipPackage(const std::vector<fs::path>& files, const fs::path& scratch) {
    std::vector<std::string> contents;
    for (const fs::path& file : files) contents.push_back(readSource(file));
    // A fixed date in place of the files' own keeps the archive's bytes equal from run to run.
    zip_fileinfo info{};
    info.tmz_date.tm_year = 2000;
    info.tmz_date.tm_mday = 1;

    const zipFile zip = zipOpen(scratch.c_str(), APPEND_STATUS_CREATE);
    bool sound = zip != nullptr;
    for (size_t i = 0; sound && i < files.size(); ++i) {
        sound = zipOpenNewFileInZip(zip, files[i].filename().c_str(), &info, nullptr, 0, nullptr, 0,
                                    nullptr, Z_DEFLATED, Z_BEST_SPEED) == ZIP_OK &&
                zipWriteInFileInZip(zip, contents[i].data(), contents[i].size()) == ZIP_OK &&
                zipCloseFileInZip(zip) == ZIP_OK;
    }
    // The close stands before the old value of `sound`, so that an open archive is closed even
    // after an entry has failed.
    sound = zip && zipClose(zip, nullptr) == ZIP_OK && sound;
    const std::string bytes = sound ? readSource(scratch) : "";
    fs::remove(scratch);
    if (!sound) throw SourceError("cannot write " + scratch.string());
    return bytes;
}

}  // namespace emberlyn

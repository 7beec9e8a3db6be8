/*
 * Locates the image folder, ranks it among the search paths, and inspects or empties it, without
 * keeping state between calls.
 */
#include "content/ImageFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "data/MonsterMasterList.h"
#include "engine/services/Files.h"

namespace emberlyn::ImageFolder {
namespace {

bool startsAsPng(const std::string& file) {
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";
    // Zeros stand in for what a short or unreadable file does not deliver, so the comparison
    // fails.
    std::string start(kSignature.size(), 0);
    std::ifstream(file, std::ios::binary).read(start.data(), std::ssize(start));
    return start == kSignature;
}

}  // namespace

std::string path() {
    return Files::writablePath() + kImageFolderName;
}

void putFirstInSearchPaths() {
    auto paths = Files::searchPaths();
    // Erased first, so that repeated calls leave a single entry.
    std::erase(paths, path());
    paths.insert(paths.begin(), path());
    Files::setSearchPaths(std::move(paths));
}

bool isEmpty() {
    const auto names = Files::listDirectory(path());
    return !names || std::ranges::all_of(*names, [](const std::string& name) {
        // The prefix covers both the archive and its ".unpacking" folder.
        return name == "." || name == ".." || name == "__MACOSX" ||
               name.starts_with(kTemporaryPackageName);
    });
}

bool areAllImagesValid() {
    const auto names = Files::listDirectory(path());
    // An empty listing passes.
    return names && std::ranges::all_of(*names, [](const std::string& name) {
               return name.find(".png") == name.npos || startsAsPng(path() + "/" + name);
           });
}

void removeAllImages() {
    std::error_code ignored;
    std::filesystem::remove_all(path(), ignored);
    // Made again because `CustomAssetsManager` opens its archive in here and creates no folder.
    std::filesystem::create_directory(path(), ignored);
}

}  // namespace emberlyn::ImageFolder

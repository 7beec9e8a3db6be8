#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/services/Files.h"

namespace emberlyn {

/// Everything below a folder by its path there: the bytes of each file, nothing for a folder.
using FolderContents = std::map<std::string, std::optional<std::string>>;

inline FolderContents contentsOf(const std::filesystem::path& folder) {
    FolderContents contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        contents[entry.path().lexically_relative(folder).string()] =
            entry.is_directory() ? std::nullopt : Files::read(entry.path());
    }
    return contents;
}

}  // namespace emberlyn

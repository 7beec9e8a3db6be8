#pragma once

#include "resources/Source.h"

namespace emberlyn {

/// A zip archive of the files, without their folders. It is put together at `scratch`, and is
/// the same byte for byte whenever the files are. Throws SourceError.
std::string zipPackage(const std::vector<std::filesystem::path>& files,
                       const std::filesystem::path& scratch);

}  // namespace emberlyn

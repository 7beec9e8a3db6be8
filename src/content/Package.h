#pragma once

#include <stop_token>
#include <string>

namespace emberlyn {

/// Unpacks a zip archive into a folder, whose path ends in "/". False at the first entry that is
/// damaged, cannot be written whole, or would land outside the folder; also when asked to stop.
bool unpackPackage(const std::string& archivePath, const std::string& folder,
                   const std::stop_token& stop = {});

}  // namespace emberlyn

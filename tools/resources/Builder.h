#pragma once

#include "resources/Source.h"

namespace emberlyn {

/// Brings the folder `output` up to date with `sources`. An output is made again only when what
/// it is made from has changed, and is removed when its source is gone.
Report buildResources(const std::filesystem::path& sources, const std::filesystem::path& output);

/// Draws the pictures whose names match one of the shell-style patterns on one sheet.
void writeContactSheet(const std::filesystem::path& sources, const std::filesystem::path& sheet,
                       const std::vector<std::string>& patterns, int cell);

/// The plain SVG that a picture's template expands to.
std::string expandedSource(const std::filesystem::path& sources, const std::string& name);

}  // namespace emberlyn

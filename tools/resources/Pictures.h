#pragma once

#include "resources/Source.h"

namespace emberlyn {

/// One picture that a table asks for.
struct Picture {
    std::string place;
    std::string name;
    int width = 0;
    int height = 0;
    std::string source;
    std::vector<std::string> settings;
};

/// Reads a picture table. A row whose name holds {1..9} or {a,b} stands for several pictures.
std::vector<Picture> readPictureTable(const std::filesystem::path& path, Report& report);

/// The PNG file for an SVG document. Throws SourceError.
std::string renderPng(const std::string& svg, int width, int height);

/// A PNG file that shows each picture (`svgs` are their documents) above its name, none larger
/// than `cell` pixels unless that is 0.
std::string renderContactSheet(const std::vector<Picture>& pictures,
                               const std::vector<std::string>& svgs, int cell);

}  // namespace emberlyn

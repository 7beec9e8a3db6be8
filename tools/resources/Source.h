#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace emberlyn {

/// A fault in a source file, worded for whoever wrote that file.
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What a build has to say. One bad source does not stop the others from being built.
struct Report {
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    int written = 0;
};

/// One line of a tab-separated table.
struct Row {
    std::string place;  ///< "file:line", for messages.
    std::vector<std::string> cells;
};

std::string readSource(const std::filesystem::path& path);
/// Writes under a temporary name first, so that a running game never reads half a file.
void writeOutput(const std::filesystem::path& path, std::string_view bytes);
/// Every file in `folder` and below it, in name order; none when the folder is absent.
std::vector<std::filesystem::path> sourcesIn(const std::filesystem::path& folder);
/// The rows of a table, without blank lines and lines that begin with '#'.
std::vector<Row> readTable(const std::filesystem::path& path);

std::vector<std::string> splitAt(std::string_view text, char separator);
std::string_view trimmed(std::string_view text);
/// Splits at blanks, keeping "quoted text" (without its quotes) and {{expressions}} whole.
std::vector<std::string> splitWords(std::string_view text);

}  // namespace emberlyn

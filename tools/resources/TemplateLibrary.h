#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace emberlyn {

/// A run of markup, or a {% directive %} with the blocks that it encloses.
struct TemplateBlock {
    std::string directive;  ///< Empty for markup.
    std::string text;
    std::vector<std::string> words;
    std::vector<TemplateBlock> body;
    std::vector<TemplateBlock> otherwise;
};

/// The SVG templates below one folder, each read once. May be used from several threads.
class TemplateLibrary final {
public:
    explicit TemplateLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// The finished SVG document for "file" or "file#part" with the given key=value settings.
    /// Throws SourceError.
    std::string expand(const std::string& source, int width, int height,
                       const std::vector<std::string>& settings);

    /// The blocks of a file, or of its part when `part` is not empty.
    const std::vector<TemplateBlock>& blocksOf(const std::string& file, const std::string& part);

private:
    std::filesystem::path folder_;
    std::mutex mutex_;
    std::map<std::string, std::vector<TemplateBlock>> files_;
};

}  // namespace emberlyn

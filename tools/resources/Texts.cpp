/*
 * Turns tab-separated tables into the contents of one file per language, returned in memory by
 * file name. Faulty rows become errors and are left out; the others are gathered by key before
 * output is built. A result comes back even then, so callers must check the report.
 */
#include "resources/Texts.h"

#include <array>

namespace emberlyn {

namespace {

// The order matches the columns after the key: cell 1 goes to the first name, cell 3 to the last.
constexpr std::array kFiles = {"Localized_tc.txt", "Localized_en.txt", "Localized_sc.txt"};

/// Why the loader would not give this row back as it was written; empty when it would.
std::string faultOf(const Row& row) {
    if (row.cells.size() != 1 + kFiles.size()) return "needs key, tc, en and sc, with tabs";
    const std::string& key = row.cells[0];
    if (key.empty() || key.find('=') != key.npos) return "a key is not empty and holds no '='";
    for (const std::string& cell : row.cells) {
        for (const char* mark : {"//", "/*", "*/"}) {
            if (cell.find(mark) != cell.npos)
                return std::string("the game skips lines with ") + mark;
        }
        // A quote inside a text passes and is written unescaped.
        if (cell.starts_with('"') || cell.ends_with('"')) {
            return "the game drops a straight quote at either end of a text";
        }
    }
    return "";
}

}  // namespace

std::map<std::string, std::string> mergeTexts(const std::filesystem::path& folder, Report& report) {
    std::map<std::string, Row> rows;
    for (const auto& path : sourcesIn(folder)) {
        if (path.extension() != ".tsv") continue;
        for (const Row& row : readTable(path)) {
            const std::string subject = row.place + ": " + row.cells[0];
            if (const std::string fault = faultOf(row); !fault.empty()) {
                // The first accepted row keeps the key; a rejected row does not claim it.
                report.errors.push_back(subject + ": " + fault);
            } else if (const auto [first, added] = rows.emplace(row.cells[0], row); !added) {
                report.warnings.push_back(subject + " is already defined at " +
                                          first->second.place);
            }
        }
    }
    std::map<std::string, std::string> files;
    for (size_t language = 0; language < kFiles.size(); ++language) {
        // Indexing creates the entry, so without rows the file is still returned, empty.
        std::string& file = files[kFiles[language]];
        for (const auto& [key, row] : rows) {
            file += '"' + key + "\" = \"" + row.cells[language + 1] + "\";\n";
        }
    }
    return files;
}

}  // namespace emberlyn

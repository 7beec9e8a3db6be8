/*
 * Loads tab-separated content tables. `readTable` turns each data line into a `Row` that maps
 * column names to cells, and the getters of `Row` convert a cell only when asked, so a malformed
 * value shows up at its first use and not on loading. Complaints about a row go through `expect`,
 * which puts the row's place in front of them.
 */
#include "local_server/Table.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "local_server/Text.h"

namespace emberlyn::local_server {

Row::Row(std::string place, std::map<std::string, std::string> cells)
    : place_(std::move(place)), cells_(std::move(cells)) {}

const std::string& Row::text(const std::string& column) const {
    const auto found = cells_.find(column);
    expect(found != cells_.end(), "no " + column);
    return found->second;
}

int Row::number(const std::string& column) const {
    return toNumber(column, text(column));
}

std::vector<int> Row::numbers(const std::string& column, char separator) const {
    std::vector<int> values;
    // An empty cell gives an empty list, but an empty piece, as in "1,,2", is an error.
    for (const auto piece : split(text(column), separator)) {
        values.push_back(toNumber(column, piece));
    }
    return values;
}

int Row::choice(const std::string& column, std::initializer_list<std::string_view> words) const {
    const auto found = std::ranges::find(words, text(column));
    expect(found != words.end(), "unknown " + column);
    // With the words "a" and "b", the cell "b" gives 2; 0 is never returned.
    return static_cast<int>(found - words.begin()) + 1;
}

void Row::expect(bool condition, std::string_view complaint) const {
    if (!condition) throw std::runtime_error(fmt::format("{}: {}", place_, complaint));
}

int Row::toNumber(const std::string& column, std::string_view text) const {
    const auto value = parseInt(text);
    expect(value && *value >= 0, column + " is not a number");
    return *value;
}

std::vector<Row> readTable(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::vector<std::string> columns;
    std::vector<Row> rows;
    std::string line;
    // Skipped lines are counted as well, so that a complaint names the line's real number in the
    // file.
    for (int number = 1; std::getline(stream, line); ++number) {
        if (line.empty() || line.starts_with('#')) continue;
        const auto values = split(line, '\t');
        if (columns.empty()) {
            columns.assign(values.begin(), values.end());
            continue;
        }
        std::map<std::string, std::string> cells;
        for (std::size_t i = 0; i < std::min(values.size(), columns.size()); ++i) {
            cells[columns[i]] = values[i] == "-" ? "" : values[i];
        }
        rows.emplace_back(fmt::format("{}:{}", file.filename().string(), number), std::move(cells));
        // Checked only once the row exists, because the row knows its place; until then `min`
        // keeps both lists within bounds.
        rows.back().expect(values.size() == columns.size(), "wrong number of columns");
    }
    return rows;
}

}  // namespace emberlyn::local_server

#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace emberlyn::local_server {

/// One line of a content table. Its getters throw `std::runtime_error`, naming the file and the
/// line, when the column is missing or its value malformed.
class Row final {
public:
    Row(std::string place, std::map<std::string, std::string> cells);

    const std::string& text(const std::string& column) const;
    int number(const std::string& column) const;
    std::vector<int> numbers(const std::string& column, char separator = ',') const;
    /// The place of the value among `words`, counted from 1.
    int choice(const std::string& column, std::initializer_list<std::string_view> words) const;
    void expect(bool condition, std::string_view complaint) const;

private:
    int toNumber(const std::string& column, std::string_view text) const;

    std::string place_;
    std::map<std::string, std::string> cells_;
};

/// Reads tab-separated lines under a line of column names. A line that begins with "#" is a
/// comment, and a cell of "-" is empty.
std::vector<Row> readTable(const std::filesystem::path& file);

}  // namespace emberlyn::local_server

/*
 * Reads and writes whole files, lists source folders and splits text into lines, cells and words.
 * readTable chains these: it reads a file, splits it at newlines and then splits each kept line at
 * tabs. Faults found by the tests here are thrown as SourceError, while std::filesystem calls
 * throw their own errors.
 */
#include "resources/Source.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace emberlyn {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kBlanks = " \t\r\n";
}

std::string readSource(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    // Opening a folder as a stream can succeed on some systems, hence the second test.
    if (!file || !fs::is_regular_file(path)) throw SourceError("cannot read " + path.string());
    std::string bytes(fs::file_size(path), '\0');
    file.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

void writeOutput(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    // The process id keeps two builds that write the same path from sharing a temporary file. It
    // lies beside the target so that the rename stays within one folder.
    const fs::path temporary = path.string() + ".tmp" + std::to_string(getpid());
    std::ofstream file(temporary, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so a full disk shows in the stream's state before it is
    // tested.
    file.close();
    if (!file) {
        fs::remove(temporary);
        throw SourceError("cannot write " + path.string());
    }
    fs::rename(temporary, path);
}

std::vector<fs::path> sourcesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Only the file's own name counts; a plain name inside a folder that begins with a dot is
        // still listed.
        const bool hidden = entry.path().filename().string().starts_with('.');
        if (entry.is_regular_file() && !hidden) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::vector<Row> readTable(const fs::path& path) {
    std::vector<Row> rows;
    int number = 0;
    for (std::string& line : splitAt(readSource(path), '\n')) {
        // Counted before any line is skipped, so that places match the file's own line numbers.
        ++number;
        if (line.ends_with('\r')) line.pop_back();
        if (trimmed(line).empty() || line.starts_with('#')) continue;
        rows.push_back(
            {path.filename().string() + ":" + std::to_string(number), splitAt(line, '\t')});
    }
    return rows;
}

// Empty pieces are kept: "a,,b" gives three, and empty text gives one empty piece. The result
// therefore has a front and a back whatever the text.
std::vector<std::string> splitAt(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> splitWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    int braces = 0;
    for (const char c : text) {
        braces += (c == '{') - (c == '}');
        if (c == '"') {
            // Quote marks are dropped but do not end a word, so key="a b" becomes the single word
            // key=a b, and a lone "" gives no word at all.
            quoted = !quoted;
        } else if (quoted || braces > 0 || kBlanks.find(c) == kBlanks.npos) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    if (quoted) throw SourceError("unclosed quote in: " + std::string(text));
    if (!word.empty()) words.push_back(word);
    return words;
}

}  // namespace emberlyn

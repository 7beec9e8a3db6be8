#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace emberlyn::local_server {

/// One prepared statement. Values reach SQL only by being bound here.
class Statement final {
public:
    Statement(sqlite3* connection, std::string_view sql);

    /// Each binds the next parameter.
    void bind(std::int64_t number);
    void bind(std::string_view text);

    /// Moves to the next row; false when there is none.
    bool step();
    std::int64_t int64(int column) const;
    int number(int column) const { return static_cast<int>(int64(column)); }
    std::string text(int column) const;

private:
    void check(int result) const;

    sqlite3* connection_;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
    int bound_ = 0;
};

/// A SQLite connection whose commits are on the disk when they return. Every failure throws
/// `std::runtime_error`; a damaged file, found on opening or later, is named in its message.
class Database final {
public:
    /// An empty path gives a database in memory. A new file is readable by its owner alone.
    explicit Database(const std::filesystem::path& file);

    template <class... Values>
    Statement query(std::string_view sql, const Values&... values) {
        Statement statement(connection_.get(), sql);
        (statement.bind(values), ...);
        return statement;
    }

    /// Returns the number of rows changed.
    template <class... Values>
    int run(std::string_view sql, const Values&... values) {
        query(sql, values...).step();
        return changes();
    }

    /// The first column of the first row, or 0 when there is no row.
    template <class... Values>
    std::int64_t scalar(std::string_view sql, const Values&... values) {
        auto statement = query(sql, values...);
        return statement.step() ? statement.int64(0) : 0;
    }

    /// Runs several statements that take no values.
    void runScript(const char* sql);
    int lastInsertedId() const;

private:
    friend class Transaction;

    int changes() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

/// Undoes everything done during its life, unless it is committed.
class Transaction final {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    Database& database_;
};

}  // namespace emberlyn::local_server

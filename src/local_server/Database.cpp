/*
 * Wraps one SQLite connection and turns failing result codes into exceptions. Database::query
 * compiles a Statement, binds the values from left to right and hands it back to be stepped; the
 * Statement keeps the connection only to read errors from it. A Transaction brackets such calls
 * between BEGIN and COMMIT, and rolls back when it is left early.
 */
#include "local_server/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <fmt/core.h>

#include <stdexcept>

namespace emberlyn::local_server {
namespace {

/// How long to wait for another process that uses the same file.
constexpr int kBusyMilliseconds = 5000;

/// Says which file it is and how to start afresh, and leaves the file to its owner.
std::runtime_error damaged(const std::filesystem::path& file, const char* why) {
    return std::runtime_error(
        fmt::format("the database {} is damaged ({}); move the folder {} elsewhere to start "
                    "afresh with an empty one",
                    file.string(), why, file.parent_path().string()));
}

// Must follow the failed call directly, because code and message are read from the connection's
// latest error. The mask keeps the low byte, so an extended code such as 267 (256 + 11) still
// counts as 11, SQLITE_CORRUPT.
[[noreturn]] void fail(sqlite3* connection) {
    const int code = sqlite3_errcode(connection) & 0xff;
    const char* file = sqlite3_db_filename(connection, "main");
    if ((code == SQLITE_CORRUPT || code == SQLITE_NOTADB) && file && *file) {
        throw damaged(file, sqlite3_errmsg(connection));
    }
    throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection));
}

}  // namespace

Statement::Statement(sqlite3* connection, std::string_view sql)
    : connection_(connection), statement_(nullptr, sqlite3_finalize) {
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &prepared,
                             nullptr));
    statement_.reset(prepared);
}

void Statement::bind(std::int64_t number) {
    check(sqlite3_bind_int64(statement_.get(), ++bound_, number));
}

// SQLITE_TRANSIENT makes SQLite copy the text, since the caller's string may be gone when the
// statement is stepped.
void Statement::bind(std::string_view text) {
    // A null pointer would bind NULL instead of the empty text.
    check(sqlite3_bind_text64(statement_.get(), ++bound_, text.empty() ? "" : text.data(),
                              text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

bool Statement::step() {
    const int result = sqlite3_step(statement_.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) fail(connection_);
    return result == SQLITE_ROW;
}

std::int64_t Statement::int64(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

std::string Statement::text(int column) const {
    // Asked for before the length, so that the length is that of the UTF-8 form. A NULL value
    // gives a null pointer and length 0, hence an empty string.
    const auto* bytes = sqlite3_column_text(statement_.get(), column);
    return {bytes, bytes + sqlite3_column_bytes(statement_.get(), column)};
}

void Statement::check(int result) const {
    if (result != SQLITE_OK) fail(connection_);
}

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close_v2) {
    if (!file.empty()) {
        // SQLite gives its journal files the permissions of this one.
        const int created = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (created >= 0) ::close(created);
    }
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &opened);
    // Owned before the result is checked: a failed open usually still yields a handle, which holds
    // the message and has to be closed.
    connection_.reset(opened);
    if (result != SQLITE_OK) fail(opened);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
    runScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
    // Damage is told at the start, not in the middle of a game by the first request that meets it.
    if (!file.empty()) {
        // Stops at the first problem; a sound file gives the single row "ok".
        auto check = query("PRAGMA quick_check(1)");
        if (check.step() && check.text(0) != "ok") {
            throw damaged(file, sqlite3_errstr(SQLITE_CORRUPT));
        }
    }
}

void Database::runScript(const char* sql) {
    if (sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        fail(connection_.get());
    }
}

int Database::lastInsertedId() const {
    return static_cast<int>(sqlite3_last_insert_rowid(connection_.get()));
}

int Database::changes() const {
    return sqlite3_changes(connection_.get());
}

Transaction::Transaction(Database& database) : database_(database) {
    // IMMEDIATE takes the write lock now, so that a transaction that reads first cannot fail later
    // because another process wrote in between.
    database_.runScript("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    sqlite3* connection = database_.connection_.get();
    // Autocommit is off only while a transaction is open, so nothing is rolled back after a
    // successful commit.
    if (!sqlite3_get_autocommit(connection)) {
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Transaction::commit() {
    database_.runScript("COMMIT");
}

}  // namespace emberlyn::local_server

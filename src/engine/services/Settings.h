#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Value.h"
#include "engine/services/Files.h"

namespace emberlyn {

/// Small values that last between launches, in one owner-only file of the data folder. A missing
/// key reads "", 0 or false. Every change is written at once; false means that the write failed.
class Settings final {
public:
    static Settings& sharedInstance();

    bool contains(std::string_view key) { return values().contains(key); }
    /// Whether `key` holds a text, and not a number or a flag that would read as one.
    bool isString(std::string_view key) { return values()[key].isString(); }
    /// Whether `key` holds a whole number, and not a text of digits.
    bool isInteger(std::string_view key) { return values()[key].isInteger(); }
    std::string getString(std::string_view key) { return values()[key].asString(); }
    int getInt(std::string_view key) { return values()[key].asInt(); }
    std::int64_t getInt64(std::string_view key) { return values()[key].asInt64(); }
    bool getBool(std::string_view key) { return values()[key].asBool(); }

    bool setString(std::string_view key, const std::string& value) { return set(key, value); }
    bool setInt(std::string_view key, std::int64_t value) { return set(key, value); }
    bool setBool(std::string_view key, bool value) { return set(key, value); }

    /// Makes sure that everything has reached the disk.
    bool flush();

    /// Where the values of the current data folder are kept.
    static std::string path();

private:
    Dictionary& values();
    bool set(std::string_view key, Value value);
    bool save(Files::Durability durability);

    std::string loadedFrom_;
    Dictionary values_;
    bool unwritten_ = false;
    bool unsynced_ = false;
};

}  // namespace emberlyn

#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/Log.h"
#include "engine/base/Value.h"

/// What the tables of enemy skills and of preemptive skills have in common.
namespace emberlyn::skill_table {

/// Reads one key of an entry into `field`; false when it is missing.
template <class T>
bool read(const Value& entry, std::string_view key, T& field) {
    const Value& value = entry[key];
    if constexpr (std::is_same_v<T, std::string>) {
        field = value.asString();
    } else if constexpr (std::is_same_v<T, bool>) {
        field = value.asBool();
    } else if constexpr (std::is_same_v<T, float>) {
        field = value.asFloat();
    } else {
        field = static_cast<T>(value.asInt());
    }
    return !value.isNull();
}

/// The entries of `table` up to the first bad one, each of the class that `make` gives for its
/// type.
template <class Skill>
auto load(const Value& table, std::unique_ptr<Skill> (*make)(const std::string& type)) {
    std::map<std::string, std::unique_ptr<Skill>> skills;
    for (const auto& [name, entry] : table.asDictionary()) {
        auto skill = make(entry["type"].asString());
        if (!skill->parse(entry)) {
            logWarning("The skill {} lacks a key, so its table ends there", name);
            break;
        }
        skills[name] = std::move(skill);
    }
    return skills;
}

}  // namespace emberlyn::skill_table

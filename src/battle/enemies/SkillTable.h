#pragma once

#include <map>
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

/// A set of handlers for `std::visit`, one lambda for each kind of skill.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

// Spelt out for clang 14, which does not yet deduce the handlers of an aggregate by itself.
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

/// The entries of `table` up to the first bad one.
template <class Skill>
std::map<std::string, Skill> load(const Value& table) {
    std::map<std::string, Skill> skills;
    for (const auto& [name, entry] : table.asDictionary()) {
        Skill skill;
        if (!skill.parse(entry)) {
            logWarning("The skill {} lacks a key, so its table ends there", name);
            break;
        }
        skills[name] = std::move(skill);
    }
    return skills;
}

}  // namespace emberlyn::skill_table

#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/APIObject.h"

namespace emberlyn {

// Each is false unless the value has exactly the type asked for: 3.0 and "3" are no ints.
bool parseValue(int& out, const rapidjson::Value& value);
bool parseValue(std::string& out, const rapidjson::Value& value);
bool parseValue(APIObject& out, const rapidjson::Value& value);

/// Replaces the list with the array's elements, up to the first bad one.
template <class T>
bool parseArray(std::vector<T>& list, const rapidjson::Value& value);

template <class T>
bool parseValue(std::vector<T>& out, const rapidjson::Value& value) {
    return parseArray(out, value);
}

template <class T>
bool parseArray(std::vector<T>& list, const rapidjson::Value& value) {
    if (!value.IsArray()) return false;
    list.clear();
    list.reserve(value.Size());
    for (const rapidjson::Value& element : value.GetArray()) {
        if (!parseValue(list.emplace_back(), element)) {
            list.pop_back();
            return false;
        }
    }
    return true;
}

/// Strict, typed access to the keys of one JSON object. Only the parsers' .cpp files include this.
class JsonObject final {
public:
    explicit JsonObject(const rapidjson::Value& object) : object_(object) {}

    /// Null when the key is missing.
    const rapidjson::Value* find(std::string_view key) const;

    /// Reads an int, a text, a record, or a list of any of these.
    template <class T>
    bool read(std::string_view key, T& out) const {
        const rapidjson::Value* value = find(key);
        return value && parseValue(out, *value);
    }

    bool readDate(std::string_view key, std::int64_t& out) const;
    /// The empty text gives 0.
    bool readDateOrEmpty(std::string_view key, std::int64_t& out) const;

private:
    const rapidjson::Value& object_;
    /// Keys mostly come in the order in which they are read, so a search starts after the last hit.
    mutable rapidjson::SizeType next_ = 0;
};

}  // namespace emberlyn

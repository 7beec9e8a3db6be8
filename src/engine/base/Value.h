#pragma once

#include <any>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/Ref.h"

namespace emberlyn {

class Value;
using Array = std::vector<Value>;

/// Values by key, in the order in which they were added.
class Dictionary final {
public:
    using Entry = std::pair<std::string, Value>;

    Dictionary();
    Dictionary(std::initializer_list<Entry> entries);

    bool contains(std::string_view key) const { return find(key) != nullptr; }
    const Value* find(std::string_view key) const;
    /// The null value when the key is missing.
    const Value& operator[](std::string_view key) const;
    void set(std::string_view key, Value value);
    void erase(std::string_view key);

    bool empty() const;
    std::size_t size() const;
    std::vector<Entry>::const_iterator begin() const;
    std::vector<Entry>::const_iterator end() const;

private:
    std::vector<Entry> entries_;
};

/// What property lists and notifications carry. Reading never fails: text converts to numbers and
/// booleans, and anything else reads as 0, false, "" or an empty collection.
class Value final {
public:
    Value() = default;
    Value(bool value) : data_(value) {}
    template <class T>
    requires(std::is_integral_v<T> || std::is_enum_v<T>) Value(T value)
        : data_(static_cast<std::int64_t>(value)) {}
    Value(double value) : data_(value) {}
    Value(std::string value) : data_(std::move(value)) {}
    Value(const char* value) : data_(std::string(value)) {}
    Value(Array value) : data_(std::move(value)) {}
    Value(Dictionary value) : data_(std::move(value)) {}
    /// A node or another counted object, which the value keeps alive.
    template <std::derived_from<RefCounted> T>
    Value(T* object) : Value(holding(Ref<RefCounted>(object))) {}
    template <class T>
    Value(const Ref<T>& object) : Value(object.get()) {}
    /// A copy of anything else, for a notification; read it back with `held`.
    template <class T>
    static Value holding(T payload) {
        Value value;
        value.data_.emplace<Held>().payload = std::move(payload);
        return value;
    }

    bool isNull() const { return std::holds_alternative<std::monostate>(data_); }
    bool isBool() const { return std::holds_alternative<bool>(data_); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(data_); }
    bool isReal() const { return std::holds_alternative<double>(data_); }
    bool isString() const { return std::holds_alternative<std::string>(data_); }
    bool isArray() const { return std::holds_alternative<Array>(data_); }
    bool isDictionary() const { return std::holds_alternative<Dictionary>(data_); }

    /// Text is true unless it is "", "0" or "false".
    bool asBool() const;
    /// Text gives the number that it starts with, so "1.5" is the integer 1.
    int asInt() const;
    std::int64_t asInt64() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    double asDouble() const;
    std::string asString() const;
    const Array& asArray() const;
    const Dictionary& asDictionary() const;
    /// Short for asDictionary()[key].
    const Value& operator[](std::string_view key) const { return asDictionary()[key]; }

    /// Each is null when the value holds something else.
    template <class T>
    const T* held() const {
        const auto* box = std::get_if<Held>(&data_);
        return box ? std::any_cast<T>(&box->payload) : nullptr;
    }

private:
    struct Held {
        std::any payload;
    };

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Dictionary, Held>
        data_;
};

}  // namespace emberlyn

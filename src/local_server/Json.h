#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace emberlyn::local_server {

/// A JSON object, written member by member.
class Json final {
public:
    Json() = default;
    /// An object again from what `members` gave.
    static Json fromMembers(std::string members);

    template <class T>
    Json& set(std::string_view key, const T& value) {
        beginMember(key);
        write(value);
        return *this;
    }
    /// A time as a date text; 0, for none, as the empty text.
    Json& setDate(std::string_view key, std::int64_t time);
    Json& merge(const Json& other);

    /// The text without its braces.
    const std::string& members() const { return members_; }
    std::string text() const { return "{" + members_ + "}"; }

private:
    void beginMember(std::string_view key);
    void write(int number);
    void write(std::string_view text);
    void write(const Json& object);

    template <class T>
    void write(const std::vector<T>& list) {
        members_ += '[';
        for (const T& element : list) {
            if (&element != list.data()) members_ += ',';
            write(element);
        }
        members_ += ']';
    }

    std::string members_;
};

}  // namespace emberlyn::local_server

#pragma once

#include <type_traits>

namespace emberlyn {

inline constexpr int kNoTag = -1;

/// The number by which a node or an action is found again: an integer, or any enumerator.
struct Tag {
    int value;

    template <class T>
    requires(std::is_integral_v<T> || std::is_enum_v<T>) constexpr Tag(T tag)
        : value(static_cast<int>(tag)) {}
};

}  // namespace emberlyn

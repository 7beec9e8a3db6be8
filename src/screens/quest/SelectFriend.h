#pragma once

#include <cstdint>
#include <string>

#include "ui/BaseUI.h"

namespace emberlyn {

/// The choice of a helper.
// TODO: build the screen; so far there is only the cache, which a lost battle clears.
class SelectFriend final : public BaseUI {
public:
    static void clearCache() {
        timestamp = 0;
        responseString.clear();
    }

    static inline std::int64_t timestamp = 0;
    static inline std::string responseString;
};

}  // namespace emberlyn

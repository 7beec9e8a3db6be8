#pragma once

#include <string>

#include "net/APIObject.h"

namespace emberlyn {

/// A content package and where to fetch it.
struct DownloadImageZipInfo final : APIObject {
    bool parse(const JsonObject& json) override;

    int batch_id = 0;
    int version = 0;
    std::string zip_link;
};

}  // namespace emberlyn

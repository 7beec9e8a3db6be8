#pragma once

#include <string>
#include <vector>

#include "net/APIResponse.h"
#include "net/records/DownloadImageZipInfo.h"
#include "net/records/MonsterRecords.h"

namespace emberlyn {

// These two need no account. They carry the reduced envelope, and their list whatever the status.

/// Lists the content packages.
struct GetMonsterDownloadZip final : APIResponse {
    static std::string getAPI();
    bool parse(const JsonObject& json) override;

    std::vector<DownloadImageZipInfo> downloadZipList;
};

/// Lists every monster kind.
struct GetMonsterMasterList final : APIResponse {
    static std::string getAPI();
    bool parse(const JsonObject& json) override;

    std::vector<MonsterBasicInfo> monsterMasterList;
};

}  // namespace emberlyn

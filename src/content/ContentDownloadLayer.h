#pragma once

#include <vector>

#include "net/records/DownloadImageZipInfo.h"
#include "ui/BaseUI.h"

namespace emberlyn {

/// Downloads the content packages and the master list, as a child of the title screen.
// TODO: build the screen; so far it only gives the title screen something to open.
class ContentDownloadLayer final : public BaseUI {
public:
    static Ref<ContentDownloadLayer> create(const std::vector<DownloadImageZipInfo>& /*packages*/,
                                            const std::string& /*masterVersion*/,
                                            int /*stepsDone*/) {
        return createNode<ContentDownloadLayer>();
    }
    /// Whether the image folder is missing or holds no content.
    static bool isNothingUnpacked() { return false; }
};

}  // namespace emberlyn

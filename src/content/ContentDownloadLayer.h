#pragma once

#include <functional>
#include <list>
#include <string>
#include <vector>

#include "content/CustomAssetsManager.h"
#include "net/records/DownloadImageZipInfo.h"
#include "ui/BaseUI.h"

namespace emberlyn {

class Label;
class ProgressBar;

/// Downloads the packages whose version has changed, one after the other, and then the master
/// list. It lies over the screen that opened it, to which it hands back when it is done.
class ContentDownloadLayer final : public BaseUI, public CustomAssetsManagerDelegateProtocol {
public:
    /// What the screen underneath does next.
    struct Handoff {
        /// Everything is stored, and this screen has removed itself.
        std::function<void()> onReady;
        /// The player asks again after a package failed, or after the server handed down another
        /// master list than an answer had named: the list of packages is to be fetched anew and
        /// this screen replaced by one that goes on from `steps` done.
        std::function<void(int steps)> onRetry;
    };

    /// `stepOffset` counts the packages that screens before a retry have finished.
    static Ref<ContentDownloadLayer> create(const std::vector<DownloadImageZipInfo>& packages,
                                            const std::string& masterVersion, int stepOffset,
                                            Handoff handoff = {}) {
        return createNode<ContentDownloadLayer>(packages, masterVersion, stepOffset,
                                                std::move(handoff));
    }
    /// An answer has named another master list than the stored one, `version`. The download that
    /// follows judges it: a server that hands that version down was honest about a new list, one
    /// that hands another contradicts itself, and the player is told and may retry.
    static void noteOutdatedBy(const std::string& version);
    bool init(const std::vector<DownloadImageZipInfo>& packages, const std::string& masterVersion,
              int stepOffset, Handoff handoff);

    /// Whether the image folder is missing or holds no content.
    static bool isNothingUnpacked();
    /// Blocks until the package under way has been unpacked or has failed.
    void waitForWorker();

    void onEnter() override;
    void onExit() override;
    void onError(CustomAssetsManager::ErrorCode code) override;
    void onProgress(int percent) override;
    void onSuccess(int index) override;

private:
    void buildBox();
    void buildRetryButton();
    void showState(bool failed);
    void showError(const char* titleKey, const char* descriptionKey);
    void showSteps(float shareOfCurrent);
    void updateDisplayPercentage(float percent);

    void startNextStep();
    void onClickRetry();
    void removeAllImageKeys();
    void onAPIGetMonsterListResponse(const JSONRequestData& request, const std::string& error,
                                     const std::string& body);
    void storeMasterList(const std::string& body);

    std::vector<DownloadImageZipInfo> packages_;
    /// One for each package still to fetch, the current one first.
    std::list<CustomAssetsManager> pending_;
    std::list<CustomAssetsManager> finished_;
    std::string masterVersion_;
    int stepOffset_ = 0;
    Handoff handoff_;
    /// The stored master list is not the one that the answer before the download named.
    bool contradicted_ = false;

    ProgressBar* bar_ = nullptr;
    Label* percentage_ = nullptr;
    Label* errorTitle_ = nullptr;
    Label* errorDescription_ = nullptr;
    std::vector<Label*> progressTexts_;
    MenuItem* retryButton_ = nullptr;
    ShadowLabelTTF* retryCaption_ = nullptr;
};

}  // namespace emberlyn

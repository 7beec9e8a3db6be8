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
        /// The player asks again after a package failed, or after `createMismatched`: the list of
        /// packages is to be fetched anew and this screen replaced by one that goes on from
        /// `steps` done.
        std::function<void(int steps)> onRetry;
    };

    /// `stepOffset` counts the packages that screens before a retry have finished.
    static Ref<ContentDownloadLayer> create(const std::vector<DownloadImageZipInfo>& packages,
                                            const std::string& masterVersion, int stepOffset,
                                            Handoff handoff = {}) {
        return createNode<ContentDownloadLayer>(packages, masterVersion, stepOffset,
                                                std::move(handoff));
    }
    /// Fetches nothing, and tells at once that the content just stored is not the one that the
    /// server logs in with; Retry starts over.
    static Ref<ContentDownloadLayer> createMismatched(Handoff handoff);
    /// Whether a download has been completed in this launch and an answer since has named another
    /// master list than the one it stored, before any answer named that one. Downloading again
    /// would most likely bring the same list back, round after round, so the player is told and
    /// may retry.
    static bool isOutdatedAfterDownload();
    /// An answer has found the stored master list outdated; `version` is the one it names.
    static void noteOutdatedBy(const std::string& version);
    /// An answer has named the stored master list: the server agrees with the download, so a
    /// later answer that names another one brings a new version, to be downloaded.
    static void noteUpToDate();
    /// Forgets what the downloads of an earlier launch found.
    static void startLaunch();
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
    bool mismatched_ = false;

    ProgressBar* bar_ = nullptr;
    Label* percentage_ = nullptr;
    Label* errorTitle_ = nullptr;
    Label* errorDescription_ = nullptr;
    std::vector<Label*> progressTexts_;
    MenuItem* retryButton_ = nullptr;
    ShadowLabelTTF* retryCaption_ = nullptr;
};

}  // namespace emberlyn

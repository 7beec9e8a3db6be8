/*
 * Brings the pictures and the monster master list up to date, one step at a time. init queues the
 * packages whose stored version differs, and startNextStep runs the front one; onSuccess moves it
 * to finished_ and calls startNextStep again, until the queue is empty and the master list is
 * requested. Once that list is stored, the layer removes itself and calls onReady. Failures end in
 * showError, whose Retry button either asks for the list again or hands over to onRetry.
 */
#include "content/ContentDownloadLayer.h"

#include <filesystem>
#include <optional>
#include <utility>

#include "content/ImageFolder.h"
#include "data/MonsterMasterList.h"
#include "data/SettingsKeys.h"
#include "engine/base/LaunchMemory.h"
#include "engine/graphics/TextureCache.h"
#include "engine/services/Settings.h"
#include "engine/widgets/ProgressBar.h"
#include "net/actions/ContentActions.h"
#include "platform/Velmora.h"
#include "ui/AppUpdatePopup.h"
#include "ui/Toolkit.h"

namespace emberlyn {
namespace {

constexpr int kConnectionTimeout = 10;

std::string versionKeyOf(const DownloadImageZipInfo& package) {
    return setting::kImageZipBatchPrefix + iToS(package.batch_id);
}

// The flush follows each value at once, so that a version already recorded is not lost if the app
// ends during a later step.
void storeAndFlush(const std::string& key, const std::string& value) {
    Settings::sharedInstance().setString(key, value);
    Settings::sharedInstance().flush();
}

/// The master list's version that an answer named against the stored one, until a download has
/// stored a version and judged it. The game starts over on a new title screen many times in one
/// launch, so no screen can keep it.
std::optional<std::string>& namedVersion() {
    return launchMemory<std::optional<std::string>, ContentDownloadLayer>();
}

}  // namespace

// The note outlives this layer and is read and cleared in storeMasterList.
void ContentDownloadLayer::noteOutdatedBy(const std::string& version) {
    namedVersion() = version;
}

bool ContentDownloadLayer::init(const std::vector<DownloadImageZipInfo>& packages,
                                const std::string& masterVersion, int stepOffset, Handoff handoff) {
    if (!BaseUI::init()) return false;
    packages_ = packages;
    masterVersion_ = masterVersion;
    stepOffset_ = stepOffset;
    handoff_ = std::move(handoff);
    std::error_code ignored;
    // With the error code given, a failure is ignored here instead of being thrown.
    std::filesystem::create_directory(ImageFolder::path(), ignored);
    for (int index = 0; index < std::ssize(packages_); ++index) {
        const DownloadImageZipInfo& package = packages_[index];
        // Versions are compared as text for equality, so a lower number also counts as a change. A
        // package without a matching entry is fetched.
        if (Settings::sharedInstance().getString(versionKeyOf(package)) != iToS(package.version)) {
            // The index refers to packages_, which keeps its order, so it stays valid while
            // pending_ shrinks.
            pending_.emplace_back(package.zip_link, *this, index, kConnectionTimeout);
        }
    }

    blockTouches(true)->setTouchPriority(kMenuTouchPriority - 1);
    buildBox();
    buildRetryButton();
    showState(false);

    ImageFolder::putFirstInSearchPaths();
    CustomAssetsManager::removeTemporaryFiles();
    startNextStep();
    return true;
}

bool ContentDownloadLayer::isNothingUnpacked() {
    return ImageFolder::isEmpty();
}

void ContentDownloadLayer::waitForWorker() {
    // Only the front package can have been started, as startNextStep never touches the others.
    if (!pending_.empty()) pending_.front().waitForWorker();
}

void ContentDownloadLayer::onEnter() {
    BaseUI::onEnter();
    Velmora::deviceKeepScreenOn(true);
}

void ContentDownloadLayer::onExit() {
    BaseUI::onExit();
    Velmora::deviceKeepScreenOn(false);
}

void ContentDownloadLayer::buildBox() {
    Sprite* box = placePicture(this, "login_contentUpdate_bg.png");
    const Point centre = box->getContentSize().center();
    const auto addLine = [&](const std::string& text, float size, float height, float rise) {
        return placeAt(box,
                       Label::create(text, "", size, {box->getWidth(), height}, HAlign::Center,
                                     VAlign::Center),
                       centre + Point(0, rise));
    };
    // Progress and error texts share the same box and partly the same space; showState makes one
    // group visible at a time.
    progressTexts_ = {addLine(getStringWithKey("Update"), 40, 50, 90),
                      addLine(getStringWithKey("Loading"), 30, 50, 45)};
    errorTitle_ = addLine("", 30, 45, 100);

    // The track's width also sets the width of the paragraphs below.
    const float trackWidth = placePicture(box, "login_contentUpdate_loadingBarBg.png")->getWidth();
    bar_ = place(box, ProgressBar::create("login_contentUpdate_loadingBar.png"));
    percentage_ = addLine("0%", 30, 50, 0);

    const auto addParagraph = [&](const std::string& text, float size, float rise) {
        return placeAt(box, Label::create(text, "", size, {trackWidth, 100}, HAlign::Left),
                       centre + Point(0, rise));
    };
    errorDescription_ = addParagraph("", 23, 35);
    progressTexts_.push_back(addParagraph(getStringWithKey("Data_Download_WIFI_WARNING"), 25, -85));
}

void ContentDownloadLayer::buildRetryButton() {
    Menu* menu = addChild(Menu::create());
    menu->setTouchPriority(kMenuTouchPriority - 2);
    retryButton_ = placeAt(menu,
                           pictureButton(style::kShortButton, kNoTag,
                                         handler(this, &ContentDownloadLayer::onClickRetry)),
                           getContentSize().center() - Point(0, 75));
    retryCaption_ = place(retryButton_, captionLabel("", 30));
}

void ContentDownloadLayer::showState(bool failed) {
    for (Label* text : progressTexts_) text->setOpacity(failed ? 0 : 255);
    for (Node* node : std::array<Node*, 3>{errorTitle_, errorDescription_, retryButton_})
        node->setOpacity(failed ? 255 : 0);
    // Opacity 0 only hides the button, so it is disabled as well while the download runs.
    retryButton_->setEnabled(failed);
    retryCaption_->setString(failed ? getStringWithKey("Retry") : "");
}

void ContentDownloadLayer::showError(const char* titleKey, const char* descriptionKey) {
    errorTitle_->setString(getStringWithKey(titleKey));
    errorDescription_->setString(getStringWithKey(descriptionKey));
    showState(true);
}

// The master list is the last step, so the packages alone never fill the bar.
void ContentDownloadLayer::showSteps(float shareOfCurrent) {
    // Steps completed before this layer count as done through stepOffset_. With two packages
    // pending and no offset, half of the first gives 0.5 / 3, shown as 16%; once it is finished, 1
    // / 3 shows 33%.
    const float done = finished_.size() + stepOffset_;
    updateDisplayPercentage((done + shareOfCurrent) / (done + pending_.size() + 1) * 100);
}

void ContentDownloadLayer::updateDisplayPercentage(float percent) {
    if (bar_) bar_->setPercentage(percent);
    percentage_->setString(iToS(static_cast<int>(percent)) + "%");
}

void ContentDownloadLayer::startNextStep() {
    showSteps(0);
    // The next package starts only after the current one has reported success, so downloads never
    // overlap.
    if (!pending_.empty()) return pending_.front().update();
    JSONManager::send(this, GetMonsterMasterList::getAPI(),
                      &ContentDownloadLayer::onAPIGetMonsterListResponse,
                      JSONManager::Indicator::None);
}

void ContentDownloadLayer::onProgress(int percent) {
    showSteps(percent / 100.0f);
}

void ContentDownloadLayer::onError(CustomAssetsManager::ErrorCode) {
    showError("Connection_Error", "Unable_to_connect_to_internet");
}

void ContentDownloadLayer::onSuccess(int index) {
    // One invalid image discards everything: the versions of all packages are cleared before the
    // images go, so no stored version vouches for a missing picture. The layer then leaves without
    // calling either handoff.
    if (!ImageFolder::areAllImagesValid()) {
        removeAllImageKeys();
        ImageFolder::removeAllImages();
        removeFromParent();
        return;
    }
    // Recorded only after the images passed the check, so a package that failed is queued again
    // next time.
    storeAndFlush(versionKeyOf(packages_[index]), iToS(packages_[index].version));
    // Splicing moves the list node itself, so the package object is neither copied nor destroyed.
    finished_.splice(finished_.end(), pending_, pending_.begin());
    startNextStep();
}

void ContentDownloadLayer::removeAllImageKeys() {
    for (const auto& package : packages_) storeAndFlush(versionKeyOf(package), "");
}

void ContentDownloadLayer::onClickRetry() {
    showState(false);
    // With no package pending only the master list failed, and it can be requested again from
    // here.
    if (pending_.empty() && !contradicted_) return startNextStep();
    // After a contradiction the whole download starts over.
    const int steps = contradicted_ ? 0 : static_cast<int>(finished_.size()) + stepOffset_;
    if (handoff_.onRetry) handoff_.onRetry(steps);
}

void ContentDownloadLayer::onAPIGetMonsterListResponse(const JSONRequestData&,
                                                       const std::string& error,
                                                       const std::string& body) {
    GetMonsterMasterList answer;
    // The checks run from the outside in: connection, readable answer, server status, app version,
    // then the request's own success. Each one returns, so only an answer that passes them all
    // reaches storage.
    if (!error.empty()) return showError("Connection_Error", "Unable_to_connect_to_internet");
    if (!parseAnswer(answer, error, body).empty())
        return showError("Connection_Error", "Unable_to_connect_to_server");
    if (answer.server_status != 1)
        return showError("Maintenance", "Our_server_is_under_maintenance");
    if (isAppOutdated(answer)) {
        // The update popup takes the place of the whole download display, and no further step is
        // started.
        removeAllChildren();
        showPopup(AppUpdatePopup::create(this, answer.download_link));
        return;
    }
    if (!answer.succeeded()) return showError("Connection_Error", "Unable_to_connect_to_server");
    takeServerClock(answer);
    storeMasterList(body);
}

void ContentDownloadLayer::storeMasterList(const std::string& body) {
    // The version is written only after the list itself was saved. The other way round, a failed
    // save would leave a new version beside an old list.
    if (!MonsterMasterList::storeMasterListStringData(body))
        return showError("Connection_Error", "Unable_to_save_data");
    storeAndFlush(setting::kMonsterMasterVersion, masterVersion_);
    MonsterMasterList::sharedList().updateListInfo();
    // A picture that was loaded earlier in this run may just have been replaced.
    TextureCache::sharedInstance().removeUnusedTextures();
    updateDisplayPercentage(100);
    // A server that hands down another list than its answer named contradicts itself. Downloading
    // again at once would most likely bring the same list back, round after round.
    const std::optional<std::string> named = std::exchange(namedVersion(), std::nullopt);
    contradicted_ = named && *named != masterVersion_;
    if (contradicted_) return showError("Connection_Error", "Unable_to_connect_to_server");
    runAction(act::after(1, [this] {
        // The callback is copied first, because removal can destroy this layer together with
        // handoff_.
        const auto onReady = handoff_.onReady;
        removeFromParent();
        if (onReady) onReady();
    }));
}

}  // namespace emberlyn

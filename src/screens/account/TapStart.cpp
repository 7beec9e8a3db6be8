/*
 * Leads a tap on the title screen through a chain of conditions: the terms agreed to, a content
 * version stored, the monster list present, an account on the device. A condition that holds
 * passes control to the next; otherwise a popup, a download or another screen takes over, and the
 * popup's or download's callback picks the chain up again. The settings record what is done, so a
 * later tap does not repeat it. The chain ends in the automatic login, whose answer LoginScreen
 * handles. The banner is fetched independently and opens its own link.
 */
#include "screens/account/TapStart.h"

#include "data/MonsterMasterList.h"
#include "data/SettingsKeys.h"
#include "data/StoredAccount.h"
#include "engine/services/Settings.h"
#include "net/actions/ContentActions.h"
#include "net/actions/LoginActions.h"
#include "platform/Velmora.h"
#include "screens/account/SelectUser.h"
#include "ui/AppUpdatePopup.h"
#include "ui/RetryConnectionPopup.h"
#include "ui/Toolkit.h"
#include "ui/WebViewPopup.h"

namespace emberlyn {
namespace {

enum Button { kWholeScreen = 0, kBanner = 1 };
constexpr int kDownloadScreenTag = 1;
constexpr int kTermsPopupTag = 0;
constexpr std::size_t kLongestBannerLink = 200;
/// Behind every popup, even one that was shown before the banner arrived: among equal priorities
/// the receiver that came last is asked first. The banner still comes before the screen's button.
constexpr int kScreenTouchPriority = kMenuTouchPriority + 1;

void placeBehindPopups(Node* parent, const Ref<MenuItem>& button, Point position) {
    Menu* menu = parent->addChild(Menu::create());
    menu->setTouchPriority(kScreenTouchPriority);
    placeAt(menu, button, position);
}

std::string stored(const char* key) {
    return Settings::sharedInstance().getString(key);
}

// Flushed at once, so that an agreement or a cleared version is not lost if the app ends soon
// afterwards.
void store(const std::string& key, const std::string& value) {
    Settings::sharedInstance().setString(key, value);
    Settings::sharedInstance().flush();
}

}  // namespace

// The connection is reference counted and may outlive the screen; without this a late picture
// would be delivered to a destroyed delegate.
TapStart::~TapStart() {
    if (bannerConnection_) bannerConnection_->delegate = nullptr;
}

bool TapStart::init() {
    if (!BaseUI::init("bg_logo.png")) return false;
    setBgMusic(kMusic);

    placePicture(this, "word_taptostart.png", 0.5, 0.2)
        ->runAction(act::repeatForever(
            act::sequence(act::fadeOut(0.5f), act::fadeIn(0.5f), act::delay(0.5f))));
    const auto anywhere = CustomMenuItemSprite::create(
        nullptr, handler(this, &TapStart::onButtonPressed), kWholeScreen);
    // The item has no picture to take a size from, so the area that reacts to a tap is set by
    // hand.
    anywhere->setContentSize(getContentSize());
    placeBehindPopups(this, anywhere, getContentSize().center());

    addAccountLine();
    addVersionLine();
    // Made before the request, because the arriving picture is put into this node.
    bannerHolder_ = addChild(Node::create());
    requestBanner();
    return true;
}

void TapStart::addAccountLine() {
    const std::string gameId = stored(setting::kGameId);
    if (gameId.empty()) return;
    place(this, numberLabel(" ID : " + iToFS(sToI(gameId)), 28), 0, 1, anchor::kTopLeft);
}

void TapStart::requestBanner() {
    const std::string link = stored(setting::kBannerImageLink);
    // Both links are needed: a picture that leads nowhere is not even fetched.
    if (link.empty() || stored(setting::kBannerRedirectLink).empty()) return;
    bannerConnection_ = ImageConnection::create(link.substr(0, kLongestBannerLink));
    bannerConnection_->delegate = this;
    bannerConnection_->startDownload();
}

void TapStart::imageConnectionDidFinishLoadingWithTexture(const Ref<Texture>& texture,
                                                          ImageConnection*) {
    const auto picture = Sprite::createWithTexture(texture);
    // A texture that yields no sprite leaves the title screen as it is, without a banner.
    if (!picture) return;
    const auto banner =
        CustomMenuItemSprite::create(picture, handler(this, &TapStart::onButtonPressed), kBanner);
    banner->setAnchorPoint(anchor::kBottomLeft);
    placeBehindPopups(bannerHolder_, banner, {});
}

void TapStart::onButtonPressed(Node* button) {
    // With nothing unpacked on the device, a stored version would make continueAfterTerms skip the
    // download, so it is cleared before the chain starts.
    if (ContentDownloadLayer::isNothingUnpacked()) store(setting::kMonsterMasterVersion, "");

    if (tagOf(button) == kBanner) {
        const std::string link = stored(setting::kBannerRedirectLink);
        // The file's name is compared as the version, so a new terms file asks even players who
        // agreed to an older one.
        if (!link.empty()) Velmora::openURLWithAddressStr(link);
    } else if (stored(setting::kTermsAgreedVersion) != kTermsFile) {
        showPopup(WebViewPopup::createTNCPopup(this, getStringWithKey("TNC_title"), kTermsFile),
                  kTermsPopupTag);
    } else {
        continueAfterTerms();
    }
}

void TapStart::didDismissWithButtonIndex(Node* popup, Node* button) {
    // Any other button just closes the popup without storing anything, and the next tap asks
    // again.
    if (tagOf(popup) == kTermsPopupTag && tagOf(button) == WebViewPopup::kAgree) {
        store(setting::kTermsAgreedVersion, kTermsFile);
        continueAfterTerms();
    }
    LoginScreen::didDismissWithButtonIndex(popup, button);
}

void TapStart::continueAfterTerms() {
    if (stored(setting::kMonsterMasterVersion).empty()) {
        downloadContent();
    } else {
        startAction();
    }
}

void TapStart::downloadContent() {
    sendRequest(GetMonsterDownloadZip::getAPI(), &TapStart::onAPIGetMonsterDownloadZipResponse);
}

void TapStart::onAPIGetMonsterDownloadZipResponse(const JSONRequestData& request,
                                                  const std::string& error,
                                                  const std::string& body) {
    GetMonsterDownloadZip answer;
    // An empty code means that the answer could be read. Otherwise the retry popup receives the
    // request itself, so the same one can be sent again.
    if (const std::string code = parseAnswer(answer, error, body); !code.empty()) {
        showRetryPopup(request, code);
        return;
    }
    if (answer.server_status != 1) {
        showMessage("Maintenance", "Our_server_is_under_maintenance");
        return;
    }
    if (isAppOutdated(answer)) {
        showPopup(AppUpdatePopup::create(this, answer.download_link));
        return;
    }
    // Taken before the success check, so even a refused answer sets the clock.
    takeServerClock(answer);
    if (!answer.succeeded()) {
        showRetryPopup(request, client_error::kRefused);
        return;
    }

    // When nothing is unpacked, a mark left in the settings for a package no longer matches the
    // device, so the listed ones are cleared before the download layer is created.
    if (ContentDownloadLayer::isNothingUnpacked()) {
        for (const DownloadImageZipInfo& package : answer.downloadZipList) {
            store(setting::kImageZipBatchPrefix + iToS(package.batch_id), "");
        }
    }
    // A second answer, for instance after two quick taps, must not put another download layer on
    // top of the one at work.
    if (getContentDownloadLayer()) return;
    addChild(ContentDownloadLayer::create(answer.downloadZipList, masterVersionOf(answer),
                                          stepsDone_, downloadHandoff()),
             0, kDownloadScreenTag);
}

ContentDownloadLayer::Handoff TapStart::downloadHandoff() {
    return {.onReady = [this] { startAction(); },
            .onRetry = [this](int steps) { onContentDownloadRetry(steps); }};
}

ContentDownloadLayer* TapStart::getContentDownloadLayer() const {
    return getChildByTag<ContentDownloadLayer>(kDownloadScreenTag);
}

void TapStart::onContentDownloadRetry(int steps) {
    // The count is kept for the next layer, and the old layer has to go before the request, since
    // the answer's handler creates none while one is present. After a retry at step 3 the new
    // layer starts with 3 steps done.
    stepsDone_ = steps;
    removeChild(getContentDownloadLayer());
    downloadContent();
}

void TapStart::startAction() {
    // A version is stored but the list is empty: the layer gets no packages, only that version,
    // and its onReady comes back here to test the list again.
    if (MonsterMasterList::getMasterListStringData().empty()) {
        addChild(ContentDownloadLayer::create({}, stored(setting::kMonsterMasterVersion), 0,
                                              downloadHandoff()),
                 0, kDownloadScreenTag);
    } else if (!stored_account::hasGameCode()) {
        Director::sharedInstance().replaceScene(SelectUser::scene());
    } else {
        sendRequest(autoStartRequest(), &TapStart::onAPIAutoStartGameResponse);
    }
}

void TapStart::onAPIAutoStartGameResponse(const JSONRequestData& request, const std::string& error,
                                          const std::string& body) {
    logIn<AutoStartGame>(request, error, body);
}

// A login that finds the content outdated is not lost: the download's onReady calls startAction,
// which sends the login again.
void TapStart::onContentOutdated() {
    downloadContent();
}

// The base would lead to the title screen, which is already this one, so the popup keeps the login
// request for another try.
void TapStart::onMaintenance(const JSONRequestData& request) {
    showPopup(RetryConnectionPopup::create(this, this, getStringWithKey("Maintenance"),
                                           "Our_server_is_under_maintenance", "", request));
}

// Only a message, since the title screen is already where a refused player would be sent.
void TapStart::onAccountRefused(const std::string& messageKey) {
    showMessage("Notice", messageKey);
}

}  // namespace emberlyn

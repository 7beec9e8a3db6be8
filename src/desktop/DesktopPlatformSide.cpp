/*
 * Calls meant for the phone's side are answered here from a table keyed by class and method name.
 * The constructor fills the table group by group, and each entry unpacks its arguments to the
 * types its function declares. Device facts come back as direct results, while store and social
 * answers are posted to the director and arrive after the call has returned. The web view is owned
 * by the stage overlay and only watched from here, so it is looked up anew before each use.
 */
#include "desktop/DesktopPlatformSide.h"

#include "desktop/Device.h"
#include "desktop/StoreDialog.h"
#include "desktop/WebView.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Overlay.h"
#include "platform/Analytics.h"
#include "platform/FacebookManager.h"
#include "platform/KXWebView.h"
#include "platform/QVAndroidBridge.h"
#include "platform/StoreAnswers.h"

namespace emberlyn::desktop {
namespace {

using Text = const std::string&;
using Texts = const std::vector<std::string>&;

constexpr const char* kBridge = QVAndroidBridge::kClassName;

// Posting keeps an answer from running inside the call that asked for it. What the function needs
// must be captured by value, as the caller's arguments may be gone by then.
void later(std::function<void()> answer) {
    Director::sharedInstance().post(std::move(answer));
}

/// Calls the function with as many of the arguments as it takes.
template <class Result, class... Parameters>
PlatformResult invoke(const std::function<Result(Parameters...)>& function,
                      const std::vector<PlatformArgument>& arguments) {
    // The index sequence pairs each parameter with the argument at its place, and decaying turns a
    // const std::string& into the std::string that is stored. Too few arguments or a wrong type
    // throw; surplus arguments are ignored.
    return [&]<std::size_t... I>(std::index_sequence<I...>)->PlatformResult {
        if constexpr (std::is_void_v<Result>) {
            function(std::get<std::decay_t<Parameters>>(arguments.at(I))...);
            // A method without a result still returns an engaged, empty answer, which a caller can
            // tell from the nullopt for an unknown method.
            return {};
        } else {
            return function(std::get<std::decay_t<Parameters>>(arguments.at(I))...);
        }
    }
    (std::index_sequence_for<Parameters...>());
}

}  // namespace

template <class Method>
void DesktopPlatformSide::define(const char* className, const char* name, Method method) {
    // std::function deduces the signature from a plain function, a lambda or another
    // std::function, which is what lets the arguments be unpacked by type. Defining the same pair
    // again replaces the earlier entry.
    methods_[{className, name}] = [function = std::function(method)](const Arguments& arguments) {
        return desktop::invoke(function, arguments);
    };
}

// The host must be stored before the definitions run, since two of its functions are copied into
// the table. Several entries also capture this object's address, so it has to stay where it was
// built.
DesktopPlatformSide::DesktopPlatformSide(Host host) : host_(std::move(host)) {
    defineDevice();
    defineStore();
    defineWebView();
    defineSocialNetwork();
    defineLoggedServices();
}

std::optional<PlatformResult> DesktopPlatformSide::call(const PlatformCall& call) {
    // Both names must match exactly; the same method name under another class is a different
    // entry.
    const auto method = methods_.find({call.className, call.method});
    if (method == methods_.end()) return std::nullopt;
    return method->second(call.arguments);
}

void DesktopPlatformSide::defineDevice() {
    define(kBridge, "getAndroidUDID", deviceId);
    define(kBridge, "getCountryCode", countryCode);
    define(kBridge, "getTimeZoneID", timeZoneId);
    define(kBridge, "getAppVersion", appVersion);
    define(kBridge, "getAppVersionNumOnly", appVersion);
    define(kBridge, "stringContainsPunc", containsPunctuation);
    define(kBridge, "stringContainsEmoji", containsEmoji);
    define(kBridge, "openURLWithAddressStr", [this](Text address) { open(address); });
    define(kBridge, "deviceKeepScreenOn", host_.keepScreenOn);
    define(kBridge, "quitApp", host_.quit);
}

// Both the game's own requests and links followed in the web view pass through here, so one rule
// decides what reaches the browser.
void DesktopPlatformSide::open(const std::string& address) const {
    const std::string url = browserAddress(address);
    if (url.empty()) return logDebug("not opening an address that is neither http nor https");
    host_.openInBrowser(url);
}

void DesktopPlatformSide::defineStore() {
    define(kBridge, "getProductInfoWithProductIDs", [](Texts productIds) {
        static constexpr const char* kPrices[] = {"US$0.99",  "US$4.99",  "US$9.99",
                                                  "US$19.99", "US$34.99", "US$49.99"};
        std::vector<std::string> listed;
        // Prices go by position, not by product: the first id gets the first price. Eight ids
        // would yield six prices and two ids yield two.
        for (std::size_t i = 0; i < std::min(productIds.size(), std::size(kPrices)); ++i) {
            listed.push_back(kPrices[i]);
        }
        later([listed] { StoreAnswers::getPurchaseListSuccessWithInfo(listed); });
    });
    define(kBridge, "startPuchasingProgressWithProductID", [](Text productId) {
        // The dialog calls this after the purchase call has ended, so it holds its own copy of the
        // product id.
        const auto answer = [productId](bool confirmed) {
            if (!confirmed) return later(StoreAnswers::inAppPurchaseDidFail);
            // Doubled braces are literal ones in a format string, so this yields a JSON object
            // with the two fields. The order id is new for every purchase.
            const std::string receipt =
                fmt::format(R"({{"orderId":"{}","productId":"{}"}})", randomHex(24), productId);
            later([=] {
                StoreAnswers::inAppPurchaseDidSuccess({productId, receipt, randomHex(40)});
            });
        };
        stageOverlay().addChild(createNode<StoreDialog>(productId, answer), 1);
    });
}

void DesktopPlatformSide::defineWebView() {
    define(kJNIPakageName, "displayWebView", [this](int x, int y, int width, int height) {
        // At most one page is kept, so a second call replaces the first page.
        removeWebView();
        // Held in design points, the page follows the game when the window changes size.
        const Director& director = Director::sharedInstance();
        const Rect area(director.frameToWorld({x, y + height}),
                        Size(width, height) * (1 / director.getViewScale()));
        webView_ =
            stageOverlay().addChild(createNode<WebView>(area, [this](Text link) { open(link); }));
    });
    define(kJNIPakageName, "removeWebView", [this] { removeWebView(); });

    const std::pair<const char*, void (WebView::*)(Text)> loaders[] = {
        {"updateURL", &WebView::loadUrl},
        {"loadHTMLString", &WebView::loadHtml},
        {"loadFile", &WebView::loadFile}};
    // These act on the page that is showing; before one is displayed, or after it is removed, they
    // do nothing.
    for (const auto& [name, load] : loaders) {
        define(kJNIPakageName, name, [this, load = load](Text what) {
            if (WebView* view = webView()) (view->*load)(what);
        });
    }
}

void DesktopPlatformSide::removeWebView() {
    // Removing it from the parent comes first, while the reference still leads to the page.
    if (webView_) webView_->removeFromParent();
    webView_.reset();
}

void DesktopPlatformSide::defineSocialNetwork() {
    // The request's content is not looked at. Each answer carries a new random string and the
    // user's unchanging id.
    define(FacebookManager::kClassName, "callGraphAPI", [] {
        later([] {
            FacebookManager::didGraphAPIResponse("", randomHex(40),
                                                 fmt::format(R"({{"id":"{}"}})", socialId()));
        });
    });
}

void DesktopPlatformSide::defineLoggedServices() {
    define(Analytics::kClassName, "startSession",
           [] { logDebug("analytics: a session would start"); });
    define(kBridge, "registerServerPush",
           [] { logDebug("push: this device would be registered"); });
    define(kBridge, "setLocalPushWithFullSPRequiredSecond", [](int seconds) {
        // Zero or less means that there is nothing to wait for.
        if (seconds > 0) return logDebug("notification: stamina is full in {} s", seconds);
        logDebug("notification: none is needed");
    });
}

}  // namespace emberlyn::desktop

#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "platform/PlatformSide.h"

namespace emberlyn::desktop {

class WebView;

/// The desktop's stand-in for the phone: device facts, a web view, a store that charges nothing and
/// a social identity. Push, the local notification and analytics are only logged. Its answers
/// arrive on the main thread, a frame or more later.
class DesktopPlatformSide final : public PlatformSide {
public:
    /// What only the program around the game can do.
    struct Host {
        std::function<void(const std::string& url)> openInBrowser;
        std::function<void(bool keepOn)> keepScreenOn;
        std::function<void()> quit;
    };

    explicit DesktopPlatformSide(Host host);
    DesktopPlatformSide(const DesktopPlatformSide&) = delete;

    std::optional<PlatformResult> call(const PlatformCall& call) override;

    /// The page that is showing, or null.
    WebView* webView() const { return webView_.get(); }

private:
    using Arguments = std::vector<PlatformArgument>;

    template <class Method>
    void define(const char* className, const char* name, Method method);
    void defineDevice();
    void defineStore();
    void defineWebView();
    void defineSocialNetwork();
    void defineLoggedServices();
    void open(const std::string& address) const;
    void removeWebView();

    Host host_;
    std::map<std::pair<std::string, std::string>, std::function<PlatformResult(const Arguments&)>>
        methods_;
    WeakRef<WebView> webView_;
};

}  // namespace emberlyn::desktop

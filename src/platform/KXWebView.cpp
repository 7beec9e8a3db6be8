/*
 * Places the activity's web view and fills it, through calls on the object that getJavaActivity
 * returns. Each show method first displays the view at its rectangle and then loads an address, an
 * HTML text or a file into it. No state is kept here.
 */
#include "platform/KXWebView.h"

#include <utility>

#include "engine/base/Log.h"
#include "platform/PlatformSide.h"

namespace emberlyn {
namespace {

constexpr char kTakesText[] = "(Ljava/lang/String;)V";

/// False when the method or the activity is missing.
bool callActivity(const char* method, const char* signature,
                  std::vector<PlatformArgument> arguments = {}) {
    // Naming a getter makes this an instance call. A void method that ran still yields a result
    // holding std::monostate, so has_value tells it apart from a missing one.
    return callPlatform(
               {kJNIPakageName, method, signature, std::move(arguments), "getJavaActivity"})
        .has_value();
}

void display(float x, float y, float width, float height) {
    // The signature takes four whole numbers, so the casts cut toward zero: 10.9 is sent as 10 and
    // -0.5 as 0.
    if (!callActivity("displayWebView", "(IIII)V",
                      {static_cast<int>(x), static_cast<int>(y), static_cast<int>(width),
                       static_cast<int>(height)})) {
        logDebug("jni:displayWebView 函数不存在");
    }
}

}  // namespace

void KXWebView::showWebView(const std::string& url, float x, float y, float width, float height) {
    display(x, y, width, height);
    updateURL(url);
}

void KXWebView::showWebViewWithString(const std::string& html, float x, float y, float width,
                                      float height) {
    display(x, y, width, height);
    loadHTMLString(html);
}

void KXWebView::showWebViewWithFile(const std::string& path, float x, float y, float width,
                                    float height) {
    display(x, y, width, height);
    loadFile(path);
}

void KXWebView::updateURL(const std::string& url) {
    if (!callActivity("updateURL", kTakesText, {url})) logDebug("jni:updateURL 函数不存在");
}

void KXWebView::loadHTMLString(const std::string& html) {
    callActivity("loadHTMLString", kTakesText, {html});
}

void KXWebView::loadFile(const std::string& path) {
    callActivity("loadFile", kTakesText, {path});
}

void KXWebView::removeWebView() {
    callActivity("removeWebView", "()V");
}

}  // namespace emberlyn

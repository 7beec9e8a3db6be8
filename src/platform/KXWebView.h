#pragma once

#include <string>

namespace emberlyn {

inline constexpr char kJNIPakageName[] = "com/norvik/emberlyn/Emberlyn";

/// Drives the activity's one web view, which is drawn above the whole game until it is removed.
/// Rectangles are in view pixels from the top left corner, and are truncated to whole ones.
class KXWebView final {
public:
    void showWebView(const std::string& url, float x, float y, float width, float height);
    void showWebViewWithString(const std::string& html, float x, float y, float width,
                               float height);
    void showWebViewWithFile(const std::string& path, float x, float y, float width, float height);

    void updateURL(const std::string& url);
    void loadHTMLString(const std::string& html);
    void loadFile(const std::string& path);
    void removeWebView();
};

}  // namespace emberlyn

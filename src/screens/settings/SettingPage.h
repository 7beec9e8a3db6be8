#pragma once

#include "screens/settings/SettingsScreen.h"

namespace emberlyn {

class ScrollView;

/// The account's facts, the music switch, the link to the social network, and the way to the other
/// settings pages.
class SettingPage final : public SettingsScreen {
public:
    static Ref<Scene> scene() { return sceneOf<SettingPage>(); }
    bool init();

    void didDismissWithButtonIndex(Node* popup, Node* button) override;
    void didGraphAPIResponse(const std::string& error, const std::string& token,
                             const std::string& answer);

private:
    enum Popup { kLinkQuestion = 0 };

    void onBackPressed() override { goHome(); }
    static void addAccountFacts(Node* content);
    void addButtons(ScrollView* list);
    void switchMusic();
    void showLinkError(const std::string& code);
    void onAPILockFacebookResponse(const JSONRequestData& request, const std::string& error,
                                   const std::string& body);

    Node* connectButton_ = nullptr;
    ShadowLabelTTF* musicLabel_ = nullptr;
    std::string sentSocialId_;
};

}  // namespace emberlyn

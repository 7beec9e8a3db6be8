#pragma once

#include "content/ContentDownloadLayer.h"
#include "content/ImageConnection.h"
#include "screens/account/LoginScreen.h"

namespace emberlyn {

/// The title screen, to which the game returns whenever it starts over. A tap leads through the
/// terms and the content download to the account choice or the automatic login.
class TapStart final : public LoginScreen, public ImageConnectionDelegate {
public:
    /// The terms page. Its name is also the version that the player agrees to.
    static constexpr char kTermsFile[] = "ozt_tnc_android_20141107.html";

    static Ref<Scene> scene() { return sceneOf<TapStart>(); }
    ~TapStart() override;
    bool init();

    /// Asks for the list of packages, and then opens the download screen.
    void downloadContent();
    /// Removes the download screen and starts anew, with that much of the bar already filled.
    void onContentDownloadRetry(int steps);
    /// The step after the content is ready.
    void startAction();
    ContentDownloadLayer* getContentDownloadLayer() const;

    void didDismissWithButtonIndex(Node* popup, Node* button) override;
    void imageConnectionDidFinishLoadingWithTexture(const Ref<Texture>& texture,
                                                    ImageConnection* connection) override;

private:
    void addAccountLine();
    void requestBanner();
    void onButtonPressed(Node* button);
    void continueAfterTerms();
    ContentDownloadLayer::Handoff downloadHandoff();
    void onAPIGetMonsterDownloadZipResponse(const JSONRequestData& request,
                                            const std::string& error, const std::string& body);
    void onAPIAutoStartGameResponse(const JSONRequestData& request, const std::string& error,
                                    const std::string& body);

    void onMaintenance(const JSONRequestData& request) override;
    void onContentOutdated() override;
    void onAccountRefused(const std::string& messageKey) override;

    int stepsDone_ = 0;
    Node* bannerHolder_ = nullptr;
    Ref<ImageConnection> bannerConnection_;
};

}  // namespace emberlyn

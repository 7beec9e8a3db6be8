#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/services/NotificationCenter.h"
#include "net/APIResponse.h"
#include "net/JSONManager.h"

namespace emberlyn {

class BasePopup;
class Menu;
class RetryConnectionPopup;

class BasePopupDelegate {
public:
    virtual ~BasePopupDelegate() = default;
    /// A popup has closed. Either node may be null; tagOf (ui/Layout.h) reads their tags.
    virtual void didDismissWithButtonIndex(Node* popup, Node* button) = 0;
};

class RetryConnectionPopupDelegate {
public:
    virtual ~RetryConnectionPopupDelegate() = default;
    virtual void didDismissWithRetryConnectionPopup(RetryConnectionPopup* popup) = 0;
};

/// The steps of BaseLayer::acceptAnswer that a screen can leave out, as in `{.gate = false}`.
struct AnswerSteps {
    /// Refuse the answer for maintenance, old content, a locked account and so on.
    bool gate = true;
    /// Take the server's clock and re-evaluate the stamina.
    bool clock = true;
    /// Offer a retry for any status but 1. When off, the handler looks at the status itself.
    bool requireSuccess = true;
    /// Store the clan-war scores of an answer with status 1.
    bool clanWar = true;
    /// Give a retry popup its cancel button.
    bool cancellable = true;
};

/// The root of every screen and popup: it queues popups, plays the music, sends requests and
/// checks their answers. These operations are public so that a static answer handler can use them
/// on its target, after `dynamic_cast<BaseUI*>(target)`.
class BaseLayer : public Layer, public BasePopupDelegate, public RetryConnectionPopupDelegate {
public:
    bool init() { return Layer::init(); }
    void onEnterTransitionDidFinish() override;

    // Popups. One shows at a time, as long as each didDismissWithButtonIndex ends in onNextPopup.

    /// Only queues. A tag, when given, becomes the popup's node tag. Returns the popup.
    BasePopup* queuePopup(const Ref<BasePopup>& popup, std::optional<Tag> tag = {});
    /// Queues, then calls onNextPopup.
    BasePopup* showPopup(const Ref<BasePopup>& popup, std::optional<Tag> tag = {});
    /// Shows a text popup. Both arguments are text keys or finished texts.
    BasePopup* showMessage(const std::string& title, const std::string& message,
                           std::optional<Tag> tag = {});
    /// Refuses the player's input: a "Notice" text popup with the error sound.
    BasePopup* showNotice(const std::string& message, std::optional<Tag> tag = {});
    /// Asks a question whose buttons are "Cancel" (tag 0) and "Confirm" (tag 1).
    BasePopup* showConfirmation(const std::string& title, const std::string& message, Tag tag = 0);
    /// Shows a popup whose one button leads to the title screen.
    BasePopup* showBackToTitle(const std::string& title, const std::string& message);
    /// Shows the first queued popup, if there is one.
    virtual void onNextPopup();
    void didDismissWithButtonIndex(Node* popup, Node* button) override;

    // Requests.

    /// Posts the request behind the busy indicator. The handler is a member function
    /// (request, error, body) or a function (target, request, error, body).
    template <class Handler>
    void sendRequest(std::string request, Handler handler) {
        JSONManager::send(this, std::move(request), std::move(handler));
    }

    /// The road of every answer: error code, parse, gate, clock, status, clan war. It yields
    /// nothing when one of them has stopped the answer, and has then told the player.
    ///
    ///     const auto answer = acceptAnswer<SellMonster>(request, error, body);
    ///     if (!answer) return;
    ///     UserGameData::sharedInstance().gold += answer->gold;
    ///     postUserGameDataUpdated();
    template <class Answer>
    std::optional<Answer> acceptAnswer(const JSONRequestData& request, const std::string& error,
                                       const std::string& body, AnswerSteps steps = {}) {
        Answer answer;
        if (!checkAnswer(answer, request, error, body, steps)) return std::nullopt;
        return answer;
    }

    // The single steps, for the few handlers that take a road of their own.

    /// The transport's error code, or else that of parsing the body into `answer`.
    static std::string parseAnswer(APIResponse& answer, const std::string& error,
                                   const std::string& body);
    /// Shows the connection-error popup with the message that fits the code.
    BasePopup* showRetryPopup(const JSONRequestData& request, const std::string& code,
                              bool cancellable = true);
    /// The gate. When it refuses, it has shown its popup or left for the title screen.
    bool shouldAPIContinue(const APIResponse& answer);
    /// Whether the stored master list has this version. If not, the stored version is cleared and
    /// the next download is told which version the answer named.
    static bool isDownloadedContentUpdate(const std::string& version);
    /// The answer's master-list version in the form in which it is stored.
    static std::string masterVersionOf(const APIResponse& answer);
    /// Whether the server wants a newer app than this one.
    static bool isAppOutdated(const APIResponse& answer);
    /// Whether that server time lies in another game day than the last login.
    static bool isNewGameDay(std::int64_t serverTime);
    static void takeServerClock(const APIResponse& answer);
    static void takeClanWar(const APIResponse& answer);
    /// Tells the status bar and the screens that the player's state has changed.
    static void postUserGameDataUpdated();

    /// Sends the popup's request again, with this layer as its target.
    void didDismissWithRetryConnectionPopup(RetryConnectionPopup* popup) override;

    // Notifications.

    /// Observes the notification for as long as this layer lives.
    void observe(std::string_view name, std::function<void()> observer);
    /// From now on, onHomeResume runs whenever the app returns to the foreground.
    void observeHomeResume();
    virtual void onHomeResume() { checkIsNeedDailyRelogin(); }
    /// Sends the player to log in again when the game day has turned.
    static void checkIsNeedDailyRelogin();

    // Leaving.

    /// Keeps touches from everything that is in the layer so far.
    Menu* blockTouches(bool dimmed = false);
    void blockTouchesFor(float seconds);
    /// Blocks touches, fades a colour in over everything and then shows the scene.
    void fadeToScene(const Ref<Scene>& scene, float seconds = 1, Color color = kWhite);
    /// The same, with something else to do at the end.
    void fadeThen(std::function<void()> next, float seconds = 1, Color color = kWhite);

    /// The track starts when the layer has entered the stage. Without one, the music goes on.
    void setBgMusic(const std::string& track);

    bool hasBgMusic = false;
    std::string bgMusicName;
    std::deque<Ref<BasePopup>> popupQueue;

private:
    bool checkAnswer(APIResponse& answer, const JSONRequestData& request, const std::string& error,
                     const std::string& body, AnswerSteps steps);

    std::vector<Subscription> subscriptions_;
};

/// The body of a screen's static `scene`: `return sceneOf<SetName>();`. The arguments go to the
/// screen's init, and the screen is the scene's first child.
template <class Screen, class... Args>
Ref<Scene> sceneOf(Args&&... args) {
    return Scene::createWith(createNode<Screen>(std::forward<Args>(args)...));
}

}  // namespace emberlyn

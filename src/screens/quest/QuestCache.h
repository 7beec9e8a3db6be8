#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "screens/quest/BackToMainPagePopup.h"
#include "ui/BaseUI.h"
#include "ui/lists/NewTableView.h"

namespace emberlyn {

/// The last good answer behind one list of the quest road, and the place where that list was left.
/// The answer is reused for a minute, within one game day. A cache must outlive the screens.
class QuestCache final {
public:
    template <class Answer>
    using SceneBuilder = std::function<Ref<Scene>(const Answer&)>;

    /// Leaves `screen` for the scene built from the answer: the cached one, or else that to
    /// `request`. On any failure the screen stays and shows a popup, and `build` is not called.
    template <class Answer>
    void enter(BaseUI* screen, std::string request, SceneBuilder<Answer> build) {
        if (isFresh()) {
            if (const auto answer = reuse<Answer>(screen)) {
                screen->replaceSceneWithAnimation(build(*answer));
            }
            return;
        }
        clear();
        screen->sendRequest(std::move(request),
                            [this, build](Node* target, const JSONRequestData& sent,
                                          const std::string& error, const std::string& body) {
                                onAnswer(dynamic_cast<BaseUI*>(target), sent, error, body, build);
                            });
    }

    bool isFresh() const;

    /// The cached answer. Once the game day has turned there is none, and `screen` says so.
    template <class Answer>
    std::optional<Answer> reuse(BaseLayer* screen) const {
        Answer answer;
        if (!answer.parseResponse(responseString_).empty() || !checkGameDay(screen)) return {};
        return answer;
    }

    /// A new answer opens its list at the top.
    void store(const std::string& body);
    void clear() { responseString_.clear(); }

    ScrollMemory scroll;

private:
    template <class Answer>
    void onAnswer(BaseUI* screen, const JSONRequestData& request, const std::string& error,
                  const std::string& body, const SceneBuilder<Answer>& build) {
        if (!screen) return;
        const auto answer = screen->acceptAnswer<Answer>(request, error, body);
        if (!answer) return;
        BaseLayer::postUserGameDataUpdated();
        if constexpr (requires { answer->mission_expired; }) {
            if (answer->mission_expired == 1) return BackToMainPagePopup::showExpired(screen);
        }
        store(body);
        screen->replaceSceneWithAnimation(build(*answer));
    }

    static bool checkGameDay(BaseLayer* screen);

    std::string responseString_;
    std::int64_t timestamp_ = 0;  ///< On the device's clock.
};

}  // namespace emberlyn

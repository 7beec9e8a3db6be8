#pragma once

#include "engine/scene/Layer.h"
#include "platform/FacebookManager.h"

namespace emberlyn {

/// Covers a screen while one request to the social network is under way. If the screen goes away
/// first, the answer is dropped.
class FacebookLayer final : public Layer {
public:
    template <class Screen>
    static void callGraphAPI(Screen* target,
                             void (Screen::*handler)(const std::string& error,
                                                     const std::string& token,
                                                     const std::string& answer),
                             const std::string& path, const std::vector<std::string>& parameters) {
        target->addChild(createNode<FacebookLayer>())
            ->send(std::bind_front(handler, target), path, parameters);
    }
    bool init();

private:
    void send(FacebookManager::Callback callback, const std::string& path,
              const std::vector<std::string>& parameters);
};

}  // namespace emberlyn

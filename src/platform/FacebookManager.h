#pragma once

#include <functional>
#include <string>
#include <vector>

namespace emberlyn {

/// The requests that the game may make of the social network, and what each needs permission for.
struct FacebookManagerConfig {
    static constexpr char ME[] = "/me";
    static inline const std::vector<std::string> ME_PERMISSIONS{"public_profile"};
    static constexpr char ME_LIKES[] = "/me/likes";
    static inline const std::vector<std::string> ME_LIKES_PERMISSIONS{"public_profile",
                                                                      "user_likes"};
};

/// The social network, which the platform side talks to. One request is pending at a time.
class FacebookManager final {
public:
    using Callback = std::function<void(const std::string& error, const std::string& token,
                                        const std::string& answer)>;

    static constexpr char kClassName[] = "com/norvik/facebookmanager/FacebookManagerImpAndroid";

    /// A request that was still pending never hears back.
    static void callGraphAPI(Callback callback, const std::string& path,
                             const std::vector<std::string>& parameters);
    /// The platform side's answer; it is dropped when nothing is pending.
    static void didGraphAPIResponse(const std::string& error, const std::string& token,
                                    const std::string& answer);

    static void activateApp();
    static void logout();
    /// The text member "id" of a JSON answer, or "".
    static std::string getFacebookIdFromResponse(const std::string& answer);
};

}  // namespace emberlyn

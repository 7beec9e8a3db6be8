#pragma once

#include "screens/account/AccountForm.h"

namespace emberlyn {

/// The first step to a new account: the player's name, and an invitation code, which the server
/// checks at once.
class InputNewUser final : public AccountForm {
public:
    static Ref<Scene> scene() { return sceneOf<InputNewUser>(); }
    bool init();

    // Kept until the account is created, after the first summon.
    static inline std::string newName;
    static inline std::string invitationCode;

private:
    void onConfirmPressed() override;
    void onAPIRedeemInvitationCodeResponse(const JSONRequestData& request, const std::string& error,
                                           const std::string& body);
    void rejectCode(const std::string& messageKey);
};

}  // namespace emberlyn

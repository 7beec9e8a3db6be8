/*
 * Sets up the login form for an existing player, and turns a denied login into a notice on the
 * form.
 */
#pragma once

#include "screens/account/AccountForm.h"

namespace emberlyn {

/// Logs in to an existing account by its id and password.
class InputExistingUser final : public AccountForm {
public:
    static Ref<Scene> scene() { return sceneOf<InputExistingUser>(); }
    InputExistingUser() : AccountForm({.lastPopupTag = 0, .lockDeletesSavedBattle = false}) {}
    bool init();

private:
    void onConfirmPressed() override;
    void onAPILoadGameResponse(const JSONRequestData& request, const std::string& error,
                               const std::string& body);
    // Replaces the base's retry popup, since sending the same wrong entries again would not help.
    void onLoginDenied(const JSONRequestData&) override { refuseEntries(); }
    void refuseEntries() { showNotice("Invalid_User_ID_password"); }
};

}  // namespace emberlyn

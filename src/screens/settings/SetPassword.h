#pragma once

#include "screens/settings/SettingsScreen.h"

namespace emberlyn {

/// Sets the password that, with the game id, loads the account on another device. The password is
/// never kept on this one.
class SetPassword final : public SettingsScreen {
public:
    static Ref<Scene> scene() { return sceneOf<SetPassword>(); }
    bool init();

private:
    EditBox* addPasswordEntry(const char* promptKey, double promptY, double y);
    void onSetPressed();
    void onAPISetPlayerPasswordResponse(const JSONRequestData& request, const std::string& error,
                                        const std::string& body);

    EditBox* newEntry_ = nullptr;
    EditBox* repeatEntry_ = nullptr;
};

}  // namespace emberlyn

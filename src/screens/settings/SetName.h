#pragma once

#include "screens/settings/SettingsScreen.h"

namespace emberlyn {

/// Changes the name that other players see.
class SetName final : public SettingsScreen {
public:
    static Ref<Scene> scene() { return sceneOf<SetName>(); }
    bool init();

private:
    void onSetPressed();
    void onAPISetPlayerNameResponse(const JSONRequestData& request, const std::string& error,
                                    const std::string& body);

    EditBox* entry_ = nullptr;
    /// The entry may have changed by the time the answer comes.
    std::string sentName_;
};

}  // namespace emberlyn

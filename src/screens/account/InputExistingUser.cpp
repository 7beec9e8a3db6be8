/*
 * Asks for an id and a password, checks their form on the device, and logs in through the shared
 * `logIn` with a LoadGame answer. Entries of the wrong form get the same notice as a login the
 * server denies.
 */
#include "screens/account/InputExistingUser.h"

#include "data/TextHelpers.h"
#include "engine/widgets/EditBox.h"
#include "net/actions/LoginActions.h"

namespace emberlyn {
namespace {

constexpr int kLongestId = 12;
constexpr int kShortestPassword = 8;
constexpr int kLongestPassword = 16;

}  // namespace

bool InputExistingUser::init() {
    if (!initForm("Existing_Player", {"Your_User_ID", kLongestId},
                  {"Your_Password", kLongestPassword})) {
        return false;
    }
    // The field exists only after `initForm` has succeeded, hence the early return above.
    lowerField()->setMasked(true);
    return true;
}

void InputExistingUser::onConfirmPressed() {
    const std::string& id = upperField()->getText();
    const std::string& password = lowerField()->getText();
    // A password needs 8 to 16 letters or digits; 7 are refused here without a request.
    if (!isDigit(id) || !isAlNum(password) ||
        !isLengthBetween(password, kShortestPassword, kLongestPassword)) {
        return refuseEntries();
    }
    sendRequest(LoadGame::getAPI(id, password, pushToken(), "", "", ""),
                &InputExistingUser::onAPILoadGameResponse);
}

void InputExistingUser::onAPILoadGameResponse(const JSONRequestData& request,
                                              const std::string& error, const std::string& body) {
    logIn<LoadGame>(request, error, body);
}

}  // namespace emberlyn

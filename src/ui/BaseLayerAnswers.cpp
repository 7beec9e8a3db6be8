// BaseLayer's share of every server answer: the retry popup, the gate and the game day.

#include "app/SPScheduler.h"
#include "battle/save/GameSaveManager.h"
#include "content/ContentDownloadLayer.h"
#include "data/Localization.h"
#include "data/Notifications.h"
#include "data/SettingsKeys.h"
#include "data/TextHelpers.h"
#include "data/TimeHelpers.h"
#include "data/UserGameData.h"
#include "engine/scene/Director.h"
#include "engine/services/Settings.h"
#include "platform/Velmora.h"
#include "screens/account/DailyRelogin.h"
#include "screens/account/TapStart.h"
#include "ui/AppUpdatePopup.h"
#include "ui/BaseLayer.h"
#include "ui/RetryConnectionPopup.h"

namespace emberlyn {

// The order matters: nothing is read from the answer before it has parsed, and a refusal at the
// gate leaves the clock and the scores untouched. With requireSuccess off, a status other than 1
// still returns true, but the clan-war scores are not taken.
bool BaseLayer::checkAnswer(APIResponse& answer, const JSONRequestData& request,
                            const std::string& error, const std::string& body, AnswerSteps steps) {
    if (const std::string code = parseAnswer(answer, error, body); !code.empty()) {
        showRetryPopup(request, code, steps.cancellable);
        return false;
    }
    if (steps.gate && !shouldAPIContinue(answer)) return false;
    if (steps.clock) takeServerClock(answer);
    if (answer.succeeded()) {
        if (steps.clanWar) takeClanWar(answer);
    } else if (steps.requireSuccess) {
        showRetryPopup(request, client_error::kRefused, steps.cancellable);
        return false;
    }
    return true;
}

std::string BaseLayer::parseAnswer(APIResponse& answer, const std::string& error,
                                   const std::string& body) {
    // A transport error wins and the body is then not parsed. An empty result means that there was
    // no error.
    return error.empty() ? answer.parseResponse(body) : error;
}

BasePopup* BaseLayer::showRetryPopup(const JSONRequestData& request, const std::string& code,
                                     bool cancellable) {
    // These three codes blame the server; any other code is reported as a missing internet
    // connection.
    const bool serverAtFault = code == client_error::kBadAnswer || code == client_error::kRefused ||
                               code == client_error::kBadInvitationStatus;
    return showPopup(RetryConnectionPopup::create(
        this, this, getStringWithKey("Connection_Error"),
        serverAtFault ? "Unable_to_connect_to_server" : "Unable_to_connect_to_internet", code,
        request, cancellable));
}

void BaseLayer::didDismissWithRetryConnectionPopup(RetryConnectionPopup* popup) {
    // The popup carries the request that showRetryPopup gave it, so the layer need not remember
    // what it sent. Without a popup nothing is sent.
    if (popup) JSONManager::send(this, popup->requestData());
}

// The first failing check decides, and later ones are not run. A locked player with outdated
// content is therefore sent to the title screen first, and the saved game is deleted only when an
// answer gets past the content check. The order also keeps the stored content version from being
// cleared during maintenance.
bool BaseLayer::shouldAPIContinue(const APIResponse& answer) {
    if (answer.server_status != 1) {
        showBackToTitle("Maintenance", "Our_server_is_under_maintenance");
    } else if (!isDownloadedContentUpdate(masterVersionOf(answer))) {
        Director::sharedInstance().replaceScene(TapStart::scene());
    } else if (answer.player_status != 1) {
        GameSaveManager::deleteSavedGame();
        showBackToTitle("Notice", "Account_Locked_Message");
    } else if (answer.game_session != 1) {
        showBackToTitle("Notice", "Game_Session_Message");
    } else if (isAppOutdated(answer)) {
        showPopup(AppUpdatePopup::create(this, answer.download_link));
    } else if (isNewGameDay(answer.game_timestamp)) {
        showBackToTitle("Daily_Update", "Daily_Update_Desc");
    } else {
        return true;
    }
    return false;
}

// More than a query: any result but true clears the stored version and notes the new one, so call
// it only when a download may follow. An empty version never counts as up to date, whatever is
// stored.
bool BaseLayer::isDownloadedContentUpdate(const std::string& version) {
    Settings& settings = Settings::sharedInstance();
    if (!version.empty() && settings.getString(setting::kMonsterMasterVersion) == version)
        return true;
    settings.setString(setting::kMonsterMasterVersion, "");
    settings.flush();
    ContentDownloadLayer::noteOutdatedBy(version);
    return false;
}

std::string BaseLayer::masterVersionOf(const APIResponse& answer) {
    // The versions are compared as text, so the same number formatted in another way would count
    // as outdated content.
    return floatToString(static_cast<float>(answer.download_monster_master_version));
}

bool BaseLayer::isAppOutdated(const APIResponse& answer) {
    // A skip_version of 1 switches the check off, whatever version the answer names.
    return answer.skip_version != 1 &&
           !isVersionUpdated(Velmora::getAppVersionNumOnly(), answer.android_version);
}

// Compares game days, not elapsed time: two moments minutes apart on either side of the turn
// differ, and so does a server time on an earlier day than the login.
bool BaseLayer::isNewGameDay(std::int64_t serverTime) {
    return gameDay(serverTime) !=
           gameDay(Settings::sharedInstance().getInt64(setting::kLastLoginTime));
}

void BaseLayer::checkIsNeedDailyRelogin() {
    // No answer is at hand when the app resumes, so the player data's running game time stands in
    // for the server's timestamp.
    if (isNewGameDay(UserGameData::sharedInstance().currentGameTime())) {
        DailyRelogin::directToRelogin();
    }
}

void BaseLayer::takeServerClock(const APIResponse& answer) {
    // The clock is set first so that the stamina is worked out from the new time.
    UserGameData::sharedInstance().setGameTimestamp(answer.game_timestamp);
    SPScheduler::sharedInstance().updateSPScheduler();
}

void BaseLayer::takeClanWar(const APIResponse& answer) {
    UserGameData& player = UserGameData::sharedInstance();
    // The answer's scores replace the stored ones and are not added to them.
    player.clanWarCorvaneExp = answer.clan_war_corvane_exp;
    player.clanWarPhoenixExp = answer.clan_war_phoenix_exp;
}

// Carries no data, so change the player's state before calling this; observers have to read the
// new values themselves.
void BaseLayer::postUserGameDataUpdated() {
    NotificationCenter::sharedInstance().post(notification::kUserGameDataUpdated);
}

}  // namespace emberlyn

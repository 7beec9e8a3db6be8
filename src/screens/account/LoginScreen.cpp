/*
 * Runs a login from the raw answer to the next scene, for the screens that derive from it. `logIn`
 * parses and checks the answer, applies it to the player state, and passes the new-day verdict to
 * `welcome`, which queues the popups for bonuses, clan war, favours and news. Dismissals drive the
 * rest: `didDismissWithButtonIndex` shows one popup after another until the one tagged as last
 * calls `onNextScene`. The `rules_` given by each screen adjust the popups and the reactions to
 * failure, and virtual methods let a screen replace single steps.
 */
#include "screens/account/LoginScreen.h"

#include <type_traits>

#include "battle/save/GameSaveManager.h"
#include "data/SettingsKeys.h"
#include "data/TimeHelpers.h"
#include "data/UserGameData.h"
#include "engine/base/Random.h"
#include "engine/graphics/TextureCache.h"
#include "engine/services/Settings.h"
#include "monsters/MonsterTeam.h"
#include "platform/Velmora.h"
#include "screens/account/ApplyLogin.h"
#include "screens/account/TapStart.h"
#include "screens/home/MainPage.h"
#include "social/LikePopup.h"
#include "social/RatePopup.h"
#include "ui/AppUpdatePopup.h"
#include "ui/RetryConnectionPopup.h"
#include "ui/Toolkit.h"
#include "ui/WebViewPopup.h"

namespace emberlyn {
namespace {

using Reward = BonusCongratulationsType;

constexpr std::int64_t kSecondsPerDay = 86400;

// A zero or negative amount queues nothing, so callers can pass the answer's fields unchecked.
void queueReward(BaseLayer* screen, const std::string& title, Reward type, int amount) {
    if (amount <= 0) return;
    screen->queuePopup(
        IndividualPopup::createBonusCongratulationsPopup(screen, title, type, amount));
}

// Queues the announcement with the day count first, then one popup for each kind of reward. If all
// three amounts are zero, the announcement is left out too.
void queueDayBonus(BaseLayer* screen, const LoginDayBonus& bonus, const char* titleKey,
                   Ref<IndividualPopup> (*createAnnouncement)(BasePopupDelegate*, int)) {
    if (bonus.bonus_fpt <= 0 && bonus.bonus_gem <= 0 && bonus.bonus_gold <= 0) return;
    screen->queuePopup(createAnnouncement(screen, bonus.count));
    const std::string title = getStringWithKey(titleKey);
    queueReward(screen, title, Reward::FriendPoints, bonus.bonus_fpt);
    queueReward(screen, title, Reward::Gems, bonus.bonus_gem);
    queueReward(screen, title, Reward::Coins, bonus.bonus_gold);
}

// The result is shown to winners and losers alike; only members of the winning clan get the popup
// for one gem.
void queueClanWarResult(BaseLayer* screen, const LoginAnswer& answer) {
    const bool won = answer.clan_war_last_winner == answer.playerInfo.clan_code;
    screen->queuePopup(
        IndividualPopup::createNorvikWarResultPopup(screen, answer.clan_war_last_winner, won));
    if (won) queueReward(screen, "", Reward::Gems, 1);
}

/// One login in ten asks for each.
void queueFavour(BaseLayer* screen, const PlayerInfo& player) {
    if (player.lvl <= 1) return;
    // One draw from 0 to 9 serves both questions, so a single login never asks for a like and a
    // rating together.
    const int draw = Random::next48() % 10;
    if (draw == 0 && player.liked == 0) screen->queuePopup(LikePopup::create(screen));
    if (draw == 1 && player.rated == 0) screen->queuePopup(RatePopup::create(screen));
}

}  // namespace

template <class Answer>
void LoginScreen::logIn(const JSONRequestData& request, const std::string& error,
                        const std::string& body) {
    Answer answer;
    if (!passesChecks(answer, request, error, body)) return;
    // The clock is taken over even from an answer that is then denied.
    takeServerClock(answer);
    if (!answer.succeeded()) return onLoginDenied(request);

    const std::int64_t previous = applyLoginAnswer(answer);
    const std::int64_t now = answer.game_timestamp;
    // An automatic login counts as a new day when the game day differs, even minutes after the
    // last one. The other two need more than 86400 seconds in between: exactly 86400 is not
    // enough, 86401 is. With no earlier login the previous time is 0, which makes the gap far
    // longer than a day.
    welcome(answer, std::is_same_v<Answer, AutoStartGame> ? gameDay(now) != gameDay(previous)
                                                          : now - previous > kSecondsPerDay);
}

// The template's body is in a source file, so the answers used by the derived screens must be
// instantiated here; a new kind of login needs its own line.
template void LoginScreen::logIn<AutoStartGame>(const JSONRequestData&, const std::string&,
                                                const std::string&);
template void LoginScreen::logIn<LoadGame>(const JSONRequestData&, const std::string&,
                                           const std::string&);
template void LoginScreen::logIn<NewGame>(const JSONRequestData&, const std::string&,
                                          const std::string&);

// Returns true only if every check passes; otherwise the first failure has already been shown and
// the caller just returns. Parsing comes first because the later checks read the parsed fields.
// Maintenance precedes the account checks, so a player is not told of a locked account while the
// server is down.
bool LoginScreen::passesChecks(APIResponse& answer, const JSONRequestData& request,
                               const std::string& error, const std::string& body) {
    if (const std::string code = parseAnswer(answer, error, body); !code.empty()) {
        showRetryPopup(request, code);
    } else if (answer.server_status != 1) {
        onMaintenance(request);
    } else if (!isDownloadedContentUpdate(masterVersionOf(answer))) {
        onContentOutdated();
    } else if (answer.player_status != 1) {
        if (rules_.lockDeletesSavedBattle) GameSaveManager::deleteSavedGame();
        onAccountRefused("Account_Locked_Message");
    } else if (answer.game_session != 1) {
        onAccountRefused("Game_Session_Message");
    } else if (isAppOutdated(answer)) {
        showPopup(AppUpdatePopup::create(this, answer.download_link));
    } else {
        return true;
    }
    return false;
}

void LoginScreen::welcome(const LoginAnswer& answer, bool isNewDay) {
    const bool isNewAccount = rules_.popups == Popups::NewAccount;
    const bool showsNewsItself = rules_.popups == Popups::NewDayOnly;
    UserGameData& player = UserGameData::sharedInstance();
    // A screen that queues the news itself leaves the flag off, so the news is not announced a
    // second time.
    player.shouldShowNotice = isNewDay && !showsNewsItself;
    // Such a screen shows nothing on the same day, not even bonuses.
    if (showsNewsItself && !isNewDay) return onNoPopups();

    if (rules_.greeting) {
        queuePopup(IndividualPopup::createTextPopup(this, getStringWithKey("Login"),
                                                    getStringWithKey(rules_.greeting)));
    }
    queueDayBonus(this, answer.rewardBonusInfo.keep_login_day, "Daily_Login_Bonus",
                  &IndividualPopup::createDailyBonusPopup);
    queueDayBonus(this, answer.rewardBonusInfo.total_login_day, "Play_Time_Bonus",
                  &IndividualPopup::createPlayTimeBonusPopup);
    // A new account sees the clan war result whatever the day check says.
    if (isNewDay || isNewAccount) queueClanWarResult(this, answer);
    queueReward(this, getStringWithKey("Invitation_Code_Bonus"), Reward::Gems,
                answer.playerInfo.invitation_reward_last);
    if (!isNewAccount) {
        queueFavour(this, answer.playerInfo);
        queuePopup(IndividualPopup::createDailyRewardSummaryPopup(this, answer.playerInfo.fpt));
    }
    if (showsNewsItself) {
        queuePopup(
            WebViewPopup::createNoticePopup(this, getStringWithKey("News"), player.noticeContent));
    }

    if (popupQueue.empty()) return onNoPopups();
    // Only now is it known which popup is last. With three queued, the third gets the tag, and
    // closing it leads to the next scene; anything queued later would come after that signal.
    popupQueue.back()->setTag(rules_.lastPopupTag);
    onNextPopup();
}

void LoginScreen::didDismissWithButtonIndex(Node* popup, Node* button) {
    if (dynamic_cast<RetryConnectionPopup*>(popup)) {
        // Cancel leads to the title only where the rules say so. Elsewhere the screen stays as it
        // is, so the player can try again.
        if (rules_.cancelLeadsToTitle && tagOf(button) == RetryConnectionPopup::kCancel) {
            goToTitle();
        }
        // A quick answer to the retry is already showing its first popup.
        return;
    }
    // A screen's own `onNextScene` runs here, before the queue is advanced.
    if (tagOf(popup) == rules_.lastPopupTag) onNextScene();
    onNextPopup();
}

void LoginScreen::onMaintenance(const JSONRequestData&) {
    showBackToTitle("Maintenance", "Our_server_is_under_maintenance");
}

void LoginScreen::onAccountRefused(const std::string& messageKey) {
    showBackToTitle("Notice", messageKey);
}

// The default for a request that was understood but refused; a form can override it to point at
// the entries instead.
void LoginScreen::onLoginDenied(const JSONRequestData& request) {
    showRetryPopup(request, client_error::kRefused);
}

void LoginScreen::onNextScene() {
    TextureCache::sharedInstance().removeUnusedTextures();
    const UserGameData& player = UserGameData::sharedInstance();
    // A team over its cost limit must be edited before the main page opens. New accounts skip the
    // check.
    const bool mustEditTeam = rules_.popups != Popups::NewAccount && UserGameData::isOverCost();
    fadeToScene(mustEditTeam ? MonsterTeam::scene(true, player.currentTeamIndex, player.teams)
                             : MainPage::scene(MainPageMode::AfterLogin));
}

// Sends what earlier logins stored: the game code from `storeAccountKeys`, and the locks and
// collection from `applyMonsters`.
std::string LoginScreen::autoStartRequest() {
    Settings& settings = Settings::sharedInstance();
    return AutoStartGame::getAPI(settings.getString(setting::kGameCode), pushToken(),
                                 settings.getString(setting::kLockedMonsterList),
                                 settings.getString(setting::kMonsterCollectionList));
}

std::string LoginScreen::pushToken() {
    return Settings::sharedInstance().getString(setting::kPushToken);
}

void LoginScreen::goToTitle() {
    Director::sharedInstance().replaceScene(TapStart::scene());
}

void LoginScreen::addVersionLine() {
    const std::string text = formatString(getStringWithKey("Ver_xxx"), Velmora::getAppVersion());
    // The trailing space keeps the right-aligned text off the screen's edge.
    place(this, numberLabel(text + " ", 28), 1, 1, anchor::kTopRight);
}

}  // namespace emberlyn

/*
 * Connects the game to the host's launch, background and foreground events. Launch sets up the
 * director, the random seed, the back key and the image folder, starts the outside services, and
 * last of all shows the first scene. That scene is a saved battle if one can be resumed, and
 * otherwise the company logo. Going to the background halts the director and the music and
 * schedules a notice for the time when stamina is full; coming back undoes the halt and announces
 * the return.
 */
#include "app/GameApplication.h"

#include <climits>

#include "app/KeyPadDelegate.h"
#include "battle/GameData.h"
#include "battle/save/GameSaveManager.h"
#include "battle_scene/GameScene.h"
#include "content/ImageFolder.h"
#include "data/Configuration.h"
#include "data/Formulas.h"
#include "data/Notifications.h"
#include "data/StoredAccount.h"
#include "data/UserGameData.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/services/Audio.h"
#include "platform/Analytics.h"
#include "platform/FacebookManager.h"
#include "platform/Velmora.h"
#include "screens/account/CompanyLogo.h"

namespace emberlyn {
namespace {

// In seconds, which makes 40 frames a second.
constexpr float kFrameInterval = 0.025f;

void startOutsideServices() {
    Analytics{.continueSessionSeconds = 143}.startSession(
        Configuration::sharedInstance().analyticsKey);
    Velmora::getProductInfoWithProductIDs({"ek_packgems1", "ek_packgems2", "ek_packgems3",
                                           "ek_packgems4", "ek_packgems5", "ek_packgems6"});
    FacebookManager::activateApp();
}

Ref<Scene> firstScene() {
    // A battle cannot be resumed without its monsters' pictures, and one that cannot be reported
    // would lose its stamina and its reward at the win.
    if (ImageFolder::isEmpty() || !stored_account::canReportBattles())
        GameSaveManager::deleteSavedGame();
    // The deletion above has to come first, so that a battle which must not be resumed is no
    // longer found here and the launch falls through to the logo.
    if (auto battle = GameSaveManager::getSavedGameData())
        return GameScene::sceneWithGameData(std::move(battle), true);
    return CompanyLogo::scene();
}

// Counts the time that all missing points need, less what has passed since spTimer. If a point
// took 300 s, 3 missing points and a timer 100 s old would leave 900 - 100 = 800 s. Full stamina
// gives 0, as does a negative value. The result itself can be negative when more time has passed
// than the missing points need.
int secondsUntilFullStamina(const UserGameData& player) {
    if (player.sp < 0 || player.sp >= player.maxSp) return 0;
    const std::int64_t seconds =
        (player.maxSp - player.sp) * kSecondsPerStamina + player.spTimer - player.currentGameTime();
    // The sum is 64 bits wide, so it is clamped before the cast, which would otherwise change a
    // value outside the range of int.
    return static_cast<int>(std::clamp<std::int64_t>(seconds, INT_MIN, INT_MAX));
}

}  // namespace

bool GameApplication::applicationDidFinishLaunching() {
    auto& director = Director::sharedInstance();
    director.setDesignResolution(kDesignResolution);
    director.setAnimationInterval(kFrameInterval);
    Random::seed48(Clock::now());
    // The handler's capture holds the delegate, which therefore lives as long as the handler does.
    director.addBackKeyHandler([keyPad = makeRef<KeyPadDelegate>()] { keyPad->keyBackClicked(); });
    // This comes before firstScene, since a resumed battle needs its monsters' pictures.
    ImageFolder::putFirstInSearchPaths();
    Velmora::IOSaddSkipBackupAttributeToItemAtURL(ImageFolder::path());
    startOutsideServices();
    director.replaceScene(firstScene());
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    Director::sharedInstance().stopAnimation();
    Director::sharedInstance().pause();
    Audio::sharedInstance().pauseBackgroundMusic();
    Velmora::setLocalPushWithFullSPRequiredSecond(
        secondsUntilFullStamina(UserGameData::sharedInstance()));
}

void GameApplication::applicationWillEnterForeground() {
    Director::sharedInstance().resume();
    Director::sharedInstance().startAnimation();
    Audio::sharedInstance().resumeBackgroundMusic();
    // Posted last, after the director and the music have been told to go on.
    NotificationCenter::sharedInstance().post(notification::kHomeResume);
}

}  // namespace emberlyn

/*
 * Checks that stamina is credited by the time gone by on the server clock, and that music and
 * effects obey the sound switch. The stamina tests write the shared UserGameData first and then
 * let the shared SPScheduler work from it. The sound test puts a counting device under Audio,
 * which tells starts that reach the device from requests that SoundHelper turns down.
 */
#include "app/SPScheduler.h"
#include "app/SoundHelper.h"
#include "data/UserGameData.h"
#include "engine/services/Audio.h"
#include "engine/services/Settings.h"
#include "support/StageTest.h"

namespace emberlyn {
namespace {

class SPSchedulerTest : public StageTest {
protected:
    // The far server clock would stay behind for the tests that follow.
    ~SPSchedulerTest() override { user = {}; }

    /// With a server whose clock is far from the device's.
    void start(int stamina, int secondsSinceCredit) {
        user.setGameTimestamp(kServerTime);
        user.sp = stamina;
        user.maxSp = 12;
        // A negative wait puts the last credit into the server's future.
        user.spTimer = kServerTime - secondsSinceCredit;
        scheduler.updateSPScheduler();
    }

    // Too large for 32 bits, so a timestamp narrowed on the way would spoil the results.
    static constexpr std::int64_t kServerTime = 5'000'000'000;
    UserGameData& user = UserGameData::sharedInstance();
    SPScheduler& scheduler = SPScheduler::sharedInstance();
};

TEST_F(SPSchedulerTest, CreditsWholePeriods) {
    const struct {
        // A period is 600 seconds: 1250 waited give two credits and leave 50 on the timer. Credits
        // stop at the maximum, and a negative wait or stamina fills up and restarts the timer.
        int stamina, waited, expected, elapsed;
    } cases[] = {{5, 30, 5, 30}, {5, 1250, 7, 50}, {11, 1250, 12, 50},
                 {20, 0, 12, 0}, {5, -1, 12, 0},   {-1, 30, 12, 0}};
    for (const auto& c : cases) {
        start(c.stamina, c.waited);
        EXPECT_EQ(user.sp, c.expected);
        EXPECT_EQ(scheduler.currentSp(), c.expected);
        EXPECT_EQ(scheduler.elapsedSeconds(), c.elapsed);
        EXPECT_EQ(user.spTimer, kServerTime - c.elapsed);
        EXPECT_EQ(scheduler.isTicking(), c.expected < 12);
    }
}

TEST_F(SPSchedulerTest, TicksOnceASecondUntilFullAndCatchesUpInTheForeground) {
    start(9, 0);
    // A second update must not add a second tick, which would double the three updates counted
    // below.
    scheduler.updateSPScheduler();
    int updates = 0;
    const Subscription subscription = NotificationCenter::sharedInstance().subscribe(
        "didUserGameDataUpdated", [&] { ++updates; });
    runSeconds(3.5);
    EXPECT_EQ(updates, 3);

    // About 1798 seconds have then passed since the credit: two periods, so 9 becomes 11, and the
    // four seconds run below complete the third.
    skipClock(1795);
    NotificationCenter::sharedInstance().post("onHomeResume");
    EXPECT_EQ(user.sp, 11);
    runSeconds(4);
    EXPECT_EQ(user.sp, 12);
    EXPECT_FALSE(scheduler.isTicking());
}

class CountingDevice final : public AudioDevice {
public:
    bool playMusic(const std::string&, bool) override { return ++musicStarts; }
    bool playEffect(int, const std::string&, bool) override { return ++effects; }
    void stopMusic() override {}
    void setMusicPaused(bool) override {}
    void stopEffect(int) override {}
    void stopAllEffects() override {}

    int musicStarts = 0;
    int effects = 0;
};

using SoundHelperTest = StageTest;

TEST_F(SoundHelperTest, KeepsATrackGoingAndHonoursTheSoundSwitch) {
    const auto device = std::make_shared<CountingDevice>();
    Audio::sharedInstance().setDevice(device);
    const std::string first = dataFolder() + "first.wav";
    const std::string second = dataFolder() + "second.wav";
    Files::write(first, "");
    Files::write(second, "");
    SoundHelper& sound = SoundHelper::sharedInstance();

    sound.playOrReplaceBgMusic(first);
    sound.playOrReplaceBgMusic(first);
    EXPECT_EQ(device->musicStarts, 1);
    EXPECT_NE(sound.playSoundEffect(first), -1);
    EXPECT_EQ(sound.playSoundEffect(""), -1);

    Settings::sharedInstance().setBool("KEY_IS_SOUND_OFF", true);
    // The track stays silent but is remembered, and continueBgMusic takes it up below.
    sound.playOrReplaceBgMusic(second);
    EXPECT_FALSE(Audio::sharedInstance().isBackgroundMusicPlaying());
    EXPECT_EQ(sound.playSoundEffectRepeated(first), -1);
    // Still the one effect from before the switch, as the refused one did not reach the device.
    EXPECT_EQ(device->effects, 1);

    Settings::sharedInstance().setBool("KEY_IS_SOUND_OFF", false);
    sound.continueBgMusic();
    EXPECT_EQ(Audio::sharedInstance().getBackgroundMusic(), second);
}

}  // namespace
}  // namespace emberlyn

/*
 * Checks property lists, files, settings, resource lookup and sound start-up against real files in
 * the test's data folder. Much of it goes through `Files` and `Settings`, whose state the whole
 * process shares, so the order of the calls matters: a path, a limit or an environment variable is
 * set before the call that depends on it. The damage is real too: texts are cut short, writes hit
 * a size limit, and the running program's own file is replaced.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "engine/sdl/SdlAudioDevice.h"
#include "engine/services/Audio.h"
#include "engine/services/Files.h"
#include "engine/services/PropertyList.h"
#include "engine/services/Settings.h"
#include "support/StageTest.h"

namespace emberlyn {
namespace {

namespace fs = std::filesystem;

class Storage : public StageTest {
protected:
    /// Makes the store read its file again, as a new launch would.
    Settings& reopenedSettings() {
        Files::setWritablePath(dataFolder() + "elsewhere");
        // The lookup makes the store follow the path to the other folder. Without it the path
        // would change and change back unnoticed, and the values in memory would answer instead of
        // the file.
        Settings::sharedInstance().contains("");
        Files::setWritablePath(dataFolder());
        return Settings::sharedInstance();
    }
};

TEST_F(Storage, PropertyListsKeepOrderAndEveryByte) {
    // Line ends and tabs, blanks alone, nothing at all, the `]]>` that ends a CDATA section, and a
    // zero byte. The last needs its length of 3, as a string made from the bare literal would stop
    // after "a".
    const std::string texts[] = {"\n\t<a>1 &amp; 2</a>\r\n ", " \n\t", "", "火]]>",
                                 std::string("a\0b", 3)};
    for (const auto& text : texts) {
        const auto read = PropertyList::parse(
            PropertyList::serialize({{"z", text}, {"a", Array{"1.5", true, 7}}}));
        ASSERT_TRUE(read);
        EXPECT_EQ((*read)["z"].asString(), text);
        // "z" was put in first; a sorted dictionary would give "a" here.
        EXPECT_EQ(read->asDictionary().begin()->first, "z");
        const Array& list = (*read)["a"].asArray();
        ASSERT_EQ(list.size(), 3u);
        // Values convert when they are read: the text "1.5" gives 1 as an integer and 1.5 as a
        // double, and the number 7 gives the text "7".
        EXPECT_EQ(list[0].asInt(), 1);
        EXPECT_EQ(list[0].asDouble(), 1.5);
        EXPECT_TRUE(list[1].asBool());
        EXPECT_EQ(list[2].asString(), "7");
    }
}

TEST_F(Storage, DamagedPropertyListsAreRefused) {
    const std::string whole = PropertyList::serialize({{"key", Dictionary{{"inner", "text"}}}});
    // Tries the prefixes from 0 bytes up to two short of the whole; the text that lacks its last
    // byte alone is not tried.
    for (std::size_t size = 0; size + 1 < whole.size(); ++size) {
        EXPECT_FALSE(PropertyList::parse(whole.substr(0, size))) << size;
    }
    EXPECT_FALSE(PropertyList::parse("<plist><dict><key>alone</key></dict></plist>"));
    std::string bottomless = "<plist>";
    // 200000 arrays opened and never closed, which would use up the stack of a parser that
    // recursed without a bound. The quoted `</x>` must not be taken for a closing tag.
    for (int i = 0; i < 200000; ++i) bottomless += "<array a='</x>'>";
    EXPECT_FALSE(PropertyList::parse(bottomless));
}

TEST_F(Storage, AFullDiskOrABadFolderIsReportedAndLeavesTheOldFile) {
    allowLog("cannot");
    const std::string path = dataFolder() + "save";
    ASSERT_TRUE(Files::write(path, "old"));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // A write past the size limit raises this signal, which ends the process by default. Ignored,
    // it lets the write fail with an error, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Ten bytes leave no room for the 100 below. The hard limit stays as it was, because an
    // ordinary process could not raise it again afterwards.
    const rlimit full{10, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    const bool written = Files::write(path, std::string(100, 'x'));
    const bool stored = Settings::sharedInstance().setInt("count", 1);
    // The limit covers each file this process writes, so it is lifted before the checks, whose
    // report may itself go to a file.
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_FALSE(written);
    EXPECT_FALSE(stored);
    EXPECT_TRUE(logged("cannot write"));
    EXPECT_EQ(Files::read(path), "old");
    // Neither a half-written file nor a settings file may be left beside the old one.
    EXPECT_THAT(*Files::listDirectory(dataFolder()), testing::ElementsAre(".", "..", "save"));
    // The count that could not be stored is still in memory, and this writes it out now that there
    // is room.
    EXPECT_TRUE(Settings::sharedInstance().flush());
    EXPECT_EQ(reopenedSettings().getInt("count"), 1);
    EXPECT_FALSE(Files::setWritablePath(path + "/below a file"));
}

TEST_F(Storage, SettingsLastAndADamagedFileIsSetAside) {
    allowLog("damaged");
    Settings::sharedInstance().setString("code", "abc");
    // Above 2147483647, so it survives only if it is kept in 64 bits.
    Settings::sharedInstance().setInt("time", 5'000'000'000);
    EXPECT_EQ(reopenedSettings().getInt64("time"), 5'000'000'000);
    EXPECT_FALSE(Settings::sharedInstance().getBool("missing"));

    // The settings file has to be longer than 110 bytes, or the cut would remove nothing and leave
    // it whole.
    const std::string cut = Files::read(Settings::path())->substr(0, 110);
    Files::write(Settings::path(), cut);
    EXPECT_EQ(reopenedSettings().getString("code"), "");
    // Storing again after the damage must not cost the player the damaged bytes, which are looked
    // for under their own name.
    Settings::sharedInstance().setBool("sound", true);
    EXPECT_EQ(Files::read(Settings::path() + ".damaged"), cut);
}

TEST_F(Storage, TheResourceFolderOutlivesTheReplacementOfTheProgramFile) {
    constexpr char kCopy[] = "EMBERLYN_STORAGE_TEST_COPY";
    if (!std::getenv(kCopy)) {
        // The program file that is replaced is a copy of this one, beside the same resources:
        // other runs of this program may be starting from the real one meanwhile.
        const std::string copy = dataFolder() + "engine_tests";
        fs::copy_file("/proc/self/exe", copy);
        fs::create_directory_symlink(Files::resourceFolder(), dataFolder() + "resources");
        const std::string output = dataFolder() + "copy.log";
        // The variable set for this one command tells the copy that it is the copy, and the filter
        // keeps it to this test. Its output is kept aside and shown only on failure.
        const std::string command =
            fmt::format("{}=1 '{}' --gtest_filter={}.{} >'{}' 2>&1", kCopy, copy,
                        testing::UnitTest::GetInstance()->current_test_info()->test_suite_name(),
                        testing::UnitTest::GetInstance()->current_test_info()->name(), output);
        EXPECT_EQ(std::system(command.c_str()), 0) << Files::read(output).value_or("");
        return;
    }
    const std::string folder = Files::resourceFolder();
    ASSERT_TRUE(fs::is_directory(folder));
    // As an update or a rebuild does: the same bytes under the same name, in a file of its own.
    const std::string program = fs::read_symlink("/proc/self/exe");
    fs::copy_file(program, program + ".replacement");
    // A rename gives the name to the new file while the running process keeps the old one. From
    // then on Linux reports `/proc/self/exe` with " (deleted)" at its end, which must not lead the
    // folder astray.
    fs::rename(program + ".replacement", program);
    EXPECT_EQ(Files::resourceFolder(), folder);
    EXPECT_TRUE(Files::read(Files::resourceFolder() + "/configuration.plist"));
}

TEST_F(Storage, EarlierSearchPathsWinButASoundThatCannotBeDecodedGivesWay) {
    Files::write(dataFolder() + "Localized_tc.txt", "mine");
    Files::write(dataFolder() + "bgm_main.m4a", "not a sound");
    Files::setSearchPaths({dataFolder(), Files::resourceFolder()});
    EXPECT_EQ(Files::read("Localized_tc.txt"), "mine");

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto device = openSdlAudioDevice();
    ASSERT_TRUE(device);
    auto& audio = Audio::sharedInstance();
    audio.setDevice(device);
    // The first `bgm_main.m4a` on the search path is plain text, so music can only play if the one
    // among the resources is tried next.
    audio.playBackgroundMusic("bgm_main.m4a");
    audio.playEffect("sfx_btn.m4a");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
}

TEST_F(Storage, WithoutASoundCardTheSoundStartSaysSoInOneLineOfItsOwn) {
    // Sound that leads nowhere, wherever the test runs. ALSA reports each step of its search for
    // it.
    const std::string config = dataFolder() + "asound.conf";
    ASSERT_TRUE(Files::write(config, R"(pcm.!default { @func refer name "pcm.absent" })"));
    setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "alsa", 1);

    std::fflush(stderr);
    // The descriptor itself is redirected, as a C library writing to standard error would pass by
    // anything done to C++ streams.
    const int terminal = dup(STDERR_FILENO);
    FILE* const capture = std::tmpfile();
    dup2(fileno(capture), STDERR_FILENO);
    const auto device = openSdlAudioDevice();
    // Text still buffered must reach the capture before the terminal is put back.
    std::fflush(stderr);
    dup2(terminal, STDERR_FILENO);
    close(terminal);
    std::string written(4096, '\0');
    std::rewind(capture);
    written.resize(std::fread(written.data(), 1, written.size(), capture));
    std::fclose(capture);

    EXPECT_FALSE(device);
    EXPECT_EQ(written, "");
    EXPECT_TRUE(logged("no sound device (ALSA: "));
}

}  // namespace
}  // namespace emberlyn

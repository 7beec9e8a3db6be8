/*
 * Pins the results of the small helpers for text, time, configuration, digests and level formulas
 * with worked values, edge cases above all. Most tests call plain functions and need no stage;
 * those that read translated texts run on the stage fixture. The time and configuration tests
 * change the process environment first, because the code they check reads it.
 */
#include <cstdlib>

#include "data/Configuration.h"
#include "data/Digest.h"
#include "data/Formulas.h"
#include "data/Localization.h"
#include "data/TextHelpers.h"
#include "data/TimeHelpers.h"
#include "support/StageTest.h"

namespace emberlyn {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(TextHelpersTest, Numbers) {
    EXPECT_EQ(iToFS(999), "999");
    EXPECT_EQ(iToFS(1234567), "1,234,567");
    // With six digits a separator would fall right behind the sign; none may be put there.
    EXPECT_EQ(iToFS(-100000), "-100,000");
    EXPECT_EQ(floatToString(3.0f), "3");
    // Six significant digits are kept, so large values turn to exponent form and lose their last
    // digits.
    EXPECT_EQ(floatToString(1234567.0f), "1.23457e+06");
    EXPECT_EQ(formatTime(125), "2:05");
    // Minutes run on past 59; there is no hour part.
    EXPECT_EQ(formatTime(3600), "60:00");
    // The empty text and a lone minus pass, so a true result does not promise that there is a
    // digit to convert.
    for (const char* text : {"", "-", "-1.5"}) EXPECT_TRUE(is_number(text)) << text;
    for (const char* text : {"1-", "--1", "1.2.3", "1e3"}) EXPECT_FALSE(is_number(text)) << text;
}

TEST(TextHelpersTest, Lists) {
    EXPECT_THAT(sToIV(""), ElementsAre());
    // An empty or unreadable item in the middle becomes 0 and keeps its place, but the trailing
    // comma adds no item.
    EXPECT_THAT(sToIV("5,,x,7,"), ElementsAre(5, 0, 0, 7));
    // Pairs are stricter than lists: "3" and "4:" are dropped instead of being filled with zeros.
    EXPECT_EQ(pivToS(sToPIV("1:2,3,4:,5:6")), "1:2,5:6");
}

TEST(TextHelpersTest, CharacterClassesAreAscii) {
    // The hyphen is escaped while ~ and * are not, and hex digits are lower case. The Chinese
    // character is three bytes in UTF-8, each escaped by itself.
    EXPECT_EQ(urlencode("a-b ~*火"), "a%2db%20~*%e7%81%ab");
    EXPECT_TRUE(isAlNum("aZ09"));
    EXPECT_FALSE(isAlNum("火"));
    EXPECT_FALSE(isDigit(""));
    EXPECT_TRUE(stringToBool("TRue"));
    EXPECT_FALSE(stringToBool("1"));
}

TEST(TextHelpersTest, AFormatThatDoesNotMatchItsArgumentsIsHarmless) {
    // Inserted text is not scanned again, so the "%s" that comes in as an argument stays as it is
    // and "9" still goes to %d.
    EXPECT_EQ(formatString("%s%% of %d", "%s", "9"), "%s% of 9");
    // An unsupported conversion, a placeholder without an argument and a lone percent sign are all
    // copied as they stand.
    EXPECT_EQ(formatString("%n %s %s %", "a"), "%n a %s %");
    // To printf, "% d" would be a conversion and take the first argument. Here it is plain text,
    // so "all" reaches %s and the spare argument is dropped.
    EXPECT_EQ(formatString("50% damage to %s", "all", "spare"), "50% damage to all");
}

TEST(TextHelpersTest, VersionsCompareByNumber) {
    // A further part makes a version newer even when it is 0. A part with a letter does not go by
    // its number, as 9b beats 10b, and a part too long for an integer must still compare
    // correctly.
    const std::pair<const char*, const char*> newerAndOlder[] = {
        {"1.10", "1.9"},   {"1.2.0", "1.2"}, {"2", "1.9.9"},
        {"1.9b", "1.10b"}, {"1", ""},        {"1.99999999999999999999", "1.099"}};
    for (const auto& [newer, older] : newerAndOlder) {
        EXPECT_TRUE(isVersionUpdated(newer, older)) << newer;
        EXPECT_FALSE(isVersionUpdated(older, newer)) << newer;
        // Equal versions count as updated, so the function really answers "not older".
        EXPECT_TRUE(isVersionUpdated(older, older)) << older;
    }
}

TEST(TimeHelpersTest, ServerDatesIgnoreTheDevicesZoneAndOutlive2038) {
    // A zone far from the server's, so that a conversion by local time would miss the values
    // below. The C library takes up the change with tzset.
    setenv("TZ", "EST5EDT", 1);
    tzset();
    // The value is 19:00 UTC on the day before, so server dates are read as eight hours ahead of
    // UTC.
    EXPECT_EQ(sToT("2014-11-07 03:00:00"), 1415300400);
    EXPECT_EQ(sToT("2040-02-29 08:00:01"), 2214086401);
    EXPECT_EQ(tToS(2214086401), "2040-02-29 08:00:01");
    // The game's day changes at 03:00 server time: one second earlier still belongs to the day
    // before.
    EXPECT_EQ(gameDay(1415300400), gameDay(1415300399) + 1);
    for (const char* text : {"", "2014-11-07", "0000-00-00 00:00:00", "2014-11-07 24:00:00"}) {
        EXPECT_EQ(sToT(text), kInvalidTime) << text;
    }
}

using LocalizationTest = StageTest;

TEST_F(LocalizationTest, DurationsUseTheirLargestUnit) {
    constexpr int kDay = 86400;
    const auto text = [](const char* key, const char* count) {
        return formatString(getStringWithKey(key), count);
    };
    EXPECT_EQ(sToTimeLeftString(-1), "");
    // Units are cut and not rounded: 3599 seconds are 59 minutes and 59 seconds. The text is
    // spelled out here, so the translation itself is checked once.
    EXPECT_EQ(sToTimeLeftString(3599), "剩餘59分鐘");
    EXPECT_EQ(sToTimeLeftString(3600), text("Time_Left_Hour", "1"));
    EXPECT_EQ(sToBattleTimeLeftString(kDay - 1), text("Battle_Time_Left_Hour", "23"));
    EXPECT_EQ(sToEffectiveBattleTimeLeftString(kDay), text("Effective_Battle_Time_Left_Day", "1"));
    // From some point the text says "over" a fixed limit: 99 days here, and 7 days for the last
    // login, where day 7 is still counted exactly.
    EXPECT_EQ(sToTimeLeftString(100 * kDay), text("Time_Left_Over", "99"));
    EXPECT_EQ(sToLastLoginString(7 * kDay), text("Last_Login_Day", "7"));
    EXPECT_EQ(sToLastLoginString(8 * kDay), text("Last_Login_Over", "7"));
}

TEST_F(LocalizationTest, OnlyAMissingKeyIsReported) {
    allowLog("No_Such_Key");
    EXPECT_EQ(getStringWithKeyOrText("A finished text"), "A finished text");
    EXPECT_EQ(getStringWithKey("No_Such_Key"), "No_Such_Key");
    EXPECT_TRUE(logged("No_Such_Key"));
}

TEST_F(LocalizationTest, TheLoaderTrimsAndSkips) {
    // The first of two equal keys wins, and the value may hold further equals signs. A semicolon
    // inside the quotes stays while the closing one goes. The lines with comment marks and the one
    // without a pair are skipped.
    EXPECT_THAT(parseLocalizationTable("\t\"a\" = \"x=1\\ny;\";\r\n"
                                       "\"a\" = \"second\";\n"
                                       "\"b\" = \"http://example.com\";\n"
                                       "/* c = d\n"
                                       "no pair\n"
                                       "e=plain"),
                ElementsAre(Pair("a", "x=1\ny;"), Pair("e", "plain")));
}

TEST(ConfigurationTest, TheEnvironmentWinsOverThePackagedFile) {
    // Variables set in the shell that runs the tests would otherwise hide the packaged values.
    for (const char* name : {"EMBERLYN_SERVER", "EMBERLYN_API_USER", "EMBERLYN_API_PASS"})
        unsetenv(name);
    const Configuration packaged = Configuration::load();
    EXPECT_EQ(packaged.apiPassword.size(), 7u);
    EXPECT_EQ(packaged.pushSender.size(), 12u);

    setenv("EMBERLYN_SERVER", "https://game.example/", 1);
    setenv("EMBERLYN_API_USER", "other", 1);
    const Configuration changed = Configuration::load();
    // The server's closing slash is not doubled when the path is added.
    EXPECT_EQ(changed.requestUrl(), "https://game.example/api/request.do");
    EXPECT_EQ(changed.apiUser, "other");
    // Each variable overrides only its own value; the password was not set and still comes from
    // the package.
    EXPECT_EQ(changed.apiPassword, packaged.apiPassword);
}

TEST(DigestTest, IsTheSha1OfSaltTextAndSalt) {
    // The three parts are joined to "abc", whose SHA-1 is well known. Each byte is written as a
    // space and two hex digits, so the result starts with a space.
    EXPECT_EQ(saltedDigest("a", "b", "c"),
              " a9 99 3e 36 47 06 81 6a ba 3e 25 71 78 50 c2 6c 9c d0 d8 9d");
}

TEST(FormulasTest, MonsterLevels) {
    for (const auto& [level, exp] :
         IntPairs{{1, 0}, {2, 11}, {10, 2556}, {50, 176777}, {99, 1000000}}) {
        EXPECT_EQ(monLvToExp(level, 1), exp);
    }
    // Levels are not capped at 99 here; the formula goes on for larger experience.
    EXPECT_EQ(monExpToLv(2'000'000, 1), 130);
    // This and the next value describe one point: 247 missing is about a quarter of a level of
    // some 1,025, so the bar is 0.759 full.
    EXPECT_NEAR(monGetLvBarScale(5000, 1), 0.759, 0.001);
    EXPECT_EQ(monGetNextLvRequiredExp(5000, 1), 247);
    // Growth type 0 gives level 1 and a full bar for any such experience, not a division by zero.
    EXPECT_EQ(monExpToLv(5000, 0), 1);
    EXPECT_EQ(monGetLvBarScale(5000, 0), 1.0f);
}

TEST(FormulasTest, SinglePrecisionPutsExactlyTheseThresholdsOneLevelLow) {
    IntPairs low;
    for (int type = 1; type <= 7; ++type) {
        for (int level = 1; level <= 99; ++level) {
            // Turns each level into its experience and back, for 7 types and 99 levels. The pairs
            // are type and level, so "2:68" is level 68 of type 2. The list must match exactly: a
            // change that adds or removes one fails.
            if (monExpToLv(monLvToExp(level, type), type) != level) low.emplace_back(type, level);
        }
    }
    EXPECT_EQ(pivToS(low), "2:68,2:89,4:66,5:67,5:68,5:89,7:66");
}

TEST(FormulasTest, Stats) {
    EXPECT_EQ(monLvToStat(100, 1000, 50, 99, "E"), 655);
    // Level 50 of 99 is halfway, 49 of 98 steps, so N gives 100 + 900 / 2 = 550. E is ahead of
    // that line and L behind it.
    EXPECT_EQ(monLvToStat(100, 1000, 50, 99, "N"), 550);
    EXPECT_EQ(monLvToStat(100, 1000, 50, 99, "L"), 419);
    // An unknown letter gives the highest value even at level 1.
    EXPECT_EQ(monLvToStat(100, 1000, 1, 99, "?"), 1000);
    // With a highest level of 1 there are no steps to divide by, and the lowest value is returned.
    EXPECT_EQ(monLvToStat(100, 1000, 1, 1, "N"), 100);
}

TEST(FormulasTest, PlayerLevels) {
    EXPECT_EQ(playerNextLvRequiredExp(11), 1696);
    EXPECT_EQ(playerNextLvRequiredExp(500), 184899);
    EXPECT_EQ(playerLvToExp(11), 6639);
    EXPECT_EQ(playerLvToExp(301), 23'078'122);
    // The pairs sit on both sides of a threshold: 11 is still level 1 and 12 is level 2. The last
    // one lies far beyond the table's end and gives 300.
    for (const auto& [exp, level] :
         IntPairs{{11, 1}, {12, 2}, {29, 3}, {23'078'121, 299}, {99'999'999, 300}}) {
        EXPECT_EQ(playerExpToLv(exp), level);
    }
}

}  // namespace
}  // namespace emberlyn

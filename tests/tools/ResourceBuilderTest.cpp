/*
 * Checks the resource builder with tiny source trees that the tests write themselves. The
 * fixture's tests put sources under `in`, and most of them build into `out` and compare the files
 * and the report; building again within a test shows what the builder carries over from one run to
 * the next. The expression and sound tests use no folder and look directly at the text or the
 * samples they get back.
 */
#include <gmock/gmock.h>
#include <minizip/unzip.h>
#include <unistd.h>

#include <cmath>
#include <cstring>

#include "resources/Builder.h"
#include "resources/Expression.h"
#include "resources/Synthesiser.h"

namespace emberlyn {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ResourceBuilder : public testing::Test {
protected:
    // The tests of one process share the same path, so without this a test would start with the
    // sources and outputs of the one before it.
    void TearDown() override { fs::remove_all(root_); }

    void source(const std::string& name, std::string_view text) {
        writeOutput(root_ / "in" / name, text);
    }
    Report build() { return buildResources(root_ / "in", root_ / "out"); }
    fs::path output(const std::string& name) const { return root_ / "out" / name; }

    const fs::path root_ = fs::temp_directory_path() / ("builder-" + std::to_string(getpid()));
};

// Drops the 44 bytes of a plain WAV header and reads the rest as 16-bit samples. A faulty recipe
// throws on the way, which RefusesFaultyRecipes relies on.
std::vector<int16_t> samplesOf(const std::string& recipe) {
    constexpr size_t kHeader = 44;
    const std::string wav = synthesise(parseScore(recipe));
    std::vector<int16_t> samples((wav.size() - kHeader) / 2);
    std::memcpy(samples.data(), wav.data() + kHeader, samples.size() * 2);
    return samples;
}

TEST(PictureExpression, GivesValuesOrRefuses) {
    const Scope scope{.names = {{"w", 100.0}, {"given", std::string("7")}}};
    PictureState state;
    // 100 - 10 - 2 * 7 is 76 only if subtraction runs from the left and the text "7" counts as a
    // number. `item('a,b', w)` would ask for place 100 in a list of two, so the branch not taken
    // must raise no error. `char` counts characters from 0, not bytes.
    const std::pair<const char*, const char*> cases[] = {
        {"w - 10 - 2*given", "76"},       {"-(w/3)", "-33.333"},
        {"given == 7 && !(w < 50)", "1"}, {"w > 5 ? 'near' : item('a,b', w)", "near"},
        {"char('a火b', 1)", "火"},        {"alpha(mix(#000, #f00, .5), 0)", "#80000000"},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(textOf(evaluate(text, scope, state)), value);
    for (const char* text :
         {"w +", "h", "w w", "(w", "min(1)", "item('a', 1)", "dark('red', 1)", "1/0"}) {
        EXPECT_THROW(textOf(evaluate(text, scope, state)), SourceError) << text;
    }
}

TEST_F(ResourceBuilder, APartSeesItsCallersNamesUnlessItHasDefaults) {
    source("pictures/pictures.tsv", "a_{x,y}.png\t8\t4\ta\tcolor=red text=\"$n & z\"\n");
    // In the first round `i` is 0, so the part is included without arguments: its default blue
    // wins over the row's red, while the text and w = 8 come from the caller. In the second round
    // the arguments are worked out with the caller's names, giving red and 8 / 4 = 2.
    source("pictures/a.svg",
           "{% part dot %}{% default color=blue %}[{{color}} {{text}} {{w}}]{% end %}"
           "{% for i 2 %}{% if i %}{% include #dot color={{color}} w={{w / 4}} %}"
           "{% else %}{% include #dot %}{% end %}{% end %}");
    EXPECT_THAT(expandedSource(root_ / "in", "a_y.png"),
                HasSubstr("[blue y &amp; z 8][red y &amp; z 2]"));
}

TEST_F(ResourceBuilder, MakesAgainOnlyWhatChangedAndRemovesWhatIsGone) {
    source("pictures/pictures.tsv", "a.png\t8\t4\ta\nb.png\t8\t4\tb\n");
    source("pictures/a.svg", "{% include inner %}");
    source("pictures/inner.svg", "<circle r='2'/>");
    source("pictures/b.svg", "<circle r='3'/>");
    source("files/pages/help.html", "help");
    EXPECT_THAT(build().errors, IsEmpty());
    EXPECT_EQ(readSource(output("pages/help.html")), "help");
    const std::string first = readSource(output("a.png"));
    // Bytes 16 to 23 of a PNG hold its width and height, four bytes each with the highest first.
    // The explicit length is needed because the literal contains zero bytes.
    EXPECT_EQ(first.substr(16, 8), std::string("\0\0\0\x08\0\0\0\x04", 8));
    EXPECT_EQ(build().written, 0);

    source("pictures/inner.svg", "<circle r='4'/>");
    // a.png depends on inner.svg only through the include in a.svg, so a count of 1 shows that
    // includes are followed and b.png is left alone.
    EXPECT_EQ(build().written, 1);
    EXPECT_NE(readSource(output("a.png")), first);

    fs::remove(output("a.png"));
    source("pictures/pictures.tsv", "a.png\t8\t4\ta\n");
    build();
    EXPECT_TRUE(fs::exists(output("a.png")));
    EXPECT_FALSE(fs::exists(output("b.png")));
}

TEST_F(ResourceBuilder, NamesEachBadRowEveryTimeAndBuildsTheRest) {
    source("pictures/pictures.tsv",
           "good.png\t4\t4\tgood\n"
           "blanks.png 4 4 good\n"
           "flat.png\t4\t0\tgood\n"
           "lost.png\t4\t4\tnowhere\n"
           "torn.png\t4\t4\ttorn\n"
           "loop.png\t4\t4\tloop\n"
           "good.png\t9\t9\tgood\n");
    source("pictures/good.svg", "<circle r='2'/>");
    source("pictures/torn.svg", "<g>");
    source("pictures/loop.svg", "{% include loop %}");
    // The first report is dropped on purpose: the errors must be named again by a build whose
    // sources have not changed.
    build();
    const Report report = build();
    EXPECT_THAT(report.errors, ElementsAre(HasSubstr(":2: blanks.png"), HasSubstr(":3: flat.png"),
                                           HasSubstr(":4: lost.png"), HasSubstr(":5: torn.png"),
                                           HasSubstr(":6: loop.png")));
    EXPECT_THAT(report.warnings,
                ElementsAre(AllOf(HasSubstr(":7: good.png"), HasSubstr(".tsv:1"))));
    EXPECT_TRUE(fs::exists(output("good.png")));
}

TEST_F(ResourceBuilder, MergesTextsAndRefusesThoseTheGameWouldLose) {
    source("texts/a.tsv", "Hi\t你好\tHi\\nthere\t您好\nLink\ta\thttp://b\tc\nSay\ta\t\"b\"\tc\n");
    source("texts/b.tsv", "Bye\t再見\tBye\t再见\nHi\tx\ty\tz\nShort\ta\tb\n");
    const Report report = build();
    // The exact match shows that the refused rows leave no trace and that the first Hi wins; the
    // one in b.tsv would have given "y".
    EXPECT_EQ(readSource(output("Localized_en.txt")),
              "\"Bye\" = \"Bye\";\n\"Hi\" = \"Hi\\nthere\";\n");
    EXPECT_THAT(readSource(output("Localized_tc.txt")), HasSubstr("再見"));
    EXPECT_THAT(report.errors,
                ElementsAre(HasSubstr("Link"), HasSubstr("Say"), HasSubstr("Short")));
    EXPECT_THAT(report.warnings, ElementsAre("b.tsv:2: Hi is already defined at a.tsv:1"));
}

TEST_F(ResourceBuilder, PacksEveryMonsterOnceWithoutFolders) {
    source("pictures/monsters.tsv", "mon{1..4}.png\t4\t4\tblob\n");
    source("pictures/blob.svg", "<circle r='2'/>");
    ASSERT_THAT(build().errors, IsEmpty());
    std::vector<std::string> names;
    for (const std::string number : {"1", "2", "3"}) {
        const unzFile zip = unzOpen(output("server/packages/monsters_" + number + ".zip").c_str());
        ASSERT_TRUE(zip);
        for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip)) {
            char name[64] = {};
            unz_file_info info;
            unzGetCurrentFileInfo(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0);
            names.push_back(name);
        }
        unzClose(zip);
    }
    EXPECT_THAT(names, ElementsAre("mon1.png", "mon2.png", "mon3.png", "mon4.png"));
    EXPECT_FALSE(fs::exists(output("mon1.png")));
}

TEST(Sound, PlaysThePitchAtTheLevelAskedFor) {
    const auto samples = samplesOf("sound a step=1 level=.5 echo=0\n sine octave=1 Bb3");
    ASSERT_GE(samples.size(), kSampleRate);
    // B flat 3 is about 233 Hz and `octave=1` doubles it to 466. The signal rises through zero
    // once in a cycle, so the rises within one second give the frequency.
    int cycles = 0;
    for (int i = 1; i < kSampleRate; ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(cycles, 466, 1);
    EXPECT_NEAR(*std::ranges::max_element(samples), 16384, 100);
}

TEST(Sound, ALoopKeepsItsLengthAndRingsOnIntoItsStart) {
    const auto samples = samplesOf("sound a loop=1 step=.25\n bell -:3 C5");
    // Three steps of rest and one of C5 make 4 x 0.25 = 1 second, so the bell's tail may not
    // lengthen the sound. The start lies in the rest, so what is loud there can only be that tail.
    EXPECT_EQ(samples.size(), kSampleRate);
    EXPECT_GT(*std::max_element(samples.begin(), samples.begin() + 100), 1000);
}

TEST(Sound, RefusesFaultyRecipes) {
    for (const char* recipe : {"sound a", "sound a\n bell H4", "sound a\n kazoo C4",
                               "sound a\n bell -", "sound a loop=1\n bell C4:4\n bass C2:3"}) {
        EXPECT_THROW(samplesOf(recipe), SourceError) << recipe;
    }
}

}  // namespace
}  // namespace emberlyn

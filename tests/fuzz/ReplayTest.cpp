/*
 * Runs the kept inputs through the same readers that the fuzzers use, one test per reader. Each
 * test names a folder and a function, and `replay` expects an empty answer for each file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/services/Files.h"
#include "fuzz/Readers.h"

namespace emberlyn::fuzz {
namespace {

namespace fs = std::filesystem;

/// Feeds the reader every input kept under cases/ in the folder of its name.
void replay(const std::string& folder, std::string (*reader)(std::string_view)) {
    prepare();
    int count = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(EMBERLYN_FUZZ_CASES) / folder)) {
        // Names the file in whatever failure follows.
        SCOPED_TRACE(entry.path().filename().string());
        const auto input = Files::read(entry.path());
        ASSERT_TRUE(input);
        EXPECT_EQ(reader(*input), "");
        ++count;
    }
    // A missing or misnamed set of cases must not pass for success: an empty folder would
    // otherwise check nothing.
    EXPECT_GT(count, 0);
}

TEST(FoundByFuzzing, ServerAnswers) {
    replay("answer", readAnswer);
}

TEST(FoundByFuzzing, SavedBattles) {
    replay("saved_battle", readSavedBattle);
}

TEST(FoundByFuzzing, PropertyLists) {
    replay("property_list", readPropertyList);
}

TEST(FoundByFuzzing, SkillSchedulesAndTables) {
    replay("skill_schedule", readSkillSchedule);
}

TEST(FoundByFuzzing, Packages) {
    replay("package", readPackage);
}

}  // namespace
}  // namespace emberlyn::fuzz

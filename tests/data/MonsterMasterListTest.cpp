/*
 * Stores sample answers as the master list's file, loads them into the shared table and checks
 * lookups, refusal of changed files and the collection statuses. Storing only writes the file; the
 * table changes when updateListInfo reads it back, so each test calls that before it looks up a
 * monster. The fixture stores kinds 9, 3 and 7 beforehand, and the collection is kept apart in the
 * settings.
 */
#include "data/MonsterMasterList.h"

#include "data/Localization.h"
#include "engine/services/PropertyList.h"
#include "engine/services/Settings.h"
#include "support/SampleAnswers.h"
#include "support/StageTest.h"

namespace emberlyn {
namespace {

using testing::ElementsAre;

class MonsterMasterListTest : public StageTest {
protected:
    // The members are initialized before this body runs, so the text is ready. A constructor
    // cannot use ASSERT, which returns from the function.
    MonsterMasterListTest() { EXPECT_TRUE(MonsterMasterList::storeMasterListStringData(text)); }

    MonsterMasterList& list = MonsterMasterList::sharedList();
    const std::string path = dataFolder() + "MasterList.txt";
    const std::string text = sample::masterList({9, 3, 7});
};

TEST_F(MonsterMasterListTest, LoadsTheStoredAnswerWithTheStoredCollection) {
    // Has to be set before the update, which reads the statuses along with the list. Kind 50 is
    // not in the list, so its pair must not create an entry.
    Settings::sharedInstance().setString("monster_collection_list", "7:1,50:2");
    EXPECT_EQ(MonsterMasterList::getMasterListStringData(), text);
    ASSERT_TRUE(list.updateListInfo());
    EXPECT_EQ(list.getMonsterInfoWithID(7).name, "<Kind> & 7");
    EXPECT_EQ(list.getMonsterInfoWithID(7).collectionStatus, CollectionStatus::Seen);
    EXPECT_EQ(list.getMonsterInfoWithID(50).max_lvl, 0);

    MonsterMasterList::storeMasterListStringData(sample::masterList({3}));
    ASSERT_TRUE(list.updateListInfo());
    EXPECT_EQ(list.rows.size(), 1u);
    // Loading replaces the rows instead of adding to them, but the total is not the number of
    // rows: it is 9 with a single row.
    EXPECT_EQ(list.getTotalMonsterCount(), 9);
}

TEST_F(MonsterMasterListTest, AnEditedOrUnparsableFileIsRefusedAndTheTableKept) {
    ASSERT_TRUE(list.updateListInfo());
    // Changes the 900 hit points of kind 9 inside the file, so the stored digest no longer fits
    // the text.
    Files::write(path, sample::with(*Files::read(path), "900", "901"));
    EXPECT_EQ(MonsterMasterList::getMasterListStringData(), "");
    EXPECT_FALSE(list.updateListInfo());
    // This text gets a fitting digest but holds no list, so here it is the parsing that refuses
    // it.
    MonsterMasterList::storeMasterListStringData("{}");
    EXPECT_FALSE(list.updateListInfo());
    Files::remove(path);
    EXPECT_FALSE(list.updateListInfo());
    // After three refused updates the table still holds what the first one loaded.
    EXPECT_EQ(list.getMonsterInfoWithID(9).max_hp, 900);

    PropertyList::writeDictionary(path, {{"masterlist", text}});
    EXPECT_TRUE(list.updateListInfo()) << "a file without a digest is accepted";
}

TEST_F(MonsterMasterListTest, StatusesOnlyRiseAndTheFirstHigherPairWins) {
    ASSERT_TRUE(list.updateListInfo());
    // Kind 7 ignores 0, rises to 1 and then ignores the 2 of the same call; the unknown kind 50 is
    // skipped. The changed ids come back in ascending order, not in the order given.
    EXPECT_THAT(list.updateCollectionStatusFromPair({{9, 2}, {7, 0}, {7, 1}, {7, 2}, {50, 2}}),
                ElementsAre(7, 9));
    // Kind 9 already has the higher status 2 and does not fall back to Seen, so only 3 is
    // reported.
    EXPECT_THAT(list.updateCollectionStatus({3, 9}, CollectionStatus::Seen), ElementsAre(3));
    list.saveCollection();
    EXPECT_EQ(Settings::sharedInstance().getString("monster_collection_list"), "3:1,7:1,9:2");
}

TEST_F(MonsterMasterListTest, AnIconsCaptionSaysMaxAtTheKindsHighestLevel) {
    ASSERT_TRUE(list.updateListInfo());
    PlayerMonster monster;
    monster.monster_id = 7;
    // One level below the highest of kind 7, which the caption takes from the loaded list.
    monster.lvl = 29;
    monster.faction_main_id = 4;
    EXPECT_EQ(monster.getStringBySortCondition(UserMonsterSortBy::Name), "Lv.29");
    EXPECT_EQ(monster.getStringBySortCondition(UserMonsterSortBy::Faction),
              getStringWithKey("faction_beast"));
    monster.lvl = 30;
    EXPECT_EQ(monster.getStringBySortCondition(UserMonsterSortBy::Level),
              "Lv." + getStringWithKey("Max"));
}

}  // namespace
}  // namespace emberlyn

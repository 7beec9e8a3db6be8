#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/TextHelpers.h"
#include "net/records/MonsterRecords.h"

namespace emberlyn {

/// The folder, inside the writable one, into which content packages are unpacked.
inline constexpr char kImageFolderName[] = "image_data_dir";

/// The table of monster kinds, with how far the player knows each. It is loaded from the
/// "GetMonsterMasterList" answer that the content download stored.
class MonsterMasterList final {
public:
    static MonsterMasterList& sharedList();

    /// Writes "MasterList.txt" with its digest; false when that failed.
    static bool storeMasterListStringData(const std::string& answer);
    /// The stored answer; "" when the file is missing, unreadable or edited.
    static std::string getMasterListStringData();

    /// Loads the table from the file and lists the image folder. A failure keeps the old table.
    bool updateListInfo();

    /// An empty row for an unknown id.
    MonsterBasicInfo getMonsterInfoWithID(int monsterId) const;
    /// The highest id ever loaded.
    int getTotalMonsterCount() const { return highestId_; }
    /// Whether the image folder held that file when the table was loaded.
    bool isFileDownloaded(const std::string& name) const;

    /// Both only ever raise a status, and return the ids that changed, ascending.
    std::vector<int> updateCollectionStatus(const std::vector<int>& monsterIds,
                                            CollectionStatus status);
    std::vector<int> updateCollectionStatusFromPair(const IntPairs& pairs);
    /// Writes `collectionPairs` to the settings store, and flushes it.
    void saveCollection() const;

    std::map<int, MonsterBasicInfo> rows;
    /// Id and status of every kind that the player has met, ascending.
    IntPairs collectionPairs;
    std::set<std::string> downloadedFiles;

private:
    int highestId_ = 0;
};

}  // namespace emberlyn

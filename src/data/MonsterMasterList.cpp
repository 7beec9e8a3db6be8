/*
 * Keeps the server's monster list on disk beside a salted digest, and in memory as rows by id.
 * updateListInfo has to run before the lookups have anything to find: it parses the stored answer,
 * lays the saved collection statuses over the fresh rows and lists the image folder. Status
 * updates change memory only; saveCollection then has to be called to keep them, since the next
 * reload takes the statuses from the settings again.
 */
#include "data/MonsterMasterList.h"

#include <algorithm>
#include <utility>

#include "data/Digest.h"
#include "data/SettingsKeys.h"
#include "engine/services/Files.h"
#include "engine/services/PropertyList.h"
#include "engine/services/Settings.h"
#include "net/actions/ContentActions.h"
#include "platform/Velmora.h"

namespace emberlyn {
namespace {

constexpr char kTextKey[] = "masterlist";
constexpr char kDigestKey[] = "KEY_SHA1_MONSTER_MASTER_LIST_SAVED_STRING";

// Changing a salt makes every player download the list again.
constexpr std::string_view kPrefixSalt = "q7Lm2VxT9cRk4HwZ8bNd1FyJ6sPg3AeU5tXo0KiM7vCr2WhB";
constexpr std::string_view kSuffixSalt = "D4zQn8YfE1uSa6GjO3lIp9RwT5mXc0VkH7bLs2NyF4dZe8JqU6";
// Stops the build when an edit changes the length of a salt, since digests already stored would
// then no longer match.
static_assert(kPrefixSalt.size() == 48 && kSuffixSalt.size() == 50);

std::string filePath() {
    return Files::writablePath() + "MasterList.txt";
}

std::string digestOf(std::string_view text) {
    return saltedDigest(kPrefixSalt, text, kSuffixSalt);
}

}  // namespace

MonsterMasterList& MonsterMasterList::sharedList() {
    static MonsterMasterList instance;
    return instance;
}

bool MonsterMasterList::storeMasterListStringData(const std::string& answer) {
    const std::string file = filePath();
    if (!PropertyList::writeDictionary(file, {{kTextKey, answer}, {kDigestKey, digestOf(answer)}}))
        return false;
    // Reached only once the file is written; the outcome of the marking does not affect the
    // result.
    Velmora::IOSaddSkipBackupAttributeToItemAtURL(file);
    return true;
}

std::string MonsterMasterList::getMasterListStringData() {
    const std::optional<Dictionary> file = PropertyList::readDictionary(filePath());
    if (!file || !(*file)[kTextKey].isString()) return "";

    std::string text = (*file)[kTextKey].asString();
    const Value& digest = (*file)[kDigestKey];
    if (digest.isString() && digest.asString() != digestOf(text)) return "";
    return text;
}

bool MonsterMasterList::updateListInfo() {
    // Parsed into a local object first, so that a failed parse returns before the old rows are
    // touched.
    GetMonsterMasterList answer;
    if (!answer.parseResponse(getMasterListStringData()).empty()) return false;

    rows.clear();
    for (MonsterBasicInfo& row : answer.monsterMasterList) {
        const int id = row.monster_id;
        // The id was copied out because the row is moved away below. The maximum is not reset on a
        // reload, and for a repeated id the later row replaces the earlier one.
        highestId_ = std::max(highestId_, id);
        rows[id] = std::move(row);
    }
    // Has to follow the filling of the rows, because pairs whose id has no row are ignored.
    updateCollectionStatusFromPair(
        sToPIV(Settings::sharedInstance().getString(setting::kMonsterCollectionList)));

    // Cleared even when the folder cannot be listed; every file then counts as not downloaded.
    // Files that arrive later are noticed at the next load.
    downloadedFiles.clear();
    if (const auto names = Files::listDirectory(Files::writablePath() + kImageFolderName)) {
        downloadedFiles.insert(names->begin(), names->end());
    }
    return true;
}

MonsterBasicInfo MonsterMasterList::getMonsterInfoWithID(int monsterId) const {
    const auto row = rows.find(monsterId);
    return row == rows.end() ? MonsterBasicInfo() : row->second;
}

bool MonsterMasterList::isFileDownloaded(const std::string& name) const {
    return downloadedFiles.contains(name);
}

std::vector<int> MonsterMasterList::updateCollectionStatus(const std::vector<int>& monsterIds,
                                                           CollectionStatus status) {
    IntPairs pairs;
    for (const int id : monsterIds) pairs.emplace_back(id, static_cast<int>(status));
    return updateCollectionStatusFromPair(pairs);
}

std::vector<int> MonsterMasterList::updateCollectionStatusFromPair(const IntPairs& pairs) {
    // Of several pairs for one kind, only the first that raises it counts.
    std::set<int> raised;
    for (const auto& [id, number] : pairs) {
        const auto row = rows.find(id);
        const auto status = static_cast<CollectionStatus>(number);
        // The insert comes last, so a pair that raises nothing does not use up its kind's turn.
        // With kind 5 below 1, the pairs 5:1 and 5:2 leave it at 1, since the second insert fails.
        if (row != rows.end() && status > row->second.collectionStatus &&
            raised.insert(id).second) {
            row->second.collectionStatus = status;
        }
    }

    // Rebuilt from the rows even when nothing was raised, so ids without a row drop out and are
    // gone from the settings after the next saveCollection.
    collectionPairs.clear();
    for (const auto& [id, row] : rows) {
        if (row.collectionStatus != CollectionStatus::NotMet) {
            collectionPairs.emplace_back(id, static_cast<int>(row.collectionStatus));
        }
    }
    return {raised.begin(), raised.end()};
}

void MonsterMasterList::saveCollection() const {
    Settings::sharedInstance().setString(setting::kMonsterCollectionList, pivToS(collectionPairs));
    Settings::sharedInstance().flush();
}

}  // namespace emberlyn

/*
 * Writes two requests that send no player id, and reads one list from each answer.
 */
#include "net/actions/ContentActions.h"

#include "net/JsonObject.h"
#include "net/RequestText.h"

namespace emberlyn {

std::string GetMonsterDownloadZip::getAPI() {
    return RequestText("GetMonsterDownloadZip").text();
}

// There is no succeeded() check before the list, so an answer whose list can't be read fails even
// when its status is an error.
bool GetMonsterDownloadZip::parse(const JsonObject& json) {
    return parseReducedEnvelope(json) && json.read("downloadZipList", downloadZipList);
}

std::string GetMonsterMasterList::getAPI() {
    return RequestText("GetMonsterMasterList").text();
}

bool GetMonsterMasterList::parse(const JsonObject& json) {
    return parseReducedEnvelope(json) && json.read("monsterMasterList", monsterMasterList);
}

}  // namespace emberlyn

/*
 * Reads a content package's batch id, version and link, and fails at the first key that cannot be
 * read.
 */
#include "net/records/DownloadImageZipInfo.h"

#include "net/JsonObject.h"

namespace emberlyn {

bool DownloadImageZipInfo::parse(const JsonObject& json) {
    return json.read("batch_id", batch_id) && json.read("version", version) &&
           json.read("zip_link", zip_link);
}

}  // namespace emberlyn

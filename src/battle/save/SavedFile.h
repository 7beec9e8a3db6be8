#pragma once

#include <string>
#include <string_view>

#include "engine/base/Value.h"

namespace emberlyn {

/// One of the two files of a saved battle: a property list of a text and its salted digest.
struct SavedFile {
    std::string path() const;
    bool write(std::string text) const;
    /// Whether `entries`, as read from the file, hold a text and the digest of that text.
    bool isIntact(const Dictionary& entries) const;

    const char* name;
    const char* textKey;
    const char* digestKey;
    std::string_view prefixSalt;
    std::string_view suffixSalt;
};

extern const SavedFile kSavedStateFile;
extern const SavedFile kSavedConstantFile;

}  // namespace emberlyn

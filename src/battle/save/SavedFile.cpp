/*
 * Wraps a text and its salted digest in a property list, and checks on reading that the two still
 * belong together. Both files share this code and differ only in the names, keys and salts given
 * here.
 */
#include "battle/save/SavedFile.h"

#include "data/Digest.h"
#include "engine/services/Files.h"
#include "engine/services/PropertyList.h"
#include "platform/Velmora.h"

namespace emberlyn {

// The salts only discourage editing by hand. Changing one loses every battle saved so far.
const SavedFile kSavedStateFile{"GameState.txt", "gamestate", "KEY_SHA1_SAVED_STRING",
                                "ember-glows-beneath-the-ash!", "twenty-three-orbs-in-five-rows"};
const SavedFile kSavedConstantFile{
    "GameStateConstant.txt", "gamestateconstant", "KEY_SHA1_SAVED_STRING_CONSTANT",
    "what-the-quest-began-with-stays-fixed", "until-the-last-wave-falls-or-we-retreat"};

std::string SavedFile::path() const {
    return Files::writablePath() + name;
}

bool SavedFile::write(std::string text) const {
    // Must come before the text is moved into the dictionary, after which it no longer holds the
    // battle.
    std::string digest = saltedDigest(prefixSalt, text, suffixSalt);
    Dictionary entries;
    entries.set(textKey, std::move(text));
    entries.set(digestKey, std::move(digest));
    const std::string file = path();
    if (!PropertyList::writeDictionary(file, entries)) return false;
    // Keeps the file out of the device backup. It is marked after each successful write, because
    // the attribute belongs to the file on disk.
    Velmora::IOSaddSkipBackupAttributeToItemAtURL(file);
    return true;
}

bool SavedFile::isIntact(const Dictionary& entries) const {
    return entries[textKey].isString() &&
           entries[digestKey].asString() ==
               saltedDigest(prefixSalt, entries[textKey].asString(), suffixSalt);
}

}  // namespace emberlyn

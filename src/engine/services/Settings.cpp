#include "engine/services/Settings.h"

#include <cstdio>

#include "engine/base/Immortal.h"
#include "engine/services/PropertyList.h"

namespace emberlyn {

Settings& Settings::sharedInstance() {
    return immortal<Settings>();
}

std::string Settings::path() {
    return Files::writablePath() + "settings.plist";
}

Dictionary& Settings::values() {
    if (loadedFrom_ == path()) return values_;
    loadedFrom_ = path();
    unwritten_ = unsynced_ = false;
    auto stored = PropertyList::readDictionary(loadedFrom_);
    // A damaged file may hold the only copy of the account's key, so it is set aside, not replaced.
    if (!stored && Files::exists(loadedFrom_))
        std::rename(loadedFrom_.c_str(), (loadedFrom_ + ".damaged").c_str());
    values_ = std::move(stored).value_or(Dictionary());
    return values_;
}

bool Settings::set(std::string_view key, Value value) {
    const Value* stored = values().find(key);
    // A text of the same digits as a stored number is still written, so that it reads as text.
    if (stored && stored->isString() == value.isString() &&
        stored->asString() == value.asString() && !unwritten_)
        return true;
    values_.set(key, std::move(value));
    return save(Files::Durability::Quick);
}

bool Settings::flush() {
    values();
    return !unsynced_ || save(Files::Durability::Synced);
}

bool Settings::save(Files::Durability durability) {
    unwritten_ = !Files::write(loadedFrom_, PropertyList::serialize(values_), durability);
    unsynced_ = unwritten_ || durability == Files::Durability::Quick;
    return !unwritten_;
}

}  // namespace emberlyn

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Value.h"

/// XML property lists. A string comes back byte for byte as it was written.
namespace emberlyn::PropertyList {

/// Nothing when the text is damaged or cut short.
std::optional<Value> parse(std::string_view xml);
std::string serialize(const Dictionary& dictionary);

/// Reads a resource by name, or a file by absolute path. Nothing when it is missing, or (with a
/// log line) damaged.
std::optional<Value> read(const std::string& name);
/// The same, and also nothing when the list's root is not a dictionary.
std::optional<Dictionary> readDictionary(const std::string& name);
/// Through Files::write.
bool writeDictionary(const std::string& path, const Dictionary& dictionary);

}  // namespace emberlyn::PropertyList

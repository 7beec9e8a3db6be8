#pragma once

#include <string_view>

namespace emberlyn {

/// Whether the text's elements nest shallowly enough for a parser that recurses. It errs toward
/// counting a level too many, never too few.
bool isShallowXml(std::string_view xml);

}  // namespace emberlyn

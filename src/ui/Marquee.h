#pragma once

#include <string>

#include "engine/Node.h"

namespace emberlyn {

/// A star and a line of news, anchored at its left middle.
Ref<Node> createMarqueeLine(const std::string& text);
/// Sends the line across the strip from right to left, for ever.
void runMarquee(Node* strip, const Ref<Node>& line);

}  // namespace emberlyn

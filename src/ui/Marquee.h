#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace emberlyn {

/// A star and a line of news, anchored at its left middle. The text can sit lower than the star by
/// that share of its own height.
Ref<Node> createMarqueeLine(const std::string& text, float textLowering = 0);
/// Sends the line across the strip from right to left, for ever.
void runMarquee(Node* strip, const Ref<Node>& line);

}  // namespace emberlyn

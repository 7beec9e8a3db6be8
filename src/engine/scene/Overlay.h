#pragma once

namespace emberlyn {

class Node;

/// A node that stays on stage through every scene and is drawn above it. It is for the host's own
/// views, which on a phone would lie over the game's surface.
Node& stageOverlay();

}  // namespace emberlyn

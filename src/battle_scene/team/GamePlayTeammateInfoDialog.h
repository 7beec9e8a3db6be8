#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace emberlyn {

class Sprite;
class Teammate;

/// The small box shown while a portrait is held: the teammate's name, factions and active skill.
/// It stays in the heads-up display, transparent, between holds.
class GamePlayTeammateInfoDialog final : public Node {
public:
    static Ref<GamePlayTeammateInfoDialog> create();
    bool init();

    void popOut(Teammate* teammate);
    void dismiss();

private:
    void addTexts(const Teammate& teammate);
    void addFactionIcons(const Teammate& teammate);
    void addLine(const std::string& text, const std::string& font, float belowTop);
    float top() const;

    Sprite* popup_ = nullptr;
};

}  // namespace emberlyn

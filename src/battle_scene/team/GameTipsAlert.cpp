/*
 * Fills the shared alert box with a heading and a random tip in the request language, and tells
 * the widget layer when the box has closed.
 */
#include "battle_scene/team/GameTipsAlert.h"

#include "battle_scene/WidgetLayer.h"
#include "data/Localization.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/services/PropertyList.h"

namespace emberlyn {
namespace {

constexpr float kCaptionBelowTop = 65;
constexpr float kTipHeight = 400;

std::string randomTip() {
    const Value file = PropertyList::read("gametips.plist").value_or(Value());
    const Array& tips = file["tips"].asArray();
    // An empty list opens the box without a tip, and Random::below is not asked for a number out
    // of none.
    if (tips.empty()) return "";
    const Value& tip = tips[Random::below(static_cast<int>(tips.size()))];
    return tip["description_" + getRequestLanguage()].asString();
}

}  // namespace

Ref<GameTipsAlert> GameTipsAlert::create() {
    return createNode<GameTipsAlert>();
}

bool GameTipsAlert::init() {
    if (!BaseGamePlayAlert::init("gamePlay_tips_box.png", getStringWithKey("OK"))) return false;
    addHeading(getStringWithKey("Tips"), 35, {box().getWidth(), 40}, kCaptionBelowTop);
    const float tipTop = box().getHeight() - kCaptionBelowTop - 25;
    // The text is placed by its centre, hence half its height: in a box 600 high tipTop is 510 and
    // the centre lies at 310.
    addBodyText(randomTip(), 28, kTipHeight, tipTop - kTipHeight / 2);
    return true;
}

void GameTipsAlert::onButtonPressFinished() {
    // The controls stay locked: the battle is over.
    widgetLayer().didCloseTipsAlert();
}

}  // namespace emberlyn

/*
 * Cuts icons out of one strip picture and sets them in a row centred on the node's origin, in dim
 * grey. The icons live in a sprite batch and carry their attribute as tag, which is how lighting
 * finds them; dimming resets the whole row.
 */
#include "battle/team/TeammateSkillAttributeBar.h"

#include "engine/scene/Sprite.h"

namespace emberlyn {
namespace {

constexpr int kBatchTag = 1;
constexpr int kOrbsInPicture = 6;
constexpr float kIconScale = 0.09f;
constexpr Color kUnlit{160, 160, 160};

}  // namespace

Ref<TeammateSkillAttributeBar> TeammateSkillAttributeBar::create(
    const std::vector<Attribute>& attributes) {
    return createNode<TeammateSkillAttributeBar>(attributes);
}

bool TeammateSkillAttributeBar::init(std::vector<Attribute> attributes) {
    using enum Attribute;
    // Only the first entry is tested, and the whole list is replaced, whatever follows the None.
    if (!attributes.empty() && attributes.front() == None) {
        attributes = {Fire, Water, Wood, Light, Dark};
    }
    SpriteBatch* batch = addChild(SpriteBatch::create("gamePlay_magicCircle.png"), 0, kBatchTag);
    const Size picture = batch->getTexture()->getContentSize();
    const float cell = picture.width / kOrbsInPicture;
    const float step = cell * kIconScale;

    // Five entries start at (1 - 5) / 2 = -2 steps and end at +2.
    float x = (step - static_cast<float>(attributes.size()) * step) / 2;
    for (Attribute attribute : attributes) {
        if (attribute > None) {
            // The picture's cells must follow the enum's order: the value after None takes the
            // cell at 0.
            const float left = static_cast<float>(static_cast<int>(attribute) - 1) * cell;
            Sprite* icon = batch->addSprite(Rect(left, 0, cell, picture.height), 0, attribute);
            icon->setPosition(x, 0);
            icon->setScale(kIconScale);
            icon->setColor(kUnlit);
        }
        // Advances for a None further down the list too, which leaves a gap and keeps the row
        // centred.
        x += step;
    }
    return true;
}

Node* TeammateSkillAttributeBar::getAttributeBatchNode() const {
    return getChildByTag(kBatchTag);
}

void TeammateSkillAttributeBar::highLightForAttribute(Attribute attribute) {
    // Adds to what is already lit; other icons keep their colour.
    for (const auto& icon : getAttributeBatchNode()->getChildren()) {
        if (icon->hasTag(attribute)) icon->setColor(kWhite);
    }
}

void TeammateSkillAttributeBar::unHighLightForAllAttributes() {
    for (const auto& icon : getAttributeBatchNode()->getChildren()) icon->setColor(kUnlit);
}

}  // namespace emberlyn

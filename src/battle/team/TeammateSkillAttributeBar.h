#pragma once

#include <vector>

#include "data/Attribute.h"
#include "engine/scene/Node.h"

namespace emberlyn {

/// The row of small orbs under a leader's portrait: the attributes that its leader skill counts.
/// Each lights up once the turn has a run of it.
class TeammateSkillAttributeBar final : public Node {
public:
    /// A list that starts with None stands for the five elements.
    static Ref<TeammateSkillAttributeBar> create(const std::vector<Attribute>& attributes);
    bool init(std::vector<Attribute> attributes);

    /// Holds the icons, each tagged with its attribute.
    Node* getAttributeBatchNode() const;
    void highLightForAttribute(Attribute attribute);
    void unHighLightForAllAttributes();
};

}  // namespace emberlyn

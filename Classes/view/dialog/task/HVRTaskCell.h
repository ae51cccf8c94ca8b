#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRQuestInfo;
class HVRTaskNode;

// A row of the quest dialog's table: it holds one HVRTaskNode.
class HVRTaskCell : public CCTableViewTouchIFCell {
public:
    static HVRTaskCell* create(HVRQuestInfo* quest, int index);

    void setData(HVRQuestInfo* quest, int index);
    HVRTaskNode* getNode() const { return m_node.get(); }
    // The row's reward button while it is shown and enabled; else null.
    engine::Node* getGuideNode() const;
    std::string getDescription() const override { return "HVRTaskCell"; }

private:
    HVRTaskCell() = default;
    using CCTableViewTouchIFCell::init;
    bool init(HVRQuestInfo* quest, int index);

    HVRSafeObject<HVRTaskNode> m_node;
};

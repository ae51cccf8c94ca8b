#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;
class HVRQuestInfo;

// One reward of a quest's detail view (layout "QELQuestCellInfoTaskReward"): the picture, the name
// and the amount of entry `index` of the quest's server reward list. An equipment reward, a goods
// reward without an id and an index past the list leave the cell empty.
class AchievementDetailRewardCell : public CCTableViewTouchIFCell,
                                    public engine::SelectorResolver,
                                    public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELQuestCellInfoTaskReward";
    static constexpr float kPictureSize = 55;

    static AchievementDetailRewardCell* create(HVRQuestInfo* quest, int index);
    ~AchievementDetailRewardCell() override;

    void setData(HVRQuestInfo* quest, int index);
    int getIndex() const { return m_index; }
    engine::Node* getPicNode() const { return m_picNode.get(); }
    HVRLabel* getNameText() const { return m_nameText.get(); }
    HVRLabel* getNumText() const { return m_numText.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "AchievementDetailRewardCell"; }

private:
    AchievementDetailRewardCell() = default;
    using CCTableViewTouchIFCell::init;
    bool init(HVRQuestInfo* quest, int index);
    void clear();

    HVRSafeObject<engine::Node> m_picNode;
    HVRSafeObject<HVRLabel> m_nameText;
    HVRSafeObject<HVRLabel> m_numText;
    HVRSafeObject<HVRQuestInfo> m_quest;
    int m_index = 0;
};

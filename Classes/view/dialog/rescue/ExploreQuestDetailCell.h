#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// One reward line of an explore row's reward list (layout "ExploreRewardCell"): the picture, the
// name and the amount of a resource or an item.
class ExploreQuestDetailCell : public CCTableViewTouchIFCell, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "ExploreRewardCell";

    static ExploreQuestDetailCell* create(const std::string& key, int amount);
    ~ExploreQuestDetailCell() override;

    // Refills a reused line.
    void setQuestDetailCell(const std::string& key, int amount);
    // The picture and the name of a reward key: a resource name, else an item id.
    static std::string getRewardIcon(const std::string& key);
    static std::string getRewardName(const std::string& key);

    const std::string& getKey() const { return m_key; }
    HVRLabel* getAmountLabel() const { return m_amountNumLabel.get(); }
    HVRLabel* getNameLabel() const { return m_awardLabel.get(); }
    engine::Sprite* getIcon() const { return m_rewardIcon.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "ExploreQuestDetailCell"; }

private:
    ExploreQuestDetailCell() = default;
    using CCTableViewTouchIFCell::init;
    bool init(const std::string& key, int amount);
    void fill(const std::string& key, int amount, float iconSize);

    HVRSafeObject<engine::Sprite> m_rewardIcon;
    HVRSafeObject<HVRLabel> m_awardLabel;
    HVRSafeObject<HVRLabel> m_amountNumLabel;
    std::string m_key;
};

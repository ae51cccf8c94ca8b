#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// One level of the titan game's level list (layout "TitanLevelCell"): its number, the star of the
// level being played, and a lock over the levels above the highest one reached.
class HVRTitanLevelCell : public engine::TableViewCell,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "TitanLevelCell";

    static HVRTitanLevelCell* create(int level);
    bool initWithLevel(int level);
    // Shows the level, marked as the titan controller's current and highest levels say.
    void setData(int level);

    int getLevelId() const { return m_levelId; }
    bool isSelected() const { return m_selected; }
    bool isLocked() const { return m_locked; }
    HVRLabel* getLevelLabel() const { return m_level_label.get(); }
    engine::Scale9Sprite* getStar() const { return m_star.get(); }
    engine::Scale9Sprite* getLockedIcon() const { return m_locked_icon.get(); }
    engine::Scale9Sprite* getUnlockedIcon() const { return m_unlocked_icon.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRTitanLevelCell"; }

private:
    HVRTitanLevelCell() = default;

    HVRSafeObject<engine::Node> m_level_node;
    HVRSafeObject<engine::Scale9Sprite> m_star, m_locked_icon, m_unlocked_icon;
    HVRSafeObject<HVRLabel> m_level_label;
    int m_levelId = 0;
    bool m_selected = false;
    bool m_locked = false;
};

#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

// One reward row of the daily box contents (layout "BoxInfoCell", 530 x 60): the reward's
// picture, name and "X" with its amount.
class BoxInfoCell : public CCTableViewTouchIFCell, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "BoxInfoCell";
    static constexpr float kPictureSize = 50;

    // A reward record {"type", "value"}; goods (type 7) carry {"id", "num"} as their value.
    static BoxInfoCell* create(engine::Dictionary* reward);
    void setData(engine::Dictionary* reward);

    engine::Label* getNameLabel() const { return m_infoTTF.get(); }
    engine::Label* getAmountLabel() const { return m_numTTF.get(); }
    engine::Node* getIconNode() const { return m_icon.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "BoxInfoCell"; }

private:
    BoxInfoCell() = default;
    using CCTableViewTouchIFCell::init;
    bool init(engine::Dictionary* reward);

    HVRSafeObject<engine::Label> m_infoTTF;
    HVRSafeObject<engine::Label> m_numTTF;
    HVRSafeObject<engine::Node> m_icon;
    HVRSafeObject<engine::Sprite> m_colorBg;
};

#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// One effect row of a VIP page (layout "QELVipEffectCell"): the effect's name and icon, its value
// at the page's level and at the next one, the increase mark, and the "new" mark when the effect
// starts at the next level.
class VipEffectCell : public engine::Node, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELVipEffectCell";
    static constexpr int kSheet = 6;

    // The second key is kept, not read.
    static VipEffectCell* create(const std::string& key, int current, const std::string& key2, int next);
    ~VipEffectCell() override;

    void setData(const std::string& key, int current, const std::string& key2, int next);
    float getHG() const { return getContentSize().height; }

    // The name text of an effect key ("" for a key without one) and its icon ("" for none).
    static std::string nameKeyOf(const std::string& key);
    static std::string iconOf(const std::string& key);
    // A value as the row writes it: "+5%", "+5" for "troop", 5 and text 103033 for "speedup".
    static std::string valueText(const std::string& key, int value);

    HVRLabel* getLeftValue() const { return m_leftValueText.get(); }
    HVRLabel* getRightValue() const { return m_rightValueText.get(); }
    HVRLabel* getName() const { return m_leftText.get(); }
    engine::Sprite* getAddFlag() const { return m_rightAddFlag.get(); }
    engine::Sprite* getNewMark() const { return m_colorTypeSpr2.get(); }
    engine::Node* getIconNode() const { return m_leftPicNode.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "VipEffectCell"; }

private:
    VipEffectCell();
    bool init() override;

    HVRSafeObject<HVRLabel> m_leftText, m_leftValueText, m_rightValueText;
    HVRSafeObject<engine::Node> m_leftPicNode, m_showNode1;
    HVRSafeObject<engine::Sprite> m_rightAddFlag, m_colorTypeSpr2;
    HVRSafeObject<engine::Scale9Sprite> m_colorTypeSpr1;
    std::string m_key, m_key2;
    int m_current = 0;
    int m_next = 0;
    bool m_sheetHeld = false;
};

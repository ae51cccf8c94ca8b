#pragma once

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// One needed resource of an unfolded recipe row (layout "EquipResCell"): kind 0 an item, 7 a
// material series (kind 1 only changes the button text); its picture, name, enough or lacking
// mark, and for a lacking material the buy button that opens the material shop (19).
class ResCell : public CCIFTouchNode, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "EquipResCell";

    static ResCell* create(int kind, int id, int needed, bool flag);
    void refresh();
    bool isEnough() const { return m_enough; }
    int getKind() const { return m_kind; }
    int getId() const { return m_id; }
    engine::ControlButton* getButton() const { return m_btn.get(); }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "ResCell"; }

private:
    ResCell() = default;
    using CCIFTouchNode::init;
    bool init(int kind, int id, int needed, bool flag);

    int m_kind = 0;
    int m_id = 0;
    int m_needed = 0;
    bool m_flag = false;
    bool m_enough = false;
    int m_entered = 0;
    HVRSafeObject<engine::Node> m_picNode, m_touchBtn, m_upBuildtips, m_rectPic;
    HVRSafeObject<HVRLabel> m_nameLabel, m_btnLabel;
    HVRSafeObject<engine::Sprite> m_yesSprite, m_noSprite;
    HVRSafeObject<engine::ControlButton> m_btn;
};
